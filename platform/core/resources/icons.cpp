// Icon resources: registered by name, decoded once on their first load.
#include "core/resources/icons.h"

#include <strings.h>

#include <string>
#include <vector>

#include "core/resources/xpm.h"
#include "win16/resources.h"

namespace platform {
namespace {

// Entries are only ever added to loaded, so a handle keeps its icon.
struct IconTable {
  std::vector<const IconResource*> registered;
  std::vector<std::pair<const IconResource*, Icon>> loaded;  // handle h is entry h - 1
};

IconTable& Icons() {
  static IconTable table;
  return table;
}

// Numbers are written "#104", as resource names have it.
std::string ResourceName(LPCSTR name) {
  // A numeric name is a number carried in the pointer and must not be read as text.
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  return name;
}

const IconResource* FindIconResource(const std::string& name) {
  auto& registered = Icons().registered;
  // Newest first, so that a later registration wins.
  for (auto it = registered.rbegin(); it != registered.rend(); ++it)
    if (strcasecmp((*it)->name, name.c_str()) == 0) return *it;
  return nullptr;
}

}  // namespace

// The pointer leads into a vector that grows when LoadIcon decodes another icon, so look it up
// again after a load.
const Icon* FindIcon(HICON icon) {
  auto& loaded = Icons().loaded;
  return icon >= 1 && icon <= loaded.size() ? &loaded[icon - 1].second : nullptr;
}

}  // namespace platform

using namespace platform;

void RegisterIconResources(const IconResource* table, int count) {
  for (int i = 0; table && i < count; ++i)
    if (table[i].name) Icons().registered.push_back(&table[i]);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  if (instance == 0 || !name) return 0;
  const IconResource* resource = FindIconResource(ResourceName(name));
  if (!resource) return 0;
  auto& loaded = Icons().loaded;
  // Compares the registered entry, not the name: after a later registration of the same name,
  // LoadIcon gives a new handle, while the old handle keeps its old image.
  for (size_t i = 0; i < loaded.size(); ++i)
    if (loaded[i].first == resource) return static_cast<HICON>(i + 1);
  Icon icon;
  std::optional<Surface> image = ParseXpm(resource->xpm, resource->xpmLineCount, &icon.opaque);
  // A failed decode is not remembered, so the next load tries again. The limit keeps handles at or
  // below 0xFFFF.
  if (!image || loaded.size() >= 0xFFFF) return 0;
  icon.image = std::move(*image);
  loaded.emplace_back(resource, std::move(icon));
  return static_cast<HICON>(loaded.size());
}
