#include "qt/file_dialog_layout.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>

namespace platform::qt {
namespace {

// The names of file types, which Qt's Japanese translation lacks.
class FileTypeTexts : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* english;
      const char* japanese;
    } kTypes[] = {{"Folder", "フォルダー"}, {"File", "ファイル"}, {"%1 File", "%1 ファイル"}, {"Drive", "ドライブ"}};
    for (const auto& type : kTypes)
      if (qstrcmp(source, type.english) == 0) return QString::fromUtf8(type.japanese);
    return {};
  }
  bool isEmpty() const override { return false; }
};

// Keeps the dialog, frame and all, within the available area of its
// screen once it is shown and Qt has sized and placed it.
class ScreenFit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) Fit(*static_cast<QWidget*>(watched));
    return false;
  }

 private:
  static void Fit(QWidget& dialog) {
    const QRect area = dialog.screen()->availableGeometry();
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    const QSize room = area.size() - frame;
    dialog.setMinimumSize(dialog.minimumSize().boundedTo(room));
    dialog.resize(dialog.size().boundedTo(room));
    const QRect outer = dialog.frameGeometry();
    const int x = std::clamp(outer.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(outer.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    dialog.move(x, y);
  }
};

// The size, type and date columns as wide as their headers and contents;
// the name takes the rest.
void FitColumns(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!details) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace

void InstallJapaneseQtTexts() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  static QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  static FileTypeTexts fileTypes;
  QApplication::installTranslator(&fileTypes);
}

void LayOutFileDialog(QFileDialog& dialog) {
  InstallJapaneseQtTexts();
  dialog.setViewMode(QFileDialog::Detail);
  FitColumns(dialog);
  dialog.installEventFilter(new ScreenFit(&dialog));
}

}  // namespace platform::qt
