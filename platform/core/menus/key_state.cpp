// The table of keys held, read by GetKeyState.
#include "core/menus/key_state.h"

#include <array>

#include "win16/menu.h"

namespace platform {
namespace {

std::array<bool, 256>& KeysDown() {
  static std::array<bool, 256> keys{};
  return keys;
}

}  // namespace

void SetKeyDown(int virtualKey, bool down) {
  if (virtualKey >= 0 && virtualKey < 256) KeysDown()[virtualKey] = down;
}

}  // namespace platform

int16_t GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= 256) return 0;
  return platform::KeysDown()[virtualKey] ? static_cast<int16_t>(0x8000) : 0;
}
