// Window classes: RegisterClass, the built-in classes and LoadCursor.
#include "core/windows/window_classes.h"

#include <map>

#include "core/controls/standard_classes.h"

namespace platform {
namespace {

struct ClassRegistry {
  std::map<std::string, WindowClassRecord> byName;
  bool standardRegistered = false;
};

ClassRegistry& Classes() {
  static ClassRegistry registry;
  if (!registry.standardRegistered) {
    // Set before the call, because RegisterStandardClass itself goes through Classes: with the
    // flag still false, that would start the registration again without end.
    registry.standardRegistered = true;
    RegisterStandardClasses();
  }
  return registry;
}

}  // namespace

const WindowClassRecord* FindClassRecord(const char* name) {
  if (!name) return nullptr;
  auto& byName = Classes().byName;
  auto found = byName.find(name);
  // Windows keep this pointer for their whole life. It stays valid because a std::map does not
  // move its elements on insertion and no class is ever taken out.
  return found == byName.end() ? nullptr : &found->second;
}

void RegisterStandardClass(const char* name, WNDPROC proc) {
  WindowClassRecord record;
  record.name = name;
  record.proc = proc;
  record.isStandard = true;
  Classes().byName[name] = record;
}

}  // namespace platform

using namespace platform;

ATOM RegisterClass(const WNDCLASS* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
  auto& byName = Classes().byName;
  // A name already taken is refused, built-in ones included, so the record that existing windows
  // point to is not overwritten.
  if (byName.count(windowClass->lpszClassName)) return 0;
  WindowClassRecord record;
  record.name = windowClass->lpszClassName;
  record.proc = windowClass->lpfnWndProc;
  record.style = windowClass->style;
  record.instance = windowClass->hInstance;
  record.icon = windowClass->hIcon;
  record.cursor = windowClass->hCursor;
  record.background = windowClass->hbrBackground;
  byName[record.name] = record;
  // The atom is the number of classes after the insertion: with 4 known before, the new one gets
  // 5.
  return static_cast<ATOM>(byName.size());
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  constexpr HCURSOR kArrow = 1;
  return instance == 0 && name == IDC_ARROW ? kArrow : 0;
}
