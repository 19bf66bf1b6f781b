/*
 * Holds a widget's accessible name back in a dynamic property until a flag on its window says that
 * names may be set, then moves it over.
 */
#include "qt/accessible_names.h"

#include <QVariant>

namespace platform::qt {
namespace {

constexpr char kWaitingName[] = "kavoWaitingAccessibleName";
constexpr char kNamesGiven[] = "kavoAccessibleNamesGiven";

// An invalid property means that nothing waits; an empty name is still a valid one and is applied.
void ApplyWaitingName(QWidget& widget) {
  QVariant waiting = widget.property(kWaitingName);
  if (!waiting.isValid()) return;
  widget.setProperty(kWaitingName, QVariant());
  widget.setAccessibleName(waiting.toString());
}

}  // namespace

void SetAccessibleNameWhenShown(QWidget& widget, const QString& name) {
  if (AccessibleNamesGiven(*widget.window())) {
    // Drops any older waiting name, which could otherwise overwrite this one later.
    widget.setProperty(kWaitingName, QVariant());
    // Qt announces every name set, changed or not.
    if (name != widget.accessibleName()) widget.setAccessibleName(name);
  } else {
    widget.setProperty(kWaitingName, name);
  }
}

void ApplyWaitingAccessibleNames(QWidget& window) {
  window.setProperty(kNamesGiven, true);
  ApplyWaitingName(window);
  for (QWidget* widget : window.findChildren<QWidget*>()) ApplyWaitingName(*widget);
}

bool AccessibleNamesGiven(const QWidget& window) { return window.property(kNamesGiven).toBool(); }

}  // namespace platform::qt
