#include "resources/program_resources.h"

#include "resources/bitmaps.h"

namespace kavo {

void RegisterProgramResources() { RegisterBitmaps(); }

}  // namespace kavo
