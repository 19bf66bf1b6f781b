// The registered dialog templates, found by resource number.
#include <cstdlib>
#include <map>

#include "core/dialogs/dialog_model.h"

namespace platform {
namespace {

// Holds pointers only, so a registered template must stay alive. As a local static, the map exists
// as soon as the first registration needs it, even during static initialisation.
std::map<WORD, const DialogTemplate*>& Templates() {
  static std::map<WORD, const DialogTemplate*> templates;
  return templates;
}

// A resource number given as MAKEINTRESOURCE(n) or as the text "#n".
bool ResourceNumber(LPCSTR name, WORD* number) {
  // Tested first, because such a name is a number and must not be read as text. A null name ends
  // here too, as number 0, and is refused.
  if (IS_INTRESOURCE(name)) {
    *number = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    return *number != 0;
  }
  // strtoul would accept a blank or a sign, so "# 5" and "#-5" are turned away beforehand.
  if (name[0] != '#' || name[1] < '0' || name[1] > '9') return false;
  char* end = nullptr;
  unsigned long value = std::strtoul(name + 1, &end, 10);
  // "#12x", "#0" and "#65536" fail; "#65535" is the highest number.
  if (*end != '\0' || value == 0 || value > 0xFFFF) return false;
  *number = static_cast<WORD>(value);
  return true;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(LPCSTR name) {
  WORD number = 0;
  if (!ResourceNumber(name, &number)) return nullptr;
  auto found = Templates().find(number);
  return found == Templates().end() ? nullptr : found->second;
}

}  // namespace platform

using namespace platform;

void RegisterDialogTemplate(WORD resourceId, const DialogTemplate* dialogTemplate) {
  // Registering a number again replaces its template.
  if (resourceId != 0 && dialogTemplate) Templates()[resourceId] = dialogTemplate;
}
