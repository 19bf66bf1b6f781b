#include "program_run.h"

#include <QApplication>
#include <QBuffer>
#include <QDBusConnection>
#include <QThread>
#include <QWidget>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include "qt/file_dialog_layout.h"
#include "qt/grab.h"
#include "qt/hosted_windows.h"
#include "qt/private_runtime_dir.h"
#include "qt/qt_host.h"
#include "qt/qt_start.h"
#include "qt/system_colours.h"
#include "qt/system_font.h"
#include "qt/xlib_locale.h"
#include "win16/clock.h"
#include "win16/entry.h"
#include "win16/native_text.h"
#include "win16/window.h"

namespace platform::qt {
namespace {

// glibc loads a character set's converter module once for the process:
// opened here, on another thread, the modules are there when the main
// thread opens its own converters for the file's names and the caption.
void LoadConverterModules() {
  static constexpr const char* kPairs[][2] = {{"UTF-8", "CP932"}, {"CP932", "UTF-8"}, {"EUC-JP", "UTF-8"}};
  for (const auto& pair : kPairs)
    if (iconv_t converter = iconv_open(pair[0], pair[1]); converter != reinterpret_cast<iconv_t>(-1))
      iconv_close(converter);
}

}  // namespace

OffscreenQt::OffscreenQt() : runtimeDir_(std::make_unique<PrivateRuntimeDir>()) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
}

OffscreenQt::~OffscreenQt() = default;

void OffscreenQt::QtStarted() { runtimeDir_->QtStarted(); }

int RunProgram(int argc, char** argv, const ProgramRun& run) {
  std::optional<OffscreenQt> offscreen;
  if (run.offscreen) offscreen.emplace();
  // Qt's accessibility bridge connects to the session bus at the first item
  // view, before the window shows; connected here, on a thread of its own,
  // the bus is ready by then and the window waits for no round trip.
  std::optional<std::thread> sessionBus;
  if (!run.offscreen) {
    PrepareXlibForThreads();
    KeepFromStartingABus();
    // The first thread that Qt sees is its main thread: this one.
    QThread::currentThread();
    sessionBus.emplace([] { QDBusConnection::sessionBus(); });
  }
  // Fontconfig reads its configuration and font cache while Qt connects to
  // the display: the menu bar measures the first text before the window shows.
  // Xlib's locale data, which Qt needs first, while it connects, goes first.
  std::thread fontconfig([offscreen = run.offscreen] {
    if (!offscreen) LoadXlibLocale();
    FcInit();
    LoadConverterModules();
  });
  std::unique_ptr<QApplication> application = StartQt(argc > 0 ? argv[0] : "kavo");
  if (offscreen) offscreen->QtStarted();
  QGuiApplication::setDesktopFileName(QStringLiteral("kavo"));
  InstallJapaneseQtTexts();
  QApplication::setFont(SystemFont());
  UseSystemHighlight();
  QtHost host;
  host.AnswerMessageBoxesAtOnce(run.offscreen);
  SetHost(&host);
  PinCurrentTime(run.now);
  host.WhenMainWindowShown(run.whenShown);
  fontconfig.join();
  // The tail is the data file's path: its native form is kept beside the
  // Shift-JIS one, so that a name Shift-JIS cannot spell still opens. The
  // program keeps 254 bytes of the tail; those stand for the whole path.
  constexpr size_t kTailBytesKept = 254;
  std::string tail = AdoptNativePathCut(run.commandLine, kTailBytesKept);
  std::vector<char> commandLine(tail.begin(), tail.end());
  commandLine.push_back('\0');
  int result = WinMain(1, 0, commandLine.data(), SW_SHOWNORMAL);
  if (sessionBus) sessionBus->join();
  SetHost(nullptr);
  return result;
}

void PaintWindowNow(HWND hwnd) {
  if (QWidget* widget = HostedWindowOf(hwnd).outer) widget->window()->repaint();
}

std::string WindowPicturePng(HWND hwnd) {
  QImage picture = GrabWindow(hwnd);
  QByteArray png;
  QBuffer buffer(&png);
  if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return "";
  return png.toStdString();
}

}  // namespace platform::qt
