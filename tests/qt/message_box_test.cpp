// A message box is a real, modal QMessageBox with Japanese buttons, while
// the layer's own loop keeps handling posted messages and paints.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "core/windows/window_table.h"
#include "qt_test_app.h"

namespace kavo::test {
namespace {

class MessageBoxTest : public QtHostTest {};

QMessageBox* ShownMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

struct SeenBox {
  QString title, text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::WindowModality modality = Qt::NonModal;
  bool postedHandled = false, panelPainted = false;
  bool ownerLooksEnabled = false;
};

// Once the box shows, notes what it shows and what the loop has handled
// meanwhile, then clicks the button with that label.
void AnswerWhenShown(SeenBox& seen, const QString& label, const std::function<bool()>& postedHandled, HWND panel,
                     const std::function<void()>& onShown = nullptr) {
  QTimer::singleShot(0, [&seen, label, postedHandled, panel, onShown] {
    QMessageBox* box = ShownMessageBox();
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    seen.icon = box->icon();
    seen.modality = box->windowModality();
    seen.postedHandled = postedHandled();
    seen.panelPainted = panel && !platform::FindWindowRecord(panel)->needsPaint;
    if (QWidget* owner = box->parentWidget()) seen.ownerLooksEnabled = owner->isEnabled();
    if (onShown) onShown();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == label) button->click();
  });
}

TEST_F(MessageBoxTest, TheQuestionShowsModallyWhileTheLoopRuns) {
  HWND top = MakeTopLevel(200, 100);
  HWND panel = CreateWindow(kRecordingClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, 301, 1, nullptr);
  HWND button = CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE, 100, 60, 60, 27, top, 211, 1, nullptr);
  HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE, 100, 0, 60, 50, top, 202, 1, nullptr);
  SetFocus(list);
  DispatchWaiting();
  PostMessage(top, WM_USER + 2, 0, 0);
  InvalidateRect(panel, nullptr, FALSE);
  SeenBox seen;
  AnswerWhenShown(
      seen, QStringLiteral("はい"), [this] { return !SeenOf(WM_USER + 2).empty(); }, panel,
      [&] { QTest::mouseClick(WidgetOf(button), Qt::LeftButton); });
  std::string text = platform::Utf8ToShiftJis("データファイルの更新を検出しました。再読み込みしますか？");
  int answer = MessageBox(top, text.c_str(), "KAVO.EXE", MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDYES);
  EXPECT_EQ(seen.title, QStringLiteral("KAVO.EXE"));
  EXPECT_EQ(seen.text, QStringLiteral("データファイルの更新を検出しました。再読み込みしますか？"));
  EXPECT_EQ(seen.buttons.size(), 2);
  EXPECT_TRUE(seen.buttons.contains(QStringLiteral("はい")) && seen.buttons.contains(QStringLiteral("いいえ")));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.modality, Qt::WindowModal);
  EXPECT_TRUE(seen.postedHandled) << "posted messages wait until the box is gone";
  EXPECT_TRUE(seen.panelPainted) << "paints wait until the box is gone";
  EXPECT_TRUE(seen.ownerLooksEnabled) << "the owner is greyed out";
  EXPECT_TRUE(SeenOf(WM_COMMAND).empty()) << "a click reached the owner's button";
  EXPECT_EQ(GetFocus(), list);
}

TEST_F(MessageBoxTest, AnErrorWithoutCaptionHasTheDefaultOneAndAStopIcon) {
  SeenBox seen;
  AnswerWhenShown(
      seen, QStringLiteral("OK"), [] { return true; }, 0);
  std::string text = platform::Utf8ToShiftJis("メモ帳が起動できません");
  EXPECT_EQ(MessageBox(0, text.c_str(), nullptr, MB_OK | MB_ICONHAND), IDOK);
  EXPECT_EQ(seen.title, QStringLiteral("エラー"));
  EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal) << "no owner is shown";
}

}  // namespace
}  // namespace kavo::test
