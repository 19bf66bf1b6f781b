// The null host: it shows nothing and measures text without a font.
#include "core/host.h"

#include "core/kernel/shift_jis.h"

namespace platform {
namespace {

constexpr int kHalfWidth = 8;
constexpr int kFullWidth = 16;
constexpr int kLineHeight = 16;

Host nullHost;
Host* currentHost = &nullHost;

}  // namespace

TextExtent Host::MeasureText(std::string_view shiftJis) {
  TextExtent extent{0, kLineHeight};
  for (size_t i = 0; i < shiftJis.size(); i += CharLength(shiftJis, i))
    extent.width += CharLength(shiftJis, i) == 2 ? kFullWidth : kHalfWidth;
  return extent;
}

Host& CurrentHost() { return *currentHost; }

void SetHost(Host* host) { currentHost = host ? host : &nullHost; }

}  // namespace platform
