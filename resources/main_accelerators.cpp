/*
 * Binds keys to the commands of resource_ids.h and registers the table under its name. Several
 * keys may share one command: B, Alt+B and Escape all send kCommandThisMonth.
 */
#include "resources/main_accelerators.h"

namespace kavo {
namespace {

// No entry highlights a menu item when it fires.
constexpr BYTE kKey = FVIRTKEY | FNOINVERT;

}  // namespace

// Modifiers are part of the match, so a letter needs a second entry with FALT. Plain Up and Down
// have no entry and stay with the focused window. FEND_ACCEL belongs on the last entry only, and
// kMainAcceleratorCount must change with the table.
const ACCEL kMainAccelerators[kMainAcceleratorCount] = {
    {kKey, 'B', kCommandThisMonth},
    {kKey | FALT, 'B', kCommandThisMonth},
    {kKey, 'C', kCommandPreviousYear},
    {kKey | FALT, 'C', kCommandPreviousYear},
    {kKey, 'M', kCommandNextYear},
    {kKey | FALT, 'M', kCommandNextYear},
    {kKey, 'N', kCommandNextMonth},
    {kKey | FALT, 'N', kCommandNextMonth},
    {kKey, 'V', kCommandPreviousMonth},
    {kKey | FALT, 'V', kCommandPreviousMonth},
    {kKey | FSHIFT, VK_DOWN, kCommandFocusDown},
    {kKey, VK_ESCAPE, kCommandThisMonth},
    {kKey, VK_LEFT, kCommandPreviousMonth},
    {kKey | FSHIFT, VK_LEFT, kCommandPreviousYear},
    {kKey, VK_RIGHT, kCommandNextMonth},
    {kKey | FSHIFT, VK_RIGHT, kCommandNextYear},
    {kKey, VK_TAB, kCommandFocusDown},
    {kKey | FSHIFT, VK_TAB, kCommandFocusUp},
    {kKey | FSHIFT | FEND_ACCEL, VK_UP, kCommandFocusUp},
};

void RegisterMainAccelerators() {
  RegisterAcceleratorTable(kMainAcceleratorsName, kMainAccelerators, kMainAcceleratorCount);
}

}  // namespace kavo
