// The null host: it shows nothing and measures text without a font.
#include "core/host.h"

namespace platform {
namespace {

constexpr int kHalfWidth = 8;
constexpr int kFullWidth = 16;
constexpr int kLineHeight = 16;

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

Host nullHost;
Host* currentHost = &nullHost;

}  // namespace

TextExtent Host::MeasureText(std::string_view shiftJis) {
  TextExtent extent{0, kLineHeight};
  for (size_t i = 0; i < shiftJis.size(); ++i) {
    bool doubleByte = IsLeadByte(static_cast<unsigned char>(shiftJis[i])) && i + 1 < shiftJis.size();
    extent.width += doubleByte ? kFullWidth : kHalfWidth;
    if (doubleByte) ++i;
  }
  return extent;
}

Host& CurrentHost() { return *currentHost; }

void SetHost(Host* host) { currentHost = host ? host : &nullHost; }

}  // namespace platform
