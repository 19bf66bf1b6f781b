// The 16-bit Windows interface as this program uses it, provided by the
// platform layer. Code above the layer includes this header only.
#pragma once

#include "win16/accessibility.h"
#include "win16/button.h"
#include "win16/commdlg.h"
#include "win16/dialogs.h"
#include "win16/exec.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/listbox.h"
#include "win16/menu.h"
#include "win16/message_box.h"
#include "win16/native_text.h"
#include "win16/resources.h"
#include "win16/shell.h"
#include "win16/system.h"
#include "win16/text.h"
#include "win16/types.h"
#include "win16/window.h"
