// The open-file dialog is a QFileDialog modal to its owner that lists the
// birthday files whatever the case of their names, and hands back the
// chosen path with the default extension added.
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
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
  if (!QTest::qWaitFor([&] { return model->rowCount(parent) >= 2; }, 5000)) return {};
  QStringList names;
  for (int row = 0; row < model->rowCount(parent); ++row) {
    QModelIndex index = model->index(row, 0, parent);
    if (model->flags(index) & Qt::ItemIsEnabled) names << model->fileName(index);
  }
  names.sort();
  return names;
}

class FileDialogTest : public QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    directory = fs::temp_directory_path() / ("kavo-qt-file-dialog-" + std::to_string(getpid()));
    fs::create_directories(directory);
    for (const char* name : {"KAVO.BIR", "family.bir", "notes.txt"}) std::ofstream(directory / name) << "x";
    filter = platform::Utf8ToShiftJis("KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR)|*.bir|すべてのﾌｧｲﾙ(*.*)|*.*|");
    for (char& c : filter)
      if (c == '|') c = '\0';
    title = platform::Utf8ToShiftJis("誕生日データの読込み");
    std::snprintf(file, sizeof file, "%s", (directory / "family.bir").c_str());
    owner = MakeTopLevel(626, 400);
    DispatchWaiting();
    record.lStructSize = 72;
    record.hwndOwner = owner;
    record.lpstrFilter = filter.c_str();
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
    proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("KAVO"));
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(GetOpenFileName(&record));
  EXPECT_EQ(std::string(file), (directory / "KAVO.BIR").string()) << "the typed name gets the default extension";
  EXPECT_EQ(proposed, QStringLiteral("family.bir"));
  EXPECT_EQ(shownTitle, QStringLiteral("誕生日データの読込み"));
  EXPECT_EQ(filters, (QStringList{QStringLiteral("KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR) (*.[bB][iI][rR])"),
                                  QStringLiteral("すべてのﾌｧｲﾙ(*.*) (*.*)")}));
  EXPECT_EQ(names, (QStringList{QStringLiteral("KAVO.BIR"), QStringLiteral("family.bir")}));
  EXPECT_EQ(modality, Qt::WindowModal);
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
  std::string before = file;
  EXPECT_FALSE(GetOpenFileName(&record));
  EXPECT_EQ(std::string(file), before);
}

// Qt's dialog saves its history, folder and view state when it is
// destroyed; the program keeps no settings, so nothing may appear under
// the configuration folder, not even the folder itself.
TEST_F(FileDialogTest, LeavesNoSettingsBehind) {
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_TRUE(fs::is_empty(home));
  EXPECT_EQ(ShownFileDialog(), nullptr);
}

}  // namespace
}  // namespace kavo::test
