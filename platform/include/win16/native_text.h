// Beyond the 16-bit interface: where the system's Shift-JIS texts meet the
// native UTF-8 world, for the host and the companion tool.
//
// Conversion never fails hard: a byte sequence that is not Shift-JIS (a
// title cut after a lead byte) gives U+FFFD, and a character that code page
// 932 lacks gives '?'. A native path is handed to the system in its
// Shift-JIS form; AdoptNativePath remembers the pair, so that _lopen of that
// form opens the native file even when the conversion lost characters. The
// latest adoption of a form wins.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string ShiftJisToUtf8(std::string_view shiftJis);
std::string Utf8ToShiftJis(std::string_view utf8);
// A native text (a file name may hold any bytes) with every sequence that
// is not UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
std::string AdoptNativePath(const std::string& nativePath);
// The same for a buffer that keeps only the first limit bytes: the
// Shift-JIS form cut there stands for the whole native path.
std::string AdoptNativePathCut(const std::string& nativePath, size_t limit);
// The native path that a Shift-JIS path stands for: the adopted one, or
// else the bytes unchanged.
std::string NativePathOf(const std::string& shiftJisPath);

}  // namespace platform
