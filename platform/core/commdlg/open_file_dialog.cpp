// GetOpenFileName: the record turned into a request for the host's file
// dialog, the dialog's modal loop, and the answer written back.
#include <sys/stat.h>

#include <cstring>

#include "core/dialogs/modal_loop.h"
#include "core/host.h"
#include "core/kernel/shift_jis.h"
#include "win16/commdlg.h"
#include "win16/native_text.h"

namespace platform {
namespace {

// "ファイルを開く" in Shift-JIS: this file is not compiled as Shift-JIS.
constexpr const char kDefaultTitle[] = "\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x8A\x4A\x82\xAD";

OpenFileResponder& Responder() {
  static OpenFileResponder responder;
  return responder;
}

std::string Utf8Of(LPCSTR shiftJis) { return shiftJis ? ShiftJisToUtf8(shiftJis) : std::string(); }

OpenFileRequest RequestOf(const OPENFILENAME& record) {
  OpenFileRequest request;
  request.owner = record.hwndOwner;
  request.title = Utf8Of(record.lpstrTitle ? record.lpstrTitle : kDefaultTitle);
  request.filters = ParseFileFilter(record.lpstrFilter);
  // The record counts filters from 1. Zero, or an index past the list, selects the first; an empty
  // list also gives 1.
  bool indexInside = record.nFilterIndex >= 1 && record.nFilterIndex <= request.filters.size();
  request.filterIndex = indexInside ? static_cast<int>(record.nFilterIndex) : 1;
  // The buffer holds the proposed name on entry. strnlen stops at nMaxFile, so a text without a
  // NUL is not read past its end.
  request.proposal = NativePathOf(std::string(record.lpstrFile, strnlen(record.lpstrFile, record.nMaxFile)));
  if (record.lpstrInitialDir) request.initialDirectory = NativePathOf(record.lpstrInitialDir);
  request.defaultExtension = Utf8Of(record.lpstrDefExt);
  request.mustExist = (record.Flags & OFN_FILEMUSTEXIST) != 0;
  return request;
}

// Gives nullopt for a cancelled dialog as well as for a loop that ended without finishing. The
// owner is enabled again on every return, through the destructor of modalOwner.
std::optional<OpenFileAnswer> Ask(const OpenFileRequest& request) {
  Host& host = CurrentHost();
  std::optional<OpenFileAnswer> answer;
  bool answered = false;
  ModalOwner modalOwner(request.owner);
  // The callback writes to locals of this function by reference, so it must not run after Ask has
  // returned. An empty choice still sets answered, which is how a cancel ends the loop.
  int dialog = host.OpenFileDialog(request, [&](std::optional<OpenFileAnswer> choice) {
    answer = std::move(choice);
    answered = true;
  });
  ModalLoop loop;
  loop.done = [&] { return answered; };
  loop.respond = [&] {
    // With no responder set, the answer stays empty and the request counts as cancelled.
    if (Responder()) answer = Responder()(request);
    answered = true;
  };
  if (RunModalLoop(loop) != ModalOutcome::kDone) {
    // A quit can arrive when the choice has already been made; only an unanswered dialog is still
    // to be closed.
    if (!answered) host.CloseFileDialog(dialog);
    return std::nullopt;
  }
  return answer;
}

// The index of the first byte after the last slash: 3 for "/a/b.txt", 0 for a bare name.
size_t NameOffset(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// Without an extension of its own, a name gets the default one.
std::string WithDefaultExtension(std::string path, const std::string& extension) {
  // The search starts at the name, so a dot in a directory does not count: "/a.d/file" with "txt"
  // becomes "/a.d/file.txt". A name ending in a dot is left as it is.
  if (!extension.empty() && path.find('.', NameOffset(path)) == std::string::npos) path += "." + extension;
  return path;
}

bool IsExistingFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Cuts a Shift-JIS text to at most limit bytes without splitting a
// double-byte character.
std::string CutShiftJis(const std::string& text, size_t limit) {
  size_t end = 0;
  for (size_t i = 0; i < text.size();) {
    size_t length = CharLength(text, i);
    // The whole character must fit. Three double-byte characters cut to 5 bytes give 4, not a
    // stray lead byte.
    if (i + length > limit) break;
    i += length;
    end = i;
  }
  return text.substr(0, end);
}

// The length is tested before anything is written, so a path that does not fit with its NUL leaves
// the record as it was. The offsets are counted in the adopted path, the text the program
// receives, and not in nativePath.
BOOL WriteBack(OPENFILENAME& record, const std::string& nativePath, int filterIndex) {
  std::string path = AdoptNativePath(nativePath);
  if (path.size() + 1 > record.nMaxFile) return FALSE;
  std::memcpy(record.lpstrFile, path.c_str(), path.size() + 1);
  size_t nameOffset = NameOffset(path);
  size_t dot = path.rfind('.');
  record.nFileOffset = static_cast<UINT>(nameOffset);
  // For "/a/b.txt" the name starts at 3 and the extension at 5. Without a dot in the name the
  // offset is that of the closing NUL.
  record.nFileExtension = static_cast<UINT>(dot == std::string::npos || dot < nameOffset ? path.size() : dot + 1);
  record.nFilterIndex = static_cast<DWORD>(filterIndex);
  if (record.lpstrFileTitle && record.nMaxFileTitle > 0) {
    // One byte is kept for the NUL. A long title is cut, whereas a long path makes the call fail.
    std::string title = CutShiftJis(path.substr(nameOffset), record.nMaxFileTitle - 1);
    std::memcpy(record.lpstrFileTitle, title.c_str(), title.size() + 1);
  }
  return TRUE;
}

}  // namespace

void SetOpenFileResponder(OpenFileResponder responder) { Responder() = std::move(responder); }

}  // namespace platform

using namespace platform;

BOOL GetOpenFileName(OPENFILENAME* record) {
  if (!record || !record->lpstrFile || record->nMaxFile == 0) return FALSE;
  OpenFileRequest request = RequestOf(*record);
  std::optional<OpenFileAnswer> answer = Ask(request);
  if (!answer || answer->path.empty()) return FALSE;
  // The default extension is added before the existence test, so the file tested is the one whose
  // name is returned.
  std::string path = WithDefaultExtension(answer->path, request.defaultExtension);
  if (request.mustExist && !IsExistingFile(path)) return FALSE;
  return WriteBack(*record, path, answer->filterIndex);
}
