// Bitmaps: blank ones made to measure, the program's bitmap resources, and
// the BITMAP record.
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "core/gdi/gdi_objects.h"
#include "core/resources/bitmap_resources.h"
#include "core/resources/xpm.h"

using namespace platform;

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (hdc && !FindGdi<DeviceContext>(hdc)) return 0;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return 0;
  return AddGdiObject(Surface(width, height, 0x000000));
}

namespace {

// A resource's picture, decoded on its first load. Its lines are compared
// too, since a table of resources may be registered again at the same place.
struct DecodedBitmap {
  std::vector<const char*> lines;
  std::optional<Surface> image;
};

const std::optional<Surface>& DecodedImage(const BitmapResource& resource) {
  static std::map<const BitmapResource*, DecodedBitmap> decoded;
  std::vector<const char*> lines;
  if (resource.xpm) lines.assign(resource.xpm, resource.xpm + std::max(resource.xpmLineCount, 0));
  DecodedBitmap& entry = decoded[&resource];
  if (entry.lines != lines || lines.empty()) {
    entry.image = ParseXpm(resource.xpm, resource.xpmLineCount);
    entry.lines = std::move(lines);
  }
  return entry.image;
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
  if (instance == 0 || !name || IS_INTRESOURCE(name)) return 0;
  const BitmapResource* resource = FindBitmapResource(name);
  if (!resource) return 0;
  const std::optional<Surface>& image = DecodedImage(*resource);
  return image ? AddGdiObject(Surface(*image)) : 0;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
  const Surface* bitmap = FindGdi<Surface>(object);
  if (!bitmap || !buffer || size <= 0) return 0;
  BITMAP record{};
  record.bmWidth = static_cast<int16_t>(bitmap->width);
  record.bmHeight = static_cast<int16_t>(bitmap->height);
  record.bmWidthBytes = static_cast<int16_t>(bitmap->width * 4);
  record.bmPlanes = 1;
  record.bmBitsPixel = 32;
  const int written = std::min<int>(size, sizeof record);
  std::memcpy(buffer, &record, static_cast<size_t>(written));
  return written;
}
