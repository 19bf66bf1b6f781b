// The program's entry point: the Qt application with the system font and
// Qt's Japanese texts, the Qt host, and WinMain with the command-line tail.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>
#include <vector>

#include "qt/qt_host.h"
#include "qt/system_font.h"
#include "win16/entry.h"
#include "win16/native_text.h"
#include "win16/window.h"

namespace {

// The arguments after the program's name, joined by single spaces: the
// 16-bit system handed the program its command line unparsed.
std::string CommandLineTail(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return tail;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  QApplication::setFont(platform::qt::SystemFont());
  platform::qt::QtHost host;
  platform::SetHost(&host);
  // The tail is the data file's path: its native form is kept beside the
  // Shift-JIS one, so that a name Shift-JIS cannot spell still opens.
  std::string tail = platform::AdoptNativePath(CommandLineTail(argc, argv));
  std::vector<char> commandLine(tail.begin(), tail.end());
  commandLine.push_back('\0');
  int result = WinMain(1, 0, commandLine.data(), SW_SHOWNORMAL);
  platform::SetHost(nullptr);
  return result;
}
