/*
 * Shows a file dialog that answers through a callback instead of blocking. Open turns the request
 * into QFileDialog settings, registers the dialog in open_ and returns its number, which Close
 * takes; when the dialog finishes, AnswerOf turns the selection back into the core's terms. Paths
 * travel as native file name bytes and the other texts as UTF-8, so the two conversions are not
 * interchangeable.
 */
#include "qt/file_dialogs.h"

#include <QFile>
#include <QFileInfo>

#include "qt/dialog_window.h"
#include "qt/file_dialog_layout.h"

namespace platform::qt {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString FromNative(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

void SetFilters(QFileDialog& dialog, const OpenFileRequest& request) {
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << QtNameFilter(filter);
  if (filters.isEmpty()) return;
  dialog.setNameFilters(filters);
  // filterIndex counts from 1: 2 picks the second filter, while 0 or a number past the end falls
  // back on the first.
  dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.front()));
}

void Propose(QFileDialog& dialog, const OpenFileRequest& request) {
  QFileInfo proposal(FromNative(request.proposal));
  // A given initial directory wins over the proposal's own: /a/b.txt with /c proposes b.txt in /c.
  QString directory = request.initialDirectory.empty() ? proposal.absolutePath() : FromNative(request.initialDirectory);
  dialog.setDirectory(directory);
  if (!request.proposal.empty()) dialog.selectFile(proposal.fileName());
}

// The program changes no file: read-only, the dialog neither deletes nor
// renames, and without its button it offers no new folder either, not even
// in its context menu.
void HideFolderMaking(QFileDialog& dialog) {
  if (auto* button = dialog.findChild<QWidget*>(QStringLiteral("newFolderButton"))) button->hide();
}

std::optional<OpenFileAnswer> AnswerOf(const QFileDialog& dialog, int result) {
  QStringList files = dialog.selectedFiles();
  if (result != QDialog::Accepted || files.isEmpty()) return std::nullopt;
  // Back to counting from 1: the second filter gives 1 + 1 = 2; with no match indexOf gives -1,
  // the sum is 0 and the answer says 1.
  int filterIndex = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
  return OpenFileAnswer{QFile::encodeName(files.front()).toStdString(), filterIndex > 0 ? filterIndex : 1};
}

}  // namespace

QString QtNameFilter(const FileFilter& filter) {
  QStringList patterns;
  for (const std::string& pattern : filter.patterns) patterns << FromUtf8(CaseInsensitivePattern(pattern));
  return FromUtf8(filter.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

int FileDialogs::Open(const OpenFileRequest& request,
                      const std::function<void(std::optional<OpenFileAnswer>)>& answered) {
  auto* dialog = new QFileDialog(nullptr, FromUtf8(request.title));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Comes before the calls below, since only a non-native dialog has the child widgets that
  // HideFolderMaking and LayOutFileDialog look up.
  dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails | QFileDialog::ReadOnly);
  HideFolderMaking(*dialog);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog->setDefaultSuffix(FromUtf8(request.defaultExtension));
  SetFilters(*dialog, request);
  Propose(*dialog, request);
  LayOutFileDialog(*dialog);
  MakeModalToOwner(*dialog, request.owner);
  int number = open_.Add(dialog);
  // Runs after Open has returned, hence the copy of answered; the dialog still exists here, so its
  // selection can be read.
  QObject::connect(dialog, &QDialog::finished, dialog, [this, number, answered, dialog](int result) {
    open_.Answered(number);
    answered(AnswerOf(*dialog, result));
  });
  dialog->show();
  return number;
}

}  // namespace platform::qt
