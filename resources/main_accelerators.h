// The accelerator table kMainAcceleratorsName: the month navigation keys (B,
// C, M, N, V with or without Alt, Escape and the arrows) and the keys that
// move the focus between the name lists (Tab and Shift with the arrows).
#pragma once

#include "resources/resource_ids.h"
#include "win16.h"

namespace kavo {

inline constexpr int kMainAcceleratorCount = 19;
extern const ACCEL kMainAccelerators[kMainAcceleratorCount];

void RegisterMainAccelerators();

}  // namespace kavo
