#include "qt/accessible_names.h"

#include <QVariant>

namespace platform::qt {
namespace {

constexpr char kWaitingName[] = "kavoWaitingAccessibleName";

void ApplyWaitingName(QWidget& widget) {
  QVariant waiting = widget.property(kWaitingName);
  if (!waiting.isValid()) return;
  widget.setProperty(kWaitingName, QVariant());
  widget.setAccessibleName(waiting.toString());
}

}  // namespace

void SetAccessibleNameWhenShown(QWidget& widget, const QString& name) {
  if (widget.window()->isVisible()) {
    widget.setProperty(kWaitingName, QVariant());
    widget.setAccessibleName(name);
  } else {
    widget.setProperty(kWaitingName, name);
  }
}

void ApplyWaitingAccessibleNames(QWidget& window) {
  ApplyWaitingName(window);
  for (QWidget* widget : window.findChildren<QWidget*>()) ApplyWaitingName(*widget);
}

}  // namespace platform::qt
