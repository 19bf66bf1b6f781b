// The common open-file dialog.
//
// GetOpenFileName shows the desktop's file dialog with the record's title,
// its filter pairs and the proposal in its file buffer, and runs a modal
// loop of the layer meanwhile (posted messages and paints go on, no
// accelerator table applies). Filter patterns match names whatever their
// case: "*.bir" shows KAVO.BIR too.
// A chosen name without an extension gets the default one; with
// OFN_FILEMUSTEXIST only an existing file can be chosen. The chosen path
// is written back in its Shift-JIS form, adopted (see native_text.h) so
// that a path with characters Shift-JIS lacks still opens; so are
// nFileOffset, nFileExtension, nFilterIndex and the file title. The result
// is 0, with the record unchanged, when the user cancels, when the path
// does not fit the file buffer, and when the record has no file buffer.
//
// Under the null host nobody can choose: once the dialog's loop has nothing
// left to handle, the responder answers. Tests set their own; the default
// cancels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

inline constexpr DWORD OFN_HIDEREADONLY = 0x0004;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

// The record field for field. Its pointers are 64 bits wide, so it is
// larger than the 72 bytes that callers set in lStructSize; the layer does
// not check that size.
struct OPENFILENAME {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;  // description and pattern pairs, each NUL-ended, then an empty string
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;  // from 1
  LPSTR lpstrFile;     // in: the proposal; out: the chosen path
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;  // out: the chosen file's name
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;  // none: the current directory
  LPCSTR lpstrTitle;       // none: the dialog's own title
  DWORD Flags;
  UINT nFileOffset;
  UINT nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  UINT (*lpfnHook)(HWND, UINT, WPARAM, LPARAM);
  LPCSTR lpTemplateName;
};

BOOL GetOpenFileName(OPENFILENAME* record);

namespace platform {

struct FileFilter {
  std::string description;            // UTF-8
  std::vector<std::string> patterns;  // as given, split at ";"
};

// What the host's file dialog shows, every text in UTF-8 and every path
// native.
struct OpenFileRequest {
  HWND owner = 0;
  std::string title;
  std::vector<FileFilter> filters;
  int filterIndex = 1;  // from 1
  std::string proposal;
  std::string initialDirectory;
  std::string defaultExtension;
  bool mustExist = false;
};

struct OpenFileAnswer {
  std::string path;  // native
  int filterIndex = 1;
};

// The description and pattern pairs of a filter text, up to the empty
// string that ends it.
std::vector<FileFilter> ParseFileFilter(const char* filter);
// A pattern that matches the same names in any case: "*.bir" gives
// "*.[bB][iI][rR]".
std::string CaseInsensitivePattern(const std::string& pattern);

using OpenFileResponder = std::function<std::optional<OpenFileAnswer>(const OpenFileRequest&)>;
// Replaces the null host's responder; an empty one restores the default.
void SetOpenFileResponder(OpenFileResponder responder);

}  // namespace platform
