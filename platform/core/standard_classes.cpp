// The window procedures of the platform's built-in classes, registered the
// first time any class is looked up.
#include "core/standard_classes.h"

#include "core/button_model.h"
#include "core/dialog_model.h"
#include "core/listbox_model.h"
#include "core/window_table.h"

namespace platform {

void RegisterStandardClasses() {
  RegisterStandardClass("LISTBOX", ListBoxProc);
  RegisterStandardClass("BUTTON", ButtonProc);
  RegisterStandardClass(kStaticClassName, StaticProc);
  RegisterStandardClass(kDialogClassName, DialogClassProc);
}

}  // namespace platform
