// cp932_escape IN OUT: copies a C++ source, writing every run of non-ASCII
// (UTF-8) characters as the octal escapes of its code page 932 bytes.
//
// clang reads and emits narrow literals only in UTF-8; the program's own
// code needs them in Shift-JIS, which g++ gives with -fexec-charset=CP932.
// The escaped copy gives clang the same bytes. Three-digit octal escapes
// never run into a following digit, and in comments they do no harm.
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

bool ToCp932(const std::string& utf8, std::string& out) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  std::string bytes(utf8.size() * 2, '\0');
  char* outPointer = bytes.data();
  size_t outLeft = bytes.size();
  bool done = iconv(converter, &in, &inLeft, &outPointer, &outLeft) != static_cast<size_t>(-1);
  iconv_close(converter);
  if (!done) return false;
  for (char* b = bytes.data(); b < outPointer; ++b) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(*b));
    out += escape;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cp932_escape IN OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    std::fprintf(stderr, "cp932_escape: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string out;
  for (size_t i = 0; i < source.size();) {
    if (static_cast<unsigned char>(source[i]) < 0x80) {
      out += source[i++];
      continue;
    }
    size_t end = i;
    while (end < source.size() && static_cast<unsigned char>(source[end]) >= 0x80) ++end;
    if (!ToCp932(source.substr(i, end - i), out)) {
      std::fprintf(stderr, "cp932_escape: %s: text at byte %zu has no code page 932 form\n", argv[1], i);
      return 1;
    }
    i = end;
  }
  std::ofstream(argv[2], std::ios::binary) << out;
  return 0;
}
