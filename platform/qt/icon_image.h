// An icon of the core's as Qt shows it: the picture with its transparency,
// and the window icon made of it for the desktop.
#pragma once

#include <QIcon>
#include <QImage>

#include "core/resources/icons.h"

namespace platform::qt {

QImage IconImage(const Icon& icon);

// The icon at its own size, at twice and four times it pixel for pixel,
// so that each stays as sharp as the drawing, and at half its size: the
// desktop picks the size it shows.
QIcon WindowIcon(const Icon& icon);

}  // namespace platform::qt
