// Shift-JIS and UTF-8 through glibc's iconv, and the adopted native paths.
#include "win16/native_text.h"

#include <cerrno>

#include <map>

#include "core/kernel/text_converter.h"

namespace platform {
namespace {

// Converts with iconv; at a sequence that does not convert, appends
// replacement and goes on one byte later.
std::string Convert(const char* to, const char* from, std::string_view text, std::string_view replacement) {
  std::string out;
  iconv_t converter = SharedConverter(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return out;
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char chunk[256];
  while (inLeft > 0) {
    char* outPointer = chunk;
    size_t outLeft = sizeof chunk;
    size_t result = iconv(converter, &in, &inLeft, &outPointer, &outLeft);
    out.append(chunk, outPointer);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      out += replacement;
      // A UTF-8 character that does not convert is skipped whole.
      size_t skip = 1;
      if (std::string_view(from) == "UTF-8")
        while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      inLeft -= skip;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::map<std::string, std::string>& AdoptedPaths() {
  static std::map<std::string, std::string> paths;
  return paths;
}

}  // namespace

std::string ShiftJisToUtf8(std::string_view shiftJis) { return Convert("UTF-8", "CP932", shiftJis, "\xEF\xBF\xBD"); }

std::string Utf8ToShiftJis(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, "?"); }

std::string ValidUtf8(std::string_view text) { return Convert("UTF-8", "UTF-8", text, "\xEF\xBF\xBD"); }

std::string AdoptNativePath(const std::string& nativePath) { return AdoptNativePathCut(nativePath, std::string::npos); }

std::string AdoptNativePathCut(const std::string& nativePath, size_t limit) {
  std::string shiftJis = Utf8ToShiftJis(nativePath).substr(0, limit);
  AdoptedPaths()[shiftJis] = nativePath;
  return shiftJis;
}

std::string NativePathOf(const std::string& shiftJisPath) {
  auto found = AdoptedPaths().find(shiftJisPath);
  return found == AdoptedPaths().end() ? shiftJisPath : found->second;
}

}  // namespace platform
