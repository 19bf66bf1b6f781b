// A message box is a real, modal QMessageBox with Japanese buttons, while
// the layer's own loop keeps handling posted messages and paints.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "core/windows/window_table.h"
#include "qt_test_app.h"
#include "tests/support/row_name.h"

namespace kavo::test {
namespace {

// The tests here queue a zero-delay timer and then call MessageBox, which returns only once the
// box is answered. The timer's callback runs inside that call: it finds the visible QMessageBox
// among the top-level widgets, notes or drives it, and presses a button or key. So the timer has
// to be queued before the call, and the callback has to end the box. What it saw lands in locals
// of the caller, captured by reference, which the expectations read after the call.
class MessageBoxTest : public QtHostTest {};

// Hidden boxes are passed over, so one that has closed but still exists is not taken for the
// current one. Null when none shows.
QMessageBox* ShownMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// Holds copies, not the box, so they can be read after MessageBox has returned. The defaults
// differ from what the question test expects, so a callback that never ran fails it.
struct SeenBox {
  QString title, text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::WindowModality modality = Qt::NonModal;
  bool postedHandled = false, panelPainted = false;
  // Stays false for a box without a parent widget, so true also proves that the box has an owner.
  bool ownerLooksEnabled = false;
};

// Once the box shows, notes what it shows and what the loop has handled
// meanwhile, then clicks the button with that label.
void AnswerWhenShown(SeenBox& seen, const QString& label, const std::function<bool()>& postedHandled, HWND panel,
                     const std::function<void()>& onShown = nullptr) {
  // Everything but seen is captured by copy: the callback runs after this function has returned
  // and its arguments are gone. The caller's seen must live until MessageBox returns.
  QTimer::singleShot(0, [&seen, label, postedHandled, panel, onShown] {
    QMessageBox* box = ShownMessageBox();
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    seen.icon = box->icon();
    seen.modality = box->windowModality();
    seen.postedHandled = postedHandled();
    // A panel of 0 leaves this false without a lookup.
    seen.panelPainted = panel && !platform::FindWindowRecord(panel)->needsPaint;
    if (QWidget* owner = box->parentWidget()) seen.ownerLooksEnabled = owner->isEnabled();
    // Runs before the answer, so whatever it does to the owner meets an open box.
    if (onShown) onShown();
    // Labels are compared with their mnemonic marks, as in "はい(&Y)".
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
  // Empties the queue, so what is posted and invalidated below is still waiting when the box opens
  // and only the loop inside MessageBox can handle it.
  DispatchWaiting();
  PostMessage(top, WM_USER + 2, 0, 0);
  InvalidateRect(panel, nullptr, FALSE);
  SeenBox seen;
  // The click on the owner's button comes while the box is open; were it let through, a WM_COMMAND
  // would be seen below.
  AnswerWhenShown(
      seen, QStringLiteral("はい(&Y)"), [this] { return !SeenOf(WM_USER + 2).empty(); }, panel,
      [&] { QTest::mouseClick(WidgetOf(button), Qt::LeftButton); });
  std::string text = platform::Utf8ToShiftJis("データファイルの更新を検出しました。再読み込みしますか？");
  int answer = MessageBox(top, text.c_str(), "KAVO.EXE", MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDYES);
  EXPECT_EQ(seen.title, QStringLiteral("KAVO.EXE"));
  EXPECT_EQ(seen.text.remove(QLatin1Char('\n')),
            QStringLiteral("データファイルの更新を検出しました。再読み込みしますか？"))
      << "broken into lines where the screen is narrow";
  EXPECT_EQ(seen.buttons.size(), 2);
  EXPECT_TRUE(seen.buttons.contains(QStringLiteral("はい(&Y)")) && seen.buttons.contains(QStringLiteral("いいえ(&N)")));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal) << "a click on the owner leaves the box active";
  EXPECT_TRUE(seen.postedHandled) << "posted messages wait until the box is gone";
  EXPECT_TRUE(seen.panelPainted) << "paints wait until the box is gone";
  EXPECT_TRUE(seen.ownerLooksEnabled) << "the owner is greyed out";
  EXPECT_TRUE(SeenOf(WM_COMMAND).empty()) << "a click reached the owner's button";
  // The list had the keyboard before the box and must have it again afterwards.
  EXPECT_EQ(GetFocus(), list);
}

// With no owner and no panel, ownerLooksEnabled and panelPainted stay false and are not checked.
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

// Runs act on the box once it shows.
void WhenShown(const std::function<void(QMessageBox&)>& act) {
  // act is copied because the callback outlives this call.
  QTimer::singleShot(0, [act] {
    QMessageBox* box = ShownMessageBox();
    ASSERT_NE(box, nullptr);
    act(*box);
  });
}

// Skips a test that needs the desktop-sized screen of its second run.
bool OnTheLargeScreen() { return QGuiApplication::primaryScreen()->size() == QSize(1280, 1024); }

struct BoxShape {
  QString text;
  int lines = 0;
  int width = 0;
};

// Shows an ownerless box and measures it from inside the callback, while its layout is live. The
// answer is dropped, so any button may end the box.
BoxShape ShapeOf(const std::string& utf8, UINT flags) {
  BoxShape shape;
  WhenShown([&shape](QMessageBox& box) {
    // Qt gives the label with a message box's text this object name.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    shape.text = label->text();
    // Whole division drops spare height of less than a line: a label 39 pixels high with lines of
    // 18 counts as 2.
    shape.lines = label->height() / label->fontMetrics().lineSpacing();
    shape.width = box.frameGeometry().width();
    box.buttons().front()->click();
  });
  std::string text = platform::Utf8ToShiftJis(utf8);
  MessageBox(0, text.c_str(), "KAVO.EXE", flags);
  return shape;
}

TEST_F(MessageBoxTest, OnAScreenTheQuestionIsOneLine) {
  if (!OnTheLargeScreen()) GTEST_SKIP() << "needs the 1280 x 1024 screen";
  BoxShape shape = ShapeOf("データファイルの更新を検出しました。再読み込みしますか？", MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(shape.text, QStringLiteral("データファイルの更新を検出しました。再読み込みしますか？"));
  EXPECT_EQ(shape.lines, 1);
  // 1280 * 5 / 8 is 800 pixels, frame included.
  EXPECT_LE(shape.width, 1280 * 5 / 8);
}

TEST_F(MessageBoxTest, OnAScreenALongTextWrapsAtFiveEighthsOfItsWidth) {
  if (!OnTheLargeScreen()) GTEST_SKIP() << "needs the 1280 x 1024 screen";
  const std::string sentence = "指定されたファイルが存在しないか、またはファイル内に有効な誕生日データがありません。";
  // The sentence has 42 full-width characters. At 16 pixels each, one takes 672 pixels and fits
  // within 800, while two take 1344 and must wrap.
  BoxShape shape = ShapeOf(sentence + sentence, MB_OK | MB_ICONHAND);
  QStringList lines = shape.text.split(QLatin1Char('\n'));
  EXPECT_EQ(lines.size(), 2) << shape.text.toStdString();
  // The label's height must agree with the line breaks in its text; more lines would mean that Qt
  // had wrapped it a second time.
  EXPECT_EQ(shape.lines, lines.size());
  EXPECT_LE(shape.width, 1280 * 5 / 8);
  EXPECT_GT(shape.width, 1280 / 2) << "the box grows before its text wraps";
}

struct BoxKey {
  const char* name;
  UINT flags;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int answer;
};

// GoogleTest finds this by its name and parameter type and prints the row's name instead of its
// bytes.
void PrintTo(const BoxKey& row, std::ostream* out) { *out << row.name; }

class MessageBoxKeyTest : public MessageBoxTest, public testing::WithParamInterface<BoxKey> {};

// clang-format off
const BoxKey kBoxKeys[] = {
    {"Y",              MB_YESNO, Qt::Key_Y,      Qt::NoModifier,  IDYES},
    {"N",              MB_YESNO, Qt::Key_N,      Qt::NoModifier,  IDNO},
    {"AltY",           MB_YESNO, Qt::Key_Y,      Qt::AltModifier, IDYES},
    {"AltN",           MB_YESNO, Qt::Key_N,      Qt::AltModifier, IDNO},
    {"EnterIsYes",     MB_YESNO, Qt::Key_Return, Qt::NoModifier,  IDYES},
    {"EnterIsOk",      MB_OK,    Qt::Key_Return, Qt::NoModifier,  IDOK},
    {"EscapeIsOk",     MB_OK,    Qt::Key_Escape, Qt::NoModifier,  IDOK},
    {"EscapeIsCancel", MB_OKCANCEL, Qt::Key_Escape, Qt::NoModifier, IDCANCEL},
};
// clang-format on

TEST_P(MessageBoxKeyTest, TheKeyPressesItsButton) {
  const BoxKey& row = GetParam();
  WhenShown([&row](QMessageBox& box) {
    // Alt and a letter reach the button as a shortcut of the active window.
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    // The key goes to the box and not to a button, so the box itself has to lead it to the right
    // one.
    QTest::keyClick(&box, row.key, row.modifiers);
  });
  EXPECT_EQ(MessageBox(0, "?", "KAVO.EXE", row.flags | MB_ICONQUESTION), row.answer);
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxKeyTest, testing::ValuesIn(kBoxKeys), RowName());

TEST_F(MessageBoxTest, EscapeAndTheCloseButtonLeaveAYesNoBoxOpen) {
  bool stayedOpen = false;
  WhenShown([&stayedOpen](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Escape);
    box.close();
    // Runs the event loop for a while, so that a close that was merely put off would take effect
    // before the box is looked at.
    QTest::qWait(200);
    stayedOpen = box.isVisible();
    QTest::keyClick(&box, Qt::Key_N);
  });
  // IDNO alone would not tell the N key from an Escape taken as No; stayedOpen does.
  EXPECT_EQ(MessageBox(0, "?", "KAVO.EXE", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_TRUE(stayedOpen);
}

}  // namespace
}  // namespace kavo::test
