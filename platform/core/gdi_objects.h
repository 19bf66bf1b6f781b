// The tests outside the platform layer include this path; the header
// itself is core/gdi/gdi_objects.h.
#pragma once

#include "core/gdi/gdi_objects.h"
