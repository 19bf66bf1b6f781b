/*
 * Links core handles and widgets both ways: a map gives a handle's pair of widgets, and a property
 * on each widget holds the handle for the way back. SetHostedWindow and RemoveHostedWindow change
 * both together.
 */
#include "qt/hosted_windows.h"

#include <map>

namespace platform::qt {
namespace {

constexpr char kWindowProperty[] = "kavoWindow";

std::map<HWND, HostedWindow>& Hosted() {
  static std::map<HWND, HostedWindow> hosted;
  return hosted;
}

void Mark(QWidget* widget, HWND hwnd) {
  if (widget) widget->setProperty(kWindowProperty, static_cast<int>(hwnd));
}

}  // namespace

HostedWindow HostedWindowOf(HWND hwnd) {
  auto found = Hosted().find(hwnd);
  return found == Hosted().end() ? HostedWindow{} : found->second;
}

void SetHostedWindow(HWND hwnd, const HostedWindow& widgets) {
  Mark(widgets.outer, hwnd);
  Mark(widgets.client, hwnd);
  Hosted()[hwnd] = widgets;
}

void RemoveHostedWindow(HWND hwnd) {
  HostedWindow widgets = HostedWindowOf(hwnd);
  Mark(widgets.outer, 0);
  Mark(widgets.client, 0);
  Hosted().erase(hwnd);
}

HWND WindowOfWidget(const QWidget* widget) {
  // Zero is also what toInt gives for a widget without the property, so unmarked children defer to
  // their parents.
  for (; widget; widget = widget->parentWidget()) {
    int hwnd = widget->property(kWindowProperty).toInt();
    if (hwnd) return static_cast<HWND>(hwnd);
  }
  return 0;
}

}  // namespace platform::qt
