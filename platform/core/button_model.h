// The tests outside the platform layer include this path; the header
// itself is core/controls/button_model.h.
#pragma once

#include "core/controls/button_model.h"
