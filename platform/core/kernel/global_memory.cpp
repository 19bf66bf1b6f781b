// Global memory blocks behind 16-bit handles.
#include <memory>
#include <new>
#include <vector>

#include "win16/kernel.h"

namespace {

// 16 << 20 is 16,777,216 bytes; a request of exactly that size still passes.
constexpr DWORD kLargestBlock = 16u << 20;

struct Block {
  std::unique_ptr<BYTE[]> bytes;
  int locks = 0;
};

// Slot i holds the block with handle i + 1; freed slots are reused.
std::vector<std::unique_ptr<Block>>& Slots() {
  static std::vector<std::unique_ptr<Block>> slots;
  return slots;
}

// A freed slot holds a null pointer, so a stale handle gives nullptr until the slot is filled
// again.
Block* FindBlock(HGLOBAL memory) {
  auto& slots = Slots();
  if (memory == 0 || memory > slots.size()) return nullptr;
  return slots[memory - 1].get();
}

// The lowest free slot is taken first, so a freed handle can come back at once for another block.
// The limit of 0xFFFF slots keeps handles within 16 bits, with 0 left to mean failure.
HGLOBAL StoreBlock(std::unique_ptr<Block> block) {
  auto& slots = Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) {
      slots[i] = std::move(block);
      return static_cast<HGLOBAL>(i + 1);
    }
  }
  if (slots.size() >= 0xFFFF) return 0;
  slots.push_back(std::move(block));
  return static_cast<HGLOBAL>(slots.size());
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, DWORD bytes) {
  if (bytes == 0 || bytes > kLargestBlock) return 0;
  auto block = std::make_unique<Block>();
  block->bytes.reset(new (std::nothrow) BYTE[bytes]());
  if (!block->bytes) return 0;
  return StoreBlock(std::move(block));
}

void* GlobalLock(HGLOBAL memory) {
  Block* block = FindBlock(memory);
  if (!block) return nullptr;
  ++block->locks;
  return block->bytes.get();
}

// TRUE means that locks remain: after two locks the first unlock gives TRUE and the second FALSE.
BOOL GlobalUnlock(HGLOBAL memory) {
  Block* block = FindBlock(memory);
  if (!block || block->locks == 0) return FALSE;
  return --block->locks > 0 ? TRUE : FALSE;
}

// Success gives 0, and an unknown handle comes back unchanged. The lock count is not consulted.
HGLOBAL GlobalFree(HGLOBAL memory) {
  if (!FindBlock(memory)) return memory;
  Slots()[memory - 1].reset();
  return 0;
}
