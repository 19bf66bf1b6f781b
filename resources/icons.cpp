/*
 * Ties each XPM image to the name the program loads it by and hands the whole table over in one
 * call.
 */
#include "resources/icons.h"

#include <iterator>

#include "resources/resource_ids.h"
#include "win16.h"

namespace kavo {
namespace {

#include "resources/icons/kavo.xpm"
#include "resources/icons/line_dash.xpm"
#include "resources/icons/line_dot.xpm"
#include "resources/icons/line_solid.xpm"

// N is deduced from the array itself, so the stored row count follows the XPM text when an image
// is edited.
template <size_t N>
constexpr IconResource Icon(const char* name, const char* const (&xpm)[N]) {
  return IconResource{name, xpm, static_cast<int>(N)};
}

const IconResource kIcons[] = {
    Icon(kProgramIcon, kavo_xpm),
    Icon(kPhysicalIcon, line_solid_xpm),
    Icon(kEmotionalIcon, line_dash_xpm),
    Icon(kIntellectualIcon, line_dot_xpm),
};

}  // namespace

void RegisterIcons() { RegisterIconResources(kIcons, static_cast<int>(std::size(kIcons))); }

}  // namespace kavo
