// Hands the program's resources to the platform layer; call once at
// start-up, before the first resource is loaded.
#pragma once

namespace kavo {

void RegisterProgramResources();

}  // namespace kavo
