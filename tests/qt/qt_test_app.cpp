#include "qt_test_app.h"

#include <QApplication>

#include "core/windows/window_table.h"
#include "qt/hosted_windows.h"
#include "qt/qt_host.h"
#include "qt/system_font.h"

// Fontconfig keeps caches for the life of the process, which
// LeakSanitizer reports when the sanitizers are on.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace kavo::test {
namespace {

std::vector<SeenMessage> seen;

LRESULT Recording(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  seen.push_back({hwnd, message, wParam, lParam});
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT paint;
  BeginPaint(hwnd, &paint);
  EndPaint(hwnd, &paint);
  return 0;
}

void StartQt() {
  static int argc = 1;
  static char name[] = "qt_host_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = nullptr;
  if (application) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KAVO_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", QByteArray::number(KAVO_TEST_SCALE_FACTOR));
#endif
  application = new QApplication(argc, argv);
  QApplication::setFont(platform::qt::SystemFont());
  static platform::qt::QtHost host;
  platform::SetHost(&host);
  WNDCLASS recording{};
  recording.lpfnWndProc = Recording;
  recording.cbWndExtra = 2;
  recording.lpszClassName = kRecordingClass;
  RegisterClass(&recording);
}

}  // namespace

void QtHostTest::SetUp() {
  StartQt();
  DispatchWaiting();
  seen.clear();
}

void QtHostTest::TearDown() {
  platform::SetMessageBoxResponder(nullptr);
  for (HWND hwnd : platform::AllWindows()) DestroyWindow(hwnd);
  DispatchWaiting();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HWND QtHostTest::MakeTopLevel(int width, int height, HMENU menu) {
  HWND hwnd = CreateWindow(kRecordingClass, "test", WS_CAPTION | WS_SYSMENU, 10, 10, width, height, 0, menu, 1,
                           nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  return hwnd;
}

void QtHostTest::DispatchWaiting() {
  QCoreApplication::processEvents();
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;
    DispatchMessage(&msg);
  }
}

QWidget* QtHostTest::WidgetOf(HWND hwnd) { return platform::qt::HostedWindowOf(hwnd).outer; }

std::vector<SeenMessage>& QtHostTest::Seen() { return seen; }

std::vector<SeenMessage> QtHostTest::SeenOf(UINT message) {
  std::vector<SeenMessage> found;
  for (const SeenMessage& s : seen)
    if (s.message == message) found.push_back(s);
  return found;
}

}  // namespace kavo::test
