#include <cstddef>
#include <map>
#include <vector>

#include "win16/types.h"

namespace {

// Tokens are slot numbers plus one, so that a null pointer stays 0. The
// slots form a ring: a pointer is only used for the length of one message,
// and far fewer than kSlotCount messages are ever nested.
constexpr size_t kSlotCount = 65536;

struct FarPointerTable {
  std::vector<void*> slots;
  std::map<void*, LPARAM> tokens;
  size_t next = 0;
};

FarPointerTable& Table() {
  static FarPointerTable table;
  return table;
}

}  // namespace

LPARAM FarPointer(const void* pointer) {
  if (!pointer) return 0;
  auto& table = Table();
  void* key = const_cast<void*>(pointer);
  auto found = table.tokens.find(key);
  if (found != table.tokens.end()) return found->second;
  size_t slot;
  if (table.slots.size() < kSlotCount) {
    slot = table.slots.size();
    table.slots.push_back(key);
  } else {
    slot = table.next;
    table.next = (table.next + 1) % kSlotCount;
    table.tokens.erase(table.slots[slot]);
    table.slots[slot] = key;
  }
  LPARAM token = static_cast<LPARAM>(slot + 1);
  table.tokens[key] = token;
  return token;
}

void* FromFarPointer(LPARAM token) {
  auto& table = Table();
  if (token <= 0 || static_cast<size_t>(token) > table.slots.size()) return nullptr;
  return table.slots[static_cast<size_t>(token) - 1];
}
