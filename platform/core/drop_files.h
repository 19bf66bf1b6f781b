// The tests outside the platform layer include this path; the header
// itself is core/shell/drop_files.h.
#pragma once

#include "core/shell/drop_files.h"
