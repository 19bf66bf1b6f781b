// The tests outside the platform layer include this path; the header
// itself is core/menus/menu_model.h.
#pragma once

#include "core/menus/menu_model.h"
