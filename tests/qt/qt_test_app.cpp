#include "qt_test_app.h"

#include <QApplication>

#include "core/windows/window_table.h"
#include "qt/accessible_names.h"
#include "qt/hosted_windows.h"
#include "qt/private_runtime_dir.h"
#include "qt/qt_host.h"
#include "qt/system_font.h"
#include "tests/support/poll_until.h"

// Fontconfig keeps caches for the life of the process, which
// LeakSanitizer reports when the sanitizers are on.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace kavo::test {
namespace {

void StartQt() {
  static int argc = 1;
  static char name[] = "qt_host_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = nullptr;
  if (application) return;
  // A test run may give the offscreen platform a screen of its own.
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static platform::qt::PrivateRuntimeDir runtimeDir;
#ifdef KAVO_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", QByteArray::number(KAVO_TEST_SCALE_FACTOR));
#endif
  application = new QApplication(argc, argv);
  QApplication::setFont(platform::qt::SystemFont());
  static platform::qt::QtHost host;
  platform::SetHost(&host);
}

}  // namespace

void QtHostTest::SetUp() {
  StartQt();
  DispatchWaiting();
  PlatformTest::SetUp();
}

void QtHostTest::TearDown() {
  PlatformTest::TearDown();
  DispatchWaiting();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HWND QtHostTest::MakeTopLevel(int width, int height, HMENU menu) {
  HWND hwnd =
      CreateWindow(kRecordingClass, "test", WS_CAPTION | WS_SYSMENU, 10, 10, width, height, 0, menu, 1, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  // As on a desktop, a test reads the window once its first frame is shown.
  QWidget* widget = WidgetOf(hwnd);
  PollUntil(
      [widget] {
        DispatchWaiting();
        return platform::qt::AccessibleNamesGiven(*widget);
      },
      5000, 1);
  return hwnd;
}

void QtHostTest::DispatchWaiting() {
  QCoreApplication::processEvents();
  PlatformTest::DispatchWaiting();
}

QWidget* QtHostTest::WidgetOf(HWND hwnd) { return platform::qt::HostedWindowOf(hwnd).outer; }

}  // namespace kavo::test
