/*
 * Runs the program in this process once and keeps a record of what its main window and children
 * showed. ShowProgramOnce hands RunProgram a fixed clock, a sample file and a callback; the
 * callback has Capture read the window records and their hosting widgets, with Describe called for
 * each child, and then posts the close command. The record lives in a function-local static, so
 * later callers get the same one without a second run.
 */
#include "program_picture.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

#include <ctime>

#include "core/windows/window_table.h"
#include "program_run.h"
#include "qt/grab.h"
#include "qt/hosted_windows.h"
#include "state/app_state.h"
#include "win16.h"
#include "win16/native_text.h"

namespace kavo::test {
namespace {

// Noon of 15 June 2025, local time: a month whose charts show every
// rhythm's curve crossing, today's bar and triple critical days' frames.
std::time_t FixedNow() {
  std::tm local{};
  local.tm_year = 2025 - 1900;
  local.tm_mon = 5;
  local.tm_mday = 15;
  local.tm_hour = 12;
  // A negative value lets mktime work out daylight saving itself, so the hour stays 12 wherever
  // the test runs.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

QString AccessibleNameOf(QWidget* widget) {
  QAccessibleInterface* accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

ShownWindow Describe(HWND hwnd, QWidget* topLevel) {
  const platform::Window& window = *platform::FindWindowRecord(hwnd);
  QWidget* widget = platform::qt::HostedWindowOf(hwnd).outer;
  ShownWindow shown;
  shown.className = window.windowClass->name;
  shown.text = QString::fromStdString(platform::ShiftJisToUtf8(window.text));
  shown.accessibleName = AccessibleNameOf(widget);
  // A child without a widget keeps a null rectangle and an empty accessible name.
  if (widget) shown.place = QRect(widget->mapTo(topLevel, QPoint(0, 0)), widget->size());
  shown.surface = window.surface;
  return shown;
}

ProgramPicture Capture(HWND mainWindow) {
  ProgramPicture shown;
  const platform::Window& window = *platform::FindWindowRecord(mainWindow);
  QWidget* topLevel = platform::qt::HostedWindowOf(mainWindow).outer;
  shown.picture = platform::qt::GrabWindow(mainWindow);
  shown.scale = topLevel->devicePixelRatioF();
  shown.width = window.width;
  shown.height = window.height;
  shown.clientHeight = window.clientHeight;
  QWidget* client = platform::qt::HostedWindowOf(mainWindow).client;
  shown.client = QRect(client->mapTo(topLevel, QPoint(0, 0)), client->size());
  shown.caption = topLevel->windowHandle()->title();
  shown.accessibleName = AccessibleNameOf(topLevel);
  for (HWND child : platform::ChildrenOf(mainWindow)) shown.children.push_back(Describe(child, topLevel));
  return shown;
}

}  // namespace

const ProgramPicture& ShowProgramOnce() {
  static ProgramPicture shown;
  static bool ran = false;
  if (ran) return shown;
  // Set before the run, so the program is never started twice, even if the first run captured
  // nothing.
  ran = true;
  platform::qt::ProgramRun run;
  run.commandLine = KAVO_SAMPLE_FILE;
  run.offscreen = true;
  run.now = FixedNow();
  run.whenShown = [] {
    HWND mainWindow = App().MainWindow;
    shown = Capture(mainWindow);
    // Posted, not sent: the callback returns before the window handles its close.
    PostMessage(mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  };
  static char name[] = "qt_program_tests";
  char* arguments[] = {name, nullptr};
  platform::qt::RunProgram(1, arguments, run);
  return shown;
}

}  // namespace kavo::test
