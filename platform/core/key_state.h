// The tests outside the platform layer include this path; the header
// itself is core/menus/key_state.h.
#pragma once

#include "core/menus/key_state.h"
