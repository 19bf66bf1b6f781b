// The GDI handle table, the stock objects and deleting objects.
#include <deque>
#include <vector>

#include "core/gdi/gdi_objects.h"

namespace platform {
namespace {

// Slot i holds handle i + 1. A deque keeps entries in place while it grows,
// so a call may hold two entries while it adds a third.
struct GdiTable {
  std::deque<GdiEntry> slots;
  std::vector<HGDIOBJ> freeHandles;
  HGDIOBJ stock[SYSTEM_FONT + 1] = {};
  HBITMAP defaultBitmap = 0;
};

// The handle is the slot count after the push, which matches slot i holding handle i + 1. Used
// only while the table is being built, when there are no freed slots.
HGDIOBJ AddStock(GdiTable& table, GdiObject object) {
  table.slots.push_back(GdiEntry{std::move(object), true, 0});
  return static_cast<HGDIOBJ>(table.slots.size());
}

void AddStockObjects(GdiTable& table) {
  const uint32_t greys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  // The stock number itself indexes greys, so the brush numbers must start at 0 and run from light
  // to dark.
  for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i) table.stock[i] = AddStock(table, Brush{false, greys[i]});
  table.stock[NULL_BRUSH] = AddStock(table, Brush{true, 0});
  table.stock[WHITE_PEN] = AddStock(table, Pen{PS_SOLID, 0xFFFFFF});
  table.stock[BLACK_PEN] = AddStock(table, Pen{PS_SOLID, 0x000000});
  table.stock[NULL_PEN] = AddStock(table, Pen{PS_NULL, 0x000000});
  table.stock[SYSTEM_FONT] = AddStock(table, Font{});
  table.defaultBitmap = AddStock(table, Surface(1, 1, 0x000000));
}

// Built on the first call, so the stock objects take the lowest handles. AddStockObjects gets the
// table as an argument because calling Table() during its own initialisation would re-enter it.
GdiTable& Table() {
  static GdiTable table = [] {
    GdiTable made;
    AddStockObjects(made);
    return made;
  }();
  return table;
}

}  // namespace

HGDIOBJ AddGdiObject(GdiObject object) {
  GdiTable& table = Table();
  // The handle freed last is reused first, so an old handle value may later name a different
  // object, even one of another kind.
  if (!table.freeHandles.empty()) {
    HGDIOBJ handle = table.freeHandles.back();
    table.freeHandles.pop_back();
    table.slots[handle - 1] = GdiEntry{std::move(object), false, 0};
    return handle;
  }
  // Handles stop at 0xFFFF, so they fit in 16 bits.
  if (table.slots.size() >= 0xFFFF) return 0;
  table.slots.push_back(GdiEntry{std::move(object), false, 0});
  return static_cast<HGDIOBJ>(table.slots.size());
}

// A freed slot holds monostate and counts as not found, as do 0 and numbers past the end.
GdiEntry* FindGdiEntry(HGDIOBJ handle) {
  GdiTable& table = Table();
  if (handle == 0 || handle > table.slots.size()) return nullptr;
  GdiEntry& entry = table.slots[handle - 1];
  return std::holds_alternative<std::monostate>(entry.object) ? nullptr : &entry;
}

// The handle must be live: freeing it twice would list it twice and give two objects the same
// number. Pointers to the old object are invalid afterwards.
void RemoveGdiObject(HGDIOBJ handle) {
  GdiTable& table = Table();
  table.slots[handle - 1] = GdiEntry{};
  table.freeHandles.push_back(handle);
}

HBITMAP DefaultBitmap() { return Table().defaultBitmap; }

}  // namespace platform

using namespace platform;

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index > SYSTEM_FONT) return 0;
  return Table().stock[index];
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiEntry* entry = FindGdiEntry(object);
  if (!entry || std::holds_alternative<DeviceContext>(entry->object)) return FALSE;
  // Deleting a stock object reports success but keeps it.
  if (entry->stock) return TRUE;
  // An object still selected in some context stays until it is selected out or that context is
  // removed.
  if (entry->selections > 0) return FALSE;
  RemoveGdiObject(object);
  return TRUE;
}
