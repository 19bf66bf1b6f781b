// The window procedures of the platform's built-in classes, registered the
// first time any class is looked up.
#include "core/controls/standard_classes.h"

#include "core/controls/button_model.h"
#include "core/controls/listbox_model.h"
#include "core/dialogs/dialog_model.h"
#include "core/windows/window_classes.h"

namespace platform {

void RegisterStandardClasses() {
  RegisterStandardClass("LISTBOX", ListBoxProc);
  RegisterStandardClass("BUTTON", ButtonProc);
  RegisterStandardClass(kStaticClassName, StaticProc);
  RegisterStandardClass(kDialogClassName, DialogClassProc);
}

}  // namespace platform
