// Bitmaps: blank ones made to measure, the program's bitmap resources, and
// the BITMAP record.
#include <algorithm>
#include <cstring>

#include "core/gdi/gdi_objects.h"
#include "core/resources/bitmap_resources.h"
#include "core/resources/xpm.h"

using namespace platform;

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (hdc && !FindGdi<DeviceContext>(hdc)) return 0;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return 0;
  return AddGdiObject(Surface(width, height, 0x000000));
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
  if (instance == 0 || !name || IS_INTRESOURCE(name)) return 0;
  const BitmapResource* resource = FindBitmapResource(name);
  if (!resource) return 0;
  std::optional<Surface> image = ParseXpm(resource->xpm, resource->xpmLineCount);
  return image ? AddGdiObject(std::move(*image)) : 0;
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
