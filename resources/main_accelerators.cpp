#include "resources/main_accelerators.h"

namespace kavo {
namespace {

// No entry highlights a menu item when it fires.
constexpr BYTE kKey = FVIRTKEY | FNOINVERT;

}  // namespace

const ACCEL kMainAccelerators[kMainAcceleratorCount] = {
    {kKey, 'B', 211},
    {kKey | FALT, 'B', 211},
    {kKey, 'C', 213},
    {kKey | FALT, 'C', 213},
    {kKey, 'M', 215},
    {kKey | FALT, 'M', 215},
    {kKey, 'N', 214},
    {kKey | FALT, 'N', 214},
    {kKey, 'V', 212},
    {kKey | FALT, 'V', 212},
    {kKey | FSHIFT, VK_DOWN, 216},
    {kKey, VK_ESCAPE, 211},
    {kKey, VK_LEFT, 212},
    {kKey | FSHIFT, VK_LEFT, 213},
    {kKey, VK_RIGHT, 214},
    {kKey | FSHIFT, VK_RIGHT, 215},
    {kKey, VK_TAB, 216},
    {kKey | FSHIFT, VK_TAB, 217},
    {kKey | FSHIFT | FEND_ACCEL, VK_UP, 217},
};

void RegisterMainAccelerators() {
  RegisterAcceleratorTable(kMainAcceleratorsName, kMainAccelerators, kMainAcceleratorCount);
}

}  // namespace kavo
