#include "state/app_state.h"

namespace kavo {

// Built on the first call; later calls return the same object.
AppState& App() {
  static AppState state;
  return state;
}

}  // namespace kavo
