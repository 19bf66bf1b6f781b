#pragma once

namespace platform {

// Registers "LISTBOX", "BUTTON" and the other built-in classes.
void RegisterStandardClasses();

}  // namespace platform
