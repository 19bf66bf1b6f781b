/*
 * Each thread keeps its own list of open converters, searched by character-set pair and extended
 * when a pair is first asked for. A pair that iconv cannot open is kept too, so it is not tried
 * again.
 */
#include "core/kernel/text_converter.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

struct OpenConverter {
  std::string to;
  std::string from;
  iconv_t descriptor;
  OpenConverter(const char* toSet, const char* fromSet)
      : to(toSet), from(fromSet), descriptor(iconv_open(toSet, fromSet)) {}
  ~OpenConverter() {
    if (descriptor != reinterpret_cast<iconv_t>(-1)) iconv_close(descriptor);
  }
  // A copy would close the same descriptor twice.
  OpenConverter(const OpenConverter&) = delete;
  OpenConverter& operator=(const OpenConverter&) = delete;
  OpenConverter(OpenConverter&&) = delete;
  OpenConverter& operator=(OpenConverter&&) = delete;
};

}  // namespace

iconv_t SharedConverter(const char* to, const char* from) {
  thread_local std::vector<std::unique_ptr<OpenConverter>> open;
  for (const auto& converter : open)
    if (converter->to == to && converter->from == from) {
      // An earlier conversion may have stopped midway. The list keeps ownership, so callers must
      // not close the descriptor.
      if (converter->descriptor != reinterpret_cast<iconv_t>(-1))
        iconv(converter->descriptor, nullptr, nullptr, nullptr, nullptr);
      return converter->descriptor;
    }
  open.push_back(std::make_unique<OpenConverter>(to, from));
  return open.back()->descriptor;
}

}  // namespace platform
