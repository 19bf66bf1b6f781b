// The program's icons as XPM text in icons/: the application icon 104 and
// the three line-style icons IDI_ICON_P, IDI_ICON_S and IDI_ICON_I of the
// dialog about biorhythms.
#pragma once

namespace kavo {

void RegisterIcons();

}  // namespace kavo
