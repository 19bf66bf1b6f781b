// The accelerator table "KAVO_MAIN_ACCEL": the month navigation keys (B,
// C, M, N, V with or without Alt, Escape and the arrows) and the keys that
// move the focus between the name lists (Tab and Shift with the arrows).
#pragma once

#include "win16.h"

namespace kavo {

inline constexpr const char* kMainAcceleratorsName = "KAVO_MAIN_ACCEL";
inline constexpr int kMainAcceleratorCount = 19;
extern const ACCEL kMainAccelerators[kMainAcceleratorCount];

void RegisterMainAccelerators();

}  // namespace kavo
