// The program's icons as XPM text in icons/: the program's own icon and
// the three line-style icons of the dialog about biorhythms.
#pragma once

namespace kavo {

void RegisterIcons();

}  // namespace kavo
