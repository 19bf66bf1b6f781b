// The open-file dialog is a QFileDialog modal to its owner that lists the
// birthday files whatever the case of their names, and hands back the
// chosen path with the default extension added.
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/windows/window_table.h"
#include "qt_test_app.h"

namespace kavo::test {
namespace {

namespace fs = std::filesystem;

// Qt also lists top-level widgets that are hidden, so only a visible dialog counts; nullptr means
// that none is open.
QFileDialog* ShownFileDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// The names the dialog offers for choosing, once it has read the directory.
QStringList ChoosableNames(QFileDialog& dialog, const QString& directory) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!model) return {};
  QModelIndex parent = model->index(directory);
  // QFileSystemModel reads a folder in the background and its rows appear later, so wait for two
  // of them. After 5 s without them the list stays empty, which the caller sees as no names.
  if (!QTest::qWaitFor([&] { return model->rowCount(parent) >= 2; }, 5000)) return {};
  QStringList names;
  for (int row = 0; row < model->rowCount(parent); ++row) {
    QModelIndex index = model->index(row, 0, parent);
    // The model can list an entry that the name filter excludes and merely disable it, so being a
    // row is not enough to be choosable.
    if (model->flags(index) & Qt::ItemIsEnabled) names << model->fileName(index);
  }
  // Sorting makes the result independent of the model's order. It goes by character code, so
  // capitals come first: "KAVO.BIR" before "family.bir".
  names.sort();
  return names;
}

// Gives each test a folder with two birthday files and one other, and a filled-in OPENFILENAME
// that proposes family.bir. GetOpenFileName does not return while the dialog is open, so a test
// first queues a zero timer whose callback runs in the dialog's event loop, notes what it finds in
// the test's locals and closes the dialog; most checks follow once the call has returned.
class FileDialogTest : public QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folders.
    directory = fs::temp_directory_path() / ("kavo-qt-file-dialog-" + std::to_string(getpid()));
    fs::create_directories(directory);
    for (const char* name : {"KAVO.BIR", "family.bir", "notes.txt"}) std::ofstream(directory / name) << "x";
    // The list is made of pairs, a label and its pattern, each ended by NUL. The | stands in for
    // NUL because a C string literal would end the conversion at the first one. The last | and the
    // string's own terminator give the two NULs that end the list. A Shift-JIS character may have
    // the code of | as its second byte; the ones used here do not.
    filter = platform::Utf8ToShiftJis("KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR)|*.bir|すべてのﾌｧｲﾙ(*.*)|*.*|");
    for (char& c : filter)
      if (c == '|') c = '\0';
    title = platform::Utf8ToShiftJis("誕生日データの読込み");
    // The buffer works both ways: it holds the proposed path on entry and the chosen one after
    // success.
    std::snprintf(file, sizeof file, "%s", (directory / "family.bir").c_str());
    owner = MakeTopLevel(626, 400);
    DispatchWaiting();
    record.lStructSize = 72;
    record.hwndOwner = owner;
    // The record only points into the fixture's strings, so filter and title must stay unchanged
    // while it is in use.
    record.lpstrFilter = filter.c_str();
    // Filters count from 1, so this is the birthday files' pair.
    record.nFilterIndex = 1;
    record.lpstrFile = file;
    record.nMaxFile = sizeof file;
    record.lpstrTitle = title.c_str();
    record.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    record.lpstrDefExt = "BIR";
  }
  void TearDown() override {
    fs::remove_all(directory);
    QtHostTest::TearDown();
  }

  fs::path directory;
  std::string filter, title;
  char file[512] = {};
  HWND owner = 0;
  OPENFILENAME record{};
};

TEST_F(FileDialogTest, ItListsBirthdayFilesInAnyCaseAndAddsTheDefaultExtensionToATypedName) {
  QString shownTitle, proposed;
  QStringList names, filters;
  Qt::WindowModality modality = Qt::NonModal;
  bool transientToOwner = false, ownerEnabled = true;  // in the core: Qt keeps top-level windows enabled
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_NE(dialog, nullptr);
    shownTitle = dialog->windowTitle();
    filters = dialog->nameFilters();
    modality = dialog->windowModality();
    transientToOwner = dialog->windowHandle()->transientParent() == WidgetOf(owner)->windowHandle();
    ownerEnabled = platform::FindWindowRecord(owner)->enabled;
    names = ChoosableNames(*dialog, QString::fromStdString(directory.string()));
    // This is the object name Qt gives the name field of its own dialog; a native desktop dialog
    // would have no such child.
    proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    // Typed without an extension: lpstrDefExt turns it into KAVO.BIR, which exists, as
    // OFN_FILEMUSTEXIST demands.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("KAVO"));
    // QFileDialog makes accept() protected while QDialog has it public; the call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(GetOpenFileName(&record));
  EXPECT_EQ(std::string(file), (directory / "KAVO.BIR").string()) << "the typed name gets the default extension";
  EXPECT_EQ(proposed, QStringLiteral("family.bir"));
  EXPECT_EQ(shownTitle, QStringLiteral("誕生日データの読込み"));
  // Each letter of the pattern becomes a pair of both cases, so *.bir matches KAVO.BIR and
  // family.bir on a file system that tells case apart. The label keeps its own (*.BIR), and *.*
  // has no letters to change.
  EXPECT_EQ(filters, (QStringList{QStringLiteral("KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR) (*.[bB][iI][rR])"),
                                  QStringLiteral("すべてのﾌｧｲﾙ(*.*) (*.*)")}));
  EXPECT_EQ(names, (QStringList{QStringLiteral("KAVO.BIR"), QStringLiteral("family.bir")}));
  EXPECT_EQ(modality, Qt::ApplicationModal) << "a click on the owner leaves the dialog active";
  EXPECT_TRUE(transientToOwner);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(platform::FindWindowRecord(owner)->enabled);
}

TEST_F(FileDialogTest, CancellingChangesNothing) {
  QTimer::singleShot(0, [] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
  });
  // Copied first, since the call is given the same buffer to write to.
  std::string before = file;
  EXPECT_FALSE(GetOpenFileName(&record));
  EXPECT_EQ(std::string(file), before);
}

// Dragging a file onto a folder of the list would move it, and an
// editable name would rename it; no new folder is offered either.
TEST_F(FileDialogTest, NothingItShowsTakesANewNameOrADrop) {
  // A folder is what could take a drop, so the list needs one before the dialog opens.
  fs::create_directory(directory / "sub");
  QStringList changeable;
  // Starts as true so that the check below fails if the callback never gets to look.
  bool offersNewFolder = true;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_NE(dialog, nullptr);
    const QString folder = QString::fromStdString(directory.string());
    // Called for its wait alone: the rows must be there before their flags are read.
    ChoosableNames(*dialog, folder);
    auto* model = dialog->findChild<QFileSystemModel*>();
    const QModelIndex parent = model->index(folder);
    // Row -1 stands for the listed folder itself, which would take a drop on the empty part of the
    // list.
    for (int row = -1; row < model->rowCount(parent); ++row) {
      QModelIndex index = row < 0 ? parent : model->index(row, 0, parent);
      if (model->flags(index) & (Qt::ItemIsEditable | Qt::ItemIsDropEnabled)) changeable << model->fileName(index);
    }
    auto* newFolder = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton"));
    offersNewFolder = newFolder && newFolder->isVisible();
    dialog->reject();
  });
  GetOpenFileName(&record);
  EXPECT_EQ(changeable.join(QStringLiteral(", ")).toStdString(), "") << "entries that take a new name or a drop";
  EXPECT_FALSE(offersNewFolder);
}

// Runs on a 1280 x 1024 screen at the scale factor 2 only: 640 x 512
// logical pixels.
bool OnTheLargeScreenAtTwice() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen->devicePixelRatio() == 2 && screen->size() == QSize(640, 512);
}

TEST_F(FileDialogTest, AtTwiceTheScaleItFitsTheScreenInJapaneseColumns) {
  if (!OnTheLargeScreenAtTwice()) GTEST_SKIP() << "needs the 1280 x 1024 screen at x2";
  fs::create_directories(directory / "folder");
  QRect area, frame, cancel;
  QString cancelText, folderType;
  QStringList headers;
  std::vector<std::string> narrow;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(model && details);
    QModelIndex parent = model->index(QString::fromStdString(directory.string()));
    // Three rows are the two birthday files and the new folder.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(parent) >= 3; }, 5000));
    QTest::qWait(200);  // the columns follow the contents
    area = dialog->screen()->availableGeometry();
    frame = dialog->frameGeometry();
    QPushButton* button = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    // The button's position is relative to its parent, so it is mapped to screen coordinates to be
    // compared with the screen's area.
    cancel = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    cancelText = button->text();
    folderType = model->type(model->index(QString::fromStdString((directory / "folder").string())));
    QHeaderView* header = details->header();
    for (int column = 0; column < header->count(); ++column) {
      QString text = model->headerData(column, Qt::Horizontal).toString();
      headers << text;
      // A column needs the widest of its header and its entries. With a header of 60 and entries
      // of 90 and 120 it needs 120; at a width of 110 it is reported as "110 < 120".
      int needed = header->sectionSizeHint(column);
      for (int row = 0; row < model->rowCount(parent); ++row)
        needed = std::max(needed, details->sizeHintForIndex(model->index(row, column, parent)).width());
      if (header->sectionSize(column) < needed)
        narrow.push_back(text.toStdString() + " " + std::to_string(header->sectionSize(column)) + " < " +
                         std::to_string(needed));
    }
    dialog->reject();
  });
  EXPECT_FALSE(GetOpenFileName(&record));
  EXPECT_TRUE(area.contains(frame)) << "the dialog at " << frame.x() << ", " << frame.y() << " " << frame.width()
                                    << " x " << frame.height();
  EXPECT_TRUE(area.contains(cancel));
  EXPECT_EQ(cancelText, QStringLiteral("キャンセル"));
  EXPECT_EQ(folderType, QStringLiteral("フォルダー"));
  ASSERT_EQ(headers.size(), 4);
  // One character beyond ASCII is enough to count as Japanese, so an untranslated "Size" fails.
  for (const QString& header : headers)
    EXPECT_TRUE(std::any_of(header.begin(), header.end(), [](QChar c) { return c.unicode() > 0x7F; }))
        << header.toStdString() << " is not Japanese";
  // GoogleTest evaluates the message only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(narrow.empty()) << narrow.front();
}

// The widths every column needs for its header and its entries, and the
// widths it has, once the dialog has read the folder and fitted itself.
struct ColumnWidths {
  std::vector<int> needed, shown;
};

// Both vectors have one entry per column, in the same order. They stay empty when a part of the
// dialog is not found or fewer than rows entries appear in time, so a caller must check the size
// before it indexes them.
ColumnWidths MeasuredColumns(QFileDialog& dialog, const QString& directory, int rows) {
  ColumnWidths widths;
  auto* model = dialog.findChild<QFileSystemModel*>();
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!model || !details) return widths;
  QModelIndex parent = model->index(directory);
  if (!QTest::qWaitFor([&] { return model->rowCount(parent) >= rows; }, 5000)) return widths;
  QTest::qWait(200);  // the columns and the dialog follow the contents
  QHeaderView* header = details->header();
  for (int column = 0; column < header->count(); ++column) {
    // QTreeView makes sizeHintForColumn() protected; through the base class it is public and still
    // gives the tree's own answer.
    widths.needed.push_back(
        std::max(header->sectionSizeHint(column), static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column)));
    widths.shown.push_back(header->sectionSize(column));
  }
  return widths;
}

TEST_F(FileDialogTest, OnAScreenEveryColumnShowsItsLongestEntryWhole) {
  // With the fixture's two birthday files these make the four rows waited for below; the long name
  // stretches the first column.
  std::ofstream(directory / "KAVO-UTF8.BIR") << "x";
  std::ofstream(directory / "birthdays of the whole family.bir") << "x";
  ColumnWidths widths;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_NE(dialog, nullptr);
    widths = MeasuredColumns(*dialog, QString::fromStdString(directory.string()), 4);
    dialog->reject();
  });
  EXPECT_FALSE(GetOpenFileName(&record));
  ASSERT_EQ(widths.needed.size(), 4u);
  for (size_t column = 0; column < widths.needed.size(); ++column)
    EXPECT_GE(widths.shown[column], widths.needed[column]) << "column " << column;
}

// Sizes, types and dates follow the dialog's Japanese texts whatever the
// locale the program runs in.
TEST_F(FileDialogTest, SizesTypesAndDatesAreWrittenInJapanese) {
  QString size, type, date;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(model && details);
    // All files, so that notes.txt is listed too.
    dialog->selectNameFilter(dialog->nameFilters().back());
    QModelIndex parent = model->index(QString::fromStdString(directory.string()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(parent) >= 3; }, 5000));
    QModelIndex notes = model->index(QString::fromStdString((directory / "notes.txt").string()));
    // A row can appear before the model has gathered its details, so wait until the type is filled
    // in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->type(notes).isEmpty(); }, 5000));
    QAbstractItemModel* shown = details->model();
    // Reads a cell through the model the view shows. If that is a proxy, the index of the file
    // system model has to be mapped first, as an index is valid only for its own model.
    auto text = [&](int column) {
      QModelIndex index = notes.siblingAtColumn(column);
      if (auto* proxy = qobject_cast<QAbstractProxyModel*>(shown)) index = proxy->mapFromSource(index);
      return shown->data(index).toString();
    };
    size = text(1);
    type = text(2);
    date = text(3);
    dialog->reject();
  });
  EXPECT_FALSE(GetOpenFileName(&record));
  // The fixture wrote a single "x" into notes.txt.
  EXPECT_EQ(size.toStdString(), "1 バイト");
  EXPECT_TRUE(std::any_of(type.begin(), type.end(), [](QChar c) { return c.unicode() > 0x7F; }))
      << type.toStdString() << " is not Japanese";
  // Year first with padded parts, then a space before the time: "2025/06/05 14:30" matches,
  // "6/5/25 2:30 PM" does not.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} ")).match(date).hasMatch())
      << date.toStdString();
}

// Qt's dialog saves its history, folder and view state when it is
// destroyed; the program keeps no settings, so nothing may appear under
// the configuration folder, not even the folder itself.
TEST_F(FileDialogTest, LeavesNoSettingsBehind) {
  // The variable below names a folder inside home that is not created here, so even an empty
  // configuration folder would leave home not empty.
  const fs::path home = directory / "home";
  fs::create_directories(home);
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
  for (bool accept : {false, true}) {
    QTimer::singleShot(0, [accept] {
      QFileDialog* dialog = ShownFileDialog();
      ASSERT_NE(dialog, nullptr);
      accept ? static_cast<QDialog*>(dialog)->accept() : dialog->reject();
    });
    GetOpenFileName(&record);
    // Qt runs a deleteLater() only when its event is delivered. Delivering it here destroys a
    // dialog that waits for deletion, so anything it would save is written before the folder is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_TRUE(fs::is_empty(home));
  EXPECT_EQ(ShownFileDialog(), nullptr);
}

}  // namespace
}  // namespace kavo::test
