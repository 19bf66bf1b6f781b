// The tests outside the platform layer include this path; the header
// itself is core/windows/window_table.h.
#pragma once

#include "core/windows/window_table.h"
