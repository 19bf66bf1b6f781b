/*
 * Turns the core's icon into an ARGB picture and scales that into a QIcon's several sizes.
 */
#include "qt/icon_image.h"

#include <QPixmap>

namespace platform::qt {

QImage IconImage(const Icon& icon) {
  QImage image(icon.image.width, icon.image.height, QImage::Format_ARGB32);
  for (int y = 0; y < icon.image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < icon.image.width; ++x) {
      bool opaque = icon.opaque[static_cast<size_t>(y) * icon.image.width + x];
      // Alpha is the top byte: opaque 0x00123456 becomes 0xFF123456, a masked-out pixel 0, fully
      // transparent.
      row[x] = opaque ? icon.image.At(x, y) | 0xFF000000u : 0u;
    }
  }
  return image;
}

QIcon WindowIcon(const Icon& icon) {
  const QImage image = IconImage(icon);
  QIcon shown;
  // An icon of zero width or height yields a QIcon without pixmaps.
  if (image.isNull()) return shown;
  shown.addPixmap(QPixmap::fromImage(image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  shown.addPixmap(QPixmap::fromImage(image));
  // By default scaled() does no smoothing, so a 32-pixel side becomes 64 and 128 with hard edges.
  for (int times : {2, 4}) shown.addPixmap(QPixmap::fromImage(image.scaled(image.size() * times)));
  return shown;
}

}  // namespace platform::qt
