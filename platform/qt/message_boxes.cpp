#include "qt/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/dialogs/message_box_model.h"
#include "qt/hosted_windows.h"
#include "win16/native_text.h"

namespace platform::qt {
namespace {

constexpr char kAnswerProperty[] = "kavoAnswer";

// The roles decide the order of the buttons on the desktop, and keep Qt
// from giving Escape to a button of its own choice: no box but one with
// Cancel or Yes/No has a single RejectRole or NoRole button.
struct ButtonLook {
  int id;
  const char* label;  // UTF-8
  QMessageBox::ButtonRole role;
};

constexpr ButtonLook kButtons[] = {
    {IDOK, "OK", QMessageBox::AcceptRole},           {IDCANCEL, "キャンセル", QMessageBox::RejectRole},
    {IDABORT, "中止", QMessageBox::DestructiveRole}, {IDRETRY, "再試行", QMessageBox::AcceptRole},
    {IDIGNORE, "無視", QMessageBox::ActionRole},     {IDYES, "はい", QMessageBox::YesRole},
    {IDNO, "いいえ", QMessageBox::NoRole},
};

const ButtonLook& LookOf(int id) {
  for (const ButtonLook& look : kButtons)
    if (look.id == id) return look;
  return kButtons[0];
}

QMessageBox::Icon IconOf(UINT flags) {
  switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QString FromShiftJis(const std::string& text) { return QString::fromStdString(ShiftJisToUtf8(text)); }

// The owner's top-level widget while it is shown, else none.
QWidget* OwnerWidget(HWND owner) {
  QWidget* widget = HostedWindowOf(owner).outer;
  widget = widget ? widget->window() : nullptr;
  return widget && widget->isVisible() ? widget : nullptr;
}

void AddButtons(QMessageBox& box, UINT flags) {
  std::vector<int> ids = MessageBoxButtons(flags);
  int escape = MessageBoxEscapeAnswer(flags);
  for (int id : ids) {
    const ButtonLook& look = LookOf(id);
    QPushButton* button = box.addButton(QString::fromUtf8(look.label), look.role);
    button->setProperty(kAnswerProperty, id);
    if (id == ids.front()) box.setDefaultButton(button);
    if (id == escape) box.setEscapeButton(button);
  }
}

}  // namespace

int MessageBoxes::Open(const MessageBoxRequest& request, const std::function<void(int)>& answered) {
  QWidget* owner = OwnerWidget(request.owner);
  auto* box = new QMessageBox(owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  box->setWindowTitle(FromShiftJis(request.caption));
  box->setTextFormat(Qt::PlainText);
  box->setText(FromShiftJis(request.text));
  box->setIcon(IconOf(request.flags));
  AddButtons(*box, request.flags);
  int number = open_.Add(box);
  QObject::connect(box, &QMessageBox::buttonClicked, box, [this, number, answered](QAbstractButton* button) {
    open_.Answered(number);
    answered(button->property(kAnswerProperty).toInt());
  });
  box->show();
  return number;
}

}  // namespace platform::qt
