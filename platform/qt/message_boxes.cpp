#include "qt/message_boxes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "core/dialogs/message_box_model.h"
#include "qt/dialog_window.h"
#include "qt/hosted_windows.h"
#include "qt/message_lines.h"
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
    {IDOK, "OK", QMessageBox::AcceptRole},
    {IDCANCEL, "キャンセル", QMessageBox::RejectRole},
    {IDABORT, "中止(&A)", QMessageBox::DestructiveRole},
    {IDRETRY, "再試行(&R)", QMessageBox::AcceptRole},
    {IDIGNORE, "無視(&I)", QMessageBox::ActionRole},
    {IDYES, "はい(&Y)", QMessageBox::YesRole},
    {IDNO, "いいえ(&N)", QMessageBox::NoRole},
};

// A box without an Escape answer (Yes/No, Abort/Retry/Ignore) stays open
// on Escape and on the caption's close button: only its buttons answer.
// QMessageBox itself presses the button whose mnemonic letter is typed,
// with or without Alt.
class MessageBoxWindow : public QMessageBox {
 public:
  MessageBoxWindow(QWidget* owner, bool escapes) : QMessageBox(owner), escapes_(escapes) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapes_ && event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapes_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool escapes_;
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

// The widest a box grows before its text wraps: five eighths of the
// screen, and no more than QMessageBox allows.
constexpr int kWidestBox = 1000;

int WidestBox(const QWidget* owner) {
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  return std::min(screen->availableGeometry().width() * 5 / 8, kWidestBox);
}

// Breaks the text into the box's lines and keeps the label wide enough
// for the widest, so that QMessageBox does not wrap it again.
void SetLines(QMessageBox& box, const QString& text, const QWidget* owner) {
  int chrome = box.iconPixmap().deviceIndependentSize().toSize().width();
  if (QLayout* layout = box.layout())
    chrome += layout->contentsMargins().left() + layout->contentsMargins().right() + 2 * std::max(0, layout->spacing());
  QFontMetrics metrics(box.font());
  QStringList lines = BreakMessageLines(text, WidestBox(owner) - chrome,
                                        [&](const QString& run) { return metrics.horizontalAdvance(run); });
  box.setText(lines.join(QLatin1Char('\n')));
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setMinimumWidth(widest);
}

}  // namespace

int MessageBoxes::Open(const MessageBoxRequest& request, const std::function<void(int)>& answered) {
  QWidget* owner = OwnerWidget(request.owner);
  auto* box = new MessageBoxWindow(owner, MessageBoxEscapeAnswer(request.flags) != 0);
  box->setAttribute(Qt::WA_DeleteOnClose);
  MakeModalToOwner(*box, request.owner);
  box->setWindowTitle(FromShiftJis(request.caption));
  box->setTextFormat(Qt::PlainText);
  box->setIcon(IconOf(request.flags));
  SetLines(*box, FromShiftJis(request.text), owner);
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
