// The tests outside the platform layer include this path; the header
// itself is core/dialogs/dialog_model.h.
#pragma once

#include "core/dialogs/dialog_model.h"
