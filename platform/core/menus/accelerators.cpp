// Accelerator tables: registered by name, loaded as handles, and the
// translation of key messages into commands.
#include <strings.h>

#include <vector>

#include "win16/menu.h"
#include "win16/window.h"

namespace {

struct AcceleratorTable {
  const char* name;
  std::vector<ACCEL> entries;  // up to the entry with the end flag
};

// Handle h is entry h - 1. A table stays loaded for the program's life, so
// loading it again gives the same handle, as a resource does.
std::vector<AcceleratorTable>& Tables() {
  static std::vector<AcceleratorTable> tables;
  return tables;
}

const AcceleratorTable* FindTable(HACCEL table) {
  auto& tables = Tables();
  return table >= 1 && table <= tables.size() ? &tables[table - 1] : nullptr;
}

// Alt is down by the key state or, for a system key, by the message's
// context bit.
BYTE ModifiersHeld(const MSG& msg) {
  BYTE held = 0;
  if (GetKeyState(VK_SHIFT) < 0) held |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0) held |= FCONTROL;
  const bool altContext = msg.message == WM_SYSKEYDOWN && (static_cast<DWORD>(msg.lParam) & 0x20000000u);
  if (GetKeyState(VK_MENU) < 0 || altContext) held |= FALT;
  return held;
}

}  // namespace

void RegisterAcceleratorTable(const char* name, const ACCEL* entries, int count) {
  if (!name || !entries || count <= 0) return;
  AcceleratorTable table{name, {}};
  for (int i = 0; i < count; ++i) {
    table.entries.push_back(entries[i]);
    if (entries[i].fVirt & FEND_ACCEL) break;
  }
  for (AcceleratorTable& known : Tables())
    if (strcasecmp(known.name, name) == 0) {
      known = std::move(table);
      return;
    }
  if (Tables().size() < 0xFFFF) Tables().push_back(std::move(table));
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
  if (instance == 0 || !name || IS_INTRESOURCE(name)) return 0;
  auto& tables = Tables();
  for (size_t i = 0; i < tables.size(); ++i)
    if (strcasecmp(tables[i].name, name) == 0) return static_cast<HACCEL>(i + 1);
  return 0;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  const AcceleratorTable* accelerators = FindTable(table);
  if (!accelerators || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return 0;
  constexpr BYTE kModifiers = FSHIFT | FCONTROL | FALT;
  const BYTE held = ModifiersHeld(*msg);
  for (const ACCEL& entry : accelerators->entries) {
    if (!(entry.fVirt & FVIRTKEY) || entry.key != msg->wParam || (entry.fVirt & kModifiers) != held) continue;
    SendMessage(hwnd, WM_COMMAND, entry.cmd, MAKELONG(0, 1));
    return 1;
  }
  return 0;
}
