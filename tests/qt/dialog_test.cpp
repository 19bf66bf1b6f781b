// A dialog is a modal window of the dialog type over its disabled owner:
// its controls sit at their dialog units in pixels of the system font, its
// statics paint their texts, icons and frames, and Qt's keys, clicks and
// the caption's close reach the dialog's procedure.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <iterator>
#include <string>

#include "core/windows/window_table.h"
#include "qt/hosted_windows.h"
#include "qt_test_app.h"

namespace kavo::test {
namespace {

constexpr WORD kTemplateId = 701;
constexpr DWORD kStatic = WS_CHILD | WS_VISIBLE;

// A 5 x 4 navy outline, transparent inside.
const char* const kIconXpm[] = {"5 4 2 1", ". c None", "x c #000080", "xxxxx", "x...x", "x...x", "xxxxx"};
const IconResource kIcons[] = {{"TEST_QT_DIALOG_ICON", kIconXpm, static_cast<int>(std::size(kIconXpm))}};

// The texts in Shift-JIS, as the program's templates hold them.
const std::string kTabbedText = platform::Utf8ToShiftJis("翌月のリズムを表示\t右矢印");
const std::string kCaption = platform::Utf8ToShiftJis("ダイアログ");

const DialogItemTemplate kItems[] = {
    {"STATIC", -1, kStatic | SS_ICON, 13, 20, 18, 20, "TEST_QT_DIALOG_ICON"},
    {"STATIC", -1, kStatic | SS_LEFT | WS_GROUP, 20, 10, 199, 8, kTabbedText.c_str()},
    {"STATIC", -1, kStatic | SS_CENTER | WS_GROUP, 45, 44, 195, 8, "Version 1.1"},
    {"STATIC", -1, kStatic | SS_BLACKFRAME, 5, 60, 30, 18, ""},
    {"BUTTON", IDOK, kStatic | WS_TABSTOP | BS_DEFPUSHBUTTON, 105, 86, 40, 14, "OK"},
};
const DialogTemplate kTemplate = {WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                  30,
                                  30,
                                  251,
                                  106,
                                  kCaption.c_str(),
                                  8,
                                  "System",
                                  kItems,
                                  5};

BOOL EndOnOkOrCancel(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return FALSE;
  EndDialog(dialog, wParam == IDOK ? 10 : 20);
  return TRUE;
}

class DialogTest : public QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    static bool registered = false;
    if (!registered) {
      RegisterDialogTemplate(kTemplateId, &kTemplate);
      RegisterIconResources(kIcons, 1);
      registered = true;
    }
    owner = MakeTopLevel(626, 400);
    DispatchWaiting();
  }
  // Runs the dialog; act runs once it shows, with the dialog's window.
  int RunDialog(const std::function<void(HWND dialog)>& act) {
    QTimer::singleShot(0, [act] { act(ShownDialog()); });
    return DialogBox(1, MAKEINTRESOURCE(kTemplateId), owner, EndOnOkOrCancel);
  }
  static HWND ShownDialog() {
    for (HWND hwnd : platform::AllWindows())
      if (platform::FindWindowRecord(hwnd)->windowClass->name == "#32770") return hwnd;
    return 0;
  }
  static QWidget* ClientOf(HWND hwnd) { return platform::qt::HostedWindowOf(hwnd).client; }

  HWND owner = 0;
};

TEST_F(DialogTest, ItShowsModallyOverItsDisabledOwnerWithItsControlsAtTheirPixels) {
  QWidget* top = nullptr;
  QRect client;
  std::vector<QRect> controls;
  bool ownerEnabled = true;
  int result = RunDialog([&](HWND dialog) {
    top = WidgetOf(dialog);
    client = ClientOf(dialog)->geometry();
    for (HWND control : platform::ChildrenOf(dialog)) controls.push_back(WidgetOf(control)->geometry());
    ownerEnabled = platform::FindWindowRecord(owner)->enabled;
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowType(), Qt::Dialog);
    EXPECT_EQ(top->windowModality(), Qt::ApplicationModal) << "a click on the owner leaves the dialog active";
    EXPECT_EQ(top->windowHandle()->transientParent(), WidgetOf(owner)->windowHandle());
    EXPECT_EQ(top->windowTitle(), QStringLiteral("ダイアログ"));
    EndDialog(dialog, 1);
  });
  EXPECT_EQ(result, 1);
  // The system font is 8 x 16 pixels: two pixels a unit both ways.
  EXPECT_EQ(client.size(), QSize(502, 212));
  EXPECT_EQ(controls, (std::vector<QRect>{QRect(26, 40, 5, 4), QRect(40, 20, 398, 16), QRect(90, 88, 390, 16),
                                          QRect(10, 120, 60, 36), QRect(210, 172, 80, 28)}));
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(platform::FindWindowRecord(owner)->enabled);
}

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// Whether any pixel of the columns [left, right) of rows [top, bottom) is dark.
bool AnyDark(const QImage& image, int left, int right, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (IsDark(image.pixel(x, y))) return true;
  return false;
}

TEST_F(DialogTest, StaticsPaintTheirFramesIconsAndTabbedTexts) {
  QImage picture;
  RunDialog([&](HWND dialog) {
    picture = ClientOf(dialog)->grab().toImage();
    EndDialog(dialog, 1);
  });
  ASSERT_EQ(picture.size(), QSize(502, 212));
  const struct {
    const char* name;
    int x, y;
    QRgb pixel;
  } points[] = {
      {"frame, top left", 10, 120, qRgb(0, 0, 0)},        {"frame, bottom right", 69, 155, qRgb(0, 0, 0)},
      {"inside the frame", 11, 121, qRgb(255, 255, 255)}, {"outside the frame", 9, 119, qRgb(255, 255, 255)},
      {"icon, opaque corner", 26, 40, qRgb(0, 0, 128)},   {"icon, transparent inside", 27, 41, qRgb(255, 255, 255)},
  };
  for (const auto& point : points) EXPECT_EQ(picture.pixel(point.x, point.y), point.pixel) << point.name;
  // The text at (40, 20): its first part is nine kanji and kana (144
  // pixels), its second part begins at the TAB stop 192.
  EXPECT_TRUE(AnyDark(picture, 40, 40 + 144, 20, 36)) << "first part";
  EXPECT_FALSE(AnyDark(picture, 40 + 146, 40 + 192, 20, 36)) << "TAB gap";
  EXPECT_TRUE(AnyDark(picture, 40 + 192, 40 + 240, 20, 36)) << "second part";
  // "Version 1.1" (88 pixels) centred in 390: from 151 to 239 of the control.
  EXPECT_FALSE(AnyDark(picture, 90, 90 + 150, 88, 104)) << "left of the centred text";
  EXPECT_TRUE(AnyDark(picture, 90 + 151, 90 + 239, 88, 104)) << "centred text";
  EXPECT_FALSE(AnyDark(picture, 90 + 240, 90 + 390, 88, 104)) << "right of the centred text";
}

TEST_F(DialogTest, KeysClicksAndTheCaptionsCloseReachTheProcedure) {
  const struct {
    const char* name;
    void (*act)(HWND dialog);
    int result;
  } rows[] = {
      {"Enter", [](HWND dialog) { QTest::keyClick(WidgetOf(GetDlgItem(dialog, IDOK)), Qt::Key_Return); }, 10},
      {"Escape", [](HWND dialog) { QTest::keyClick(WidgetOf(GetDlgItem(dialog, IDOK)), Qt::Key_Escape); }, 20},
      {"a click on OK", [](HWND dialog) { QTest::mouseClick(WidgetOf(GetDlgItem(dialog, IDOK)), Qt::LeftButton); }, 10},
      {"the caption's close", [](HWND dialog) { WidgetOf(dialog)->close(); }, 20},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(RunDialog(row.act), row.result) << row.name;
    DispatchWaiting();
    EXPECT_EQ(ShownDialog(), 0) << row.name;
  }
}

}  // namespace
}  // namespace kavo::test
