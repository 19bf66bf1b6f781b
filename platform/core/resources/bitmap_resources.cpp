/*
 * Keeps pointers to the registered entries in order of registration and searches them by name. The
 * entries are not copied, so a table must outlive its use here; those without a name are left out.
 */
#include "core/resources/bitmap_resources.h"

#include <strings.h>

#include <vector>

namespace platform {
namespace {

std::vector<const BitmapResource*>& Registered() {
  static std::vector<const BitmapResource*> entries;
  return entries;
}

}  // namespace

const BitmapResource* FindBitmapResource(const char* name) {
  auto& entries = Registered();
  // Newest first, so that a later registration wins.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (strcasecmp((*it)->name, name) == 0) return *it;
  return nullptr;
}

}  // namespace platform

void RegisterBitmapResources(const BitmapResource* table, int count) {
  for (int i = 0; table && i < count; ++i)
    if (table[i].name) platform::Registered().push_back(&table[i]);
}
