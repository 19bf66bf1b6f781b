/*
 * Gathers the registration of every resource kind behind one call, so that start-up need not know
 * the separate tables.
 */
#include "resources/program_resources.h"

#include "resources/bitmaps.h"
#include "resources/dialog_templates.h"
#include "resources/icons.h"
#include "resources/main_accelerators.h"
#include "resources/main_menu.h"

namespace kavo {

void RegisterProgramResources() {
  RegisterBitmaps();
  RegisterIcons();
  RegisterMainMenu();
  RegisterMainAccelerators();
  RegisterDialogTemplates();
}

}  // namespace kavo
