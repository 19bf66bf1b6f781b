/*
 * Selects the bitmap into a temporary memory context, copies its full extent to the target, then
 * restores and deletes that context.
 */
#include "panels/blit_bitmap.h"

namespace kavo {

void BlitBitmap(HDC target, HBITMAP bitmap, int16_t x, int16_t y, DWORD rop) {
  HDC memory = CreateCompatibleDC(target);
  HGDIOBJ kept = SelectObject(memory, bitmap);
  SetMapMode(memory, GetMapMode(target));
  BITMAP size{};
  GetObject(bitmap, sizeof size, &size);
  BitBlt(target, x, y, size.bmWidth, size.bmHeight, memory, 0, 0, rop);
  // Deselecting frees the bitmap for its owner.
  SelectObject(memory, kept);
  DeleteDC(memory);
}

}  // namespace kavo
