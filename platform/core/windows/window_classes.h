// The registered window classes: those of the program (RegisterClass) and
// the platform's built-in ones, found by name. Only the platform layer
// includes this header.
#pragma once

#include <string>

#include "win16/window.h"

namespace platform {

struct WindowClassRecord {
  std::string name;
  WNDPROC proc = nullptr;
  UINT style = 0;
  HINSTANCE instance = 0;
  HICON icon = 0;
  HCURSOR cursor = 0;
  HBRUSH background = 0;
  bool isStandard = false;  // LISTBOX, BUTTON: shown by native widgets
};

// nullptr for a name that no class has. The built-in classes are
// registered at the first lookup.
const WindowClassRecord* FindClassRecord(const char* name);

// Standard controls register their window procedure here.
void RegisterStandardClass(const char* name, WNDPROC proc);

}  // namespace platform
