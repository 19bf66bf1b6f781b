// The tests outside the platform layer include this path; the header
// itself is core/resources/icons.h.
#pragma once

#include "core/resources/icons.h"
