#include "qt/file_dialog_layout.h"

#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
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

const QLocale& Japanese() {
  static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  return japanese;
}

// Keeps the dialog, frame and all, within the available area of its
// screen.
void FitToScreen(QWidget& dialog) {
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

// Fits the dialog to its screen once it is shown and Qt has sized and
// placed it.
class ScreenFit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) FitToScreen(*static_cast<QWidget*>(watched));
    return false;
  }
};

// The size, type and date columns as wide as their headers and contents;
// the name takes the rest where that is room enough for every name. Once
// the folder is read the dialog widens as far as its screen lets it for
// the names; where even that is too narrow, the names keep their width
// and the list scrolls across.
void FitColumns(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!details || !files) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  auto fit = [&dialog, details, header] {
    int needed = 0;
    for (int column = 0; column < header->count(); ++column)
      needed += std::max(header->sectionSizeHint(column),
                         static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column));
    const int missing = needed - details->viewport()->width();
    if (missing > 0 && dialog.isVisible()) {
      dialog.resize(dialog.width() + missing, dialog.height());
      FitToScreen(dialog);
    }
    const bool room = needed <= details->viewport()->width();
    header->setSectionResizeMode(0, room ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  };
  QObject::connect(files, &QFileSystemModel::directoryLoaded, details,
                   [details, fit] { QTimer::singleShot(0, details, fit); });
}

// Qt's file model writes sizes and dates in the system's locale, which
// need not be Japanese; the dialog's are, like all its other texts.
class JapaneseFileTexts : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == 3) return Japanese().toString(info.lastModified(), QLocale::ShortFormat);
    return info.isDir() ? QString() : Japanese().formattedDataSize(info.size());
  }
  void sort(int column, Qt::SortOrder order) override {
    if (sourceModel()) sourceModel()->sort(column, order);
  }
};

// A key with Alt held is a mnemonic; where no button takes it (a greyed
// 開く(O)), it does nothing, as a click on that button does, instead of
// typing its letter into the name field.
class NoTypingWithAlt : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty() && key->text().at(0).isPrint();
  }
};

void KeepAltFromTyping(QFileDialog& dialog) {
  auto* filter = new NoTypingWithAlt(&dialog);
  for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
    field->installEventFilter(filter);
    // The completer's list hands the keys it gets to the field past the
    // field's event filters.
    if (QCompleter* completer = field->completer(); completer && completer->popup())
      completer->popup()->installEventFilter(filter);
  }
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
  // The names of file types come from the MIME database in the default
  // locale's language.
  QLocale::setDefault(Japanese());
}

void LayOutFileDialog(QFileDialog& dialog) {
  InstallJapaneseQtTexts();
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setProxyModel(new JapaneseFileTexts(&dialog));
  FitColumns(dialog);
  KeepAltFromTyping(dialog);
  dialog.installEventFilter(new ScreenFit(&dialog));
}

}  // namespace platform::qt
