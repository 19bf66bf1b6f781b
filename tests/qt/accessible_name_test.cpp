// Assistive tools know a window by its text, read through Qt's
// accessibility interface: given when the window is made and followed
// when the text changes; a label drops the & that marks a mnemonic.
#include <QAccessible>
#include <QWindow>

#include "qt_test_app.h"
#include "win16/native_text.h"

namespace kavo::test {
namespace {

class AccessibleNameTest : public QtHostTest {
 protected:
  // UTF-8, so that a failure prints it readably.
  static std::string NameOf(HWND hwnd) {
    return QAccessible::queryAccessibleInterface(WidgetOf(hwnd))->text(QAccessible::Name).toStdString();
  }
};

struct NameCase {
  const char* what;
  const char* className;
  DWORD style;
  const char* text;  // UTF-8
  const char* name;
};

const NameCase kCases[] = {
    {"button, mnemonic marker dropped", "BUTTON", 0, "今月に戻る(&B)", "今月に戻る(B)"},
    {"button, doubled marker is one &", "BUTTON", 0, "A&&B(&X)", "A&B(X)"},
    {"button, marker at the end", "BUTTON", 0, "End&", "End"},
    {"list box", "LISTBOX", WS_BORDER | WS_VSCROLL, "NAMELIST_2", "NAMELIST_2"},
    {"panel of the program's own class", kRecordingClass, 0, "リズムチャート中", "リズムチャート中"},
    {"a panel's & is no marker", kRecordingClass, 0, "A&B", "A&B"},
    {"text static", "STATIC", SS_LEFT, "&Notes", "Notes"},
    {"icon static names no resource", "STATIC", SS_ICON, "NO_SUCH_ICON", ""},
};

TEST_F(AccessibleNameTest, AChildIsNamedByItsTextWhenMadeAndWhenItChanges) {
  HWND top = MakeTopLevel(300, 200);
  for (const NameCase& row : kCases) {
    std::string text = platform::Utf8ToShiftJis(row.text);
    HWND child = CreateWindow(row.className, text.c_str(), WS_CHILD | WS_VISIBLE | row.style, 5, 5, 100, 40, top, 400,
                              1, nullptr);
    ASSERT_NE(child, 0) << row.what;
    EXPECT_EQ(NameOf(child), row.name) << row.what;
    SetWindowText(child, "");
    EXPECT_EQ(NameOf(child), "") << row.what << ", text emptied";
    SetWindowText(child, text.c_str());
    EXPECT_EQ(NameOf(child), row.name) << row.what << ", text set again";
    DestroyWindow(child);
  }
}

// Qt would read "[*]" in a caption as the place of a modified mark and
// leave it out; a caption has no mnemonic.
TEST_F(AccessibleNameTest, ATopLevelWindowShowsAndIsNamedByItsWholeCaption) {
  HWND top = MakeTopLevel(300, 200);
  EXPECT_EQ(NameOf(top), "test");
  const char caption[] = "KAVO - [*] [*][*] 2025年6月 &";
  SetWindowText(top, platform::Utf8ToShiftJis(caption).c_str());
  EXPECT_EQ(NameOf(top), caption);
  EXPECT_EQ(WidgetOf(top)->windowHandle()->title().toStdString(), caption) << "the title the desktop shows";
}

}  // namespace
}  // namespace kavo::test
