// Without Qt's own Japanese texts (qt6-translations-l10n, which the package
// only recommends) the open-file dialog still opens, lists and hands back
// the chosen file: its buttons are Qt's English ones, the file types are
// still the program's Japanese. This program's Qt finds its translations
// in a folder that does not exist (untranslated/qt.conf).
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

#include "qt_test_app.h"

namespace kavo::test {
namespace {

namespace fs = std::filesystem;

class UntranslatedFileDialogTest : public QtHostTest {};

TEST_F(UntranslatedFileDialogTest, OpensInQtsEnglishWithTheProgramsFileTypes) {
  ASSERT_FALSE(fs::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()));
  const fs::path directory = fs::temp_directory_path() / ("kavo-qt-untranslated-" + std::to_string(getpid()));
  fs::create_directories(directory / "folder");
  std::ofstream(directory / "KAVO.BIR") << "x";
  char file[512] = {};
  std::snprintf(file, sizeof file, "%s", (directory / "KAVO.BIR").c_str());
  OPENFILENAME record{};
  record.lStructSize = 72;
  record.hwndOwner = MakeTopLevel(626, 400);
  record.lpstrFilter = "*.BIR\0*.bir\0";
  record.lpstrFile = file;
  record.nMaxFile = sizeof file;
  record.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  DispatchWaiting();

  QString cancelText, folderType;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible()) dialog = shown;
    ASSERT_NE(dialog, nullptr);
    cancelText = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
    auto* model = dialog->findChild<QFileSystemModel*>();
    QModelIndex folder = model->index(QString::fromStdString((directory / "folder").string()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->type(folder).isEmpty(); }, 5000));
    folderType = model->type(folder);
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(GetOpenFileName(&record));
  EXPECT_EQ(std::string(file), (directory / "KAVO.BIR").string());
  EXPECT_EQ(cancelText.remove('&'), QStringLiteral("Cancel"));
  EXPECT_EQ(folderType, QStringLiteral("フォルダー"));
  fs::remove_all(directory);
}

}  // namespace
}  // namespace kavo::test
