/*
 * Decodes an XPM image in one pass over its strings: the header first, then the colour lines into
 * a palette indexed by the pixel character, then the rows, looked up in that palette. The small
 * readers report a mismatch by returning false, and ParseXpm turns it into nullopt, so a
 * half-decoded picture never gets out. The caller's opaque vector is written only after the last
 * row has passed.
 */
#include "core/resources/xpm.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

// A decimal number from 1 to limit, then the given separator or the end.
bool ReadNumber(const char*& text, int limit, int* value) {
  if (*text < '1' || *text > '9') return false;
  long number = 0;
  while (*text >= '0' && *text <= '9') {
    number = number * 10 + (*text++ - '0');
    // Checked after each digit, so number cannot overflow however long the run is: with limit 256,
    // "2570" already fails at 257.
    if (number > limit) return false;
  }
  *value = static_cast<int>(number);
  return true;
}

bool ReadHeader(const char* text, int* width, int* height, int* colours) {
  int charsPerPixel = 0;
  if (!ReadNumber(text, kXpmMaxSide, width) || *text++ != ' ') return false;
  if (!ReadNumber(text, kXpmMaxSide, height) || *text++ != ' ') return false;
  if (!ReadNumber(text, 256, colours) || *text++ != ' ') return false;
  return ReadNumber(text, 1, &charsPerPixel) && *text == '\0';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A #RRGGBB value has a zero top byte, so this mark cannot equal a real colour, black included.
constexpr uint32_t kTransparent = 0xFF000000;

// "<char> c #RRGGBB", exactly; "<char> c None" too where it is allowed.
bool ReadColour(const char* text, bool allowNone, unsigned char* key, uint32_t* pixel) {
  if (allowNone && text[0] != '\0' && std::strcmp(text + 1, " c None") == 0) {
    *key = static_cast<unsigned char>(text[0]);
    *pixel = kTransparent;
    return true;
  }
  if (std::strlen(text) != 11 || std::strncmp(text + 1, " c #", 4) != 0) return false;
  uint32_t value = 0;
  for (int i = 5; i < 11; ++i) {
    int digit = HexValue(text[i]);
    if (digit < 0) return false;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  *key = static_cast<unsigned char>(text[0]);
  *pixel = value;
  return true;
}

}  // namespace

std::optional<Surface> ParseXpm(const char* const* lines, int lineCount, std::vector<bool>* opaque) {
  int width = 0, height = 0, colours = 0;
  if (!lines || lineCount < 1 || !lines[0] || !ReadHeader(lines[0], &width, &height, &colours)) return std::nullopt;
  // Later indexing into lines relies on this exact count: 2 colours and 3 rows need 6 strings.
  if (lineCount != 1 + colours + height) return std::nullopt;
  std::array<bool, 256> known{};
  std::array<uint32_t, 256> palette{};
  for (int i = 0; i < colours; ++i) {
    unsigned char key = 0;
    uint32_t pixel = 0;
    // A key defined twice is refused, as its pixels would be ambiguous.
    if (!lines[1 + i] || !ReadColour(lines[1 + i], opaque != nullptr, &key, &pixel) || known[key]) return std::nullopt;
    known[key] = true;
    palette[key] = pixel;
  }
  Surface image(width, height);
  std::vector<bool> shown(static_cast<size_t>(width) * height, true);
  for (int y = 0; y < height; ++y) {
    const char* row = lines[1 + colours + y];
    if (!row || std::strlen(row) != static_cast<size_t>(width)) return std::nullopt;
    for (int x = 0; x < width; ++x) {
      // Unsigned, because a character above 127 could otherwise become a negative index.
      const auto key = static_cast<unsigned char>(row[x]);
      if (!known[key]) return std::nullopt;
      const bool transparent = palette[key] == kTransparent;
      image.At(x, y) = transparent ? 0 : palette[key];
      shown[static_cast<size_t>(y) * width + x] = !transparent;
    }
  }
  if (opaque) *opaque = std::move(shown);
  return image;
}

}  // namespace platform
