#include "qt/accessible_windows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

#include "qt/accessible_names.h"
#include "qt/surface_widget.h"
#include "win16/native_text.h"
#include "win16/window.h"

namespace platform::qt {
namespace {

constexpr char kHiddenProperty[] = "kavoAccessibleHidden";

// The accessible face of a surface that holds child windows: its children
// as Qt lists them (no windows, no pop-up menus), less those hidden.
class SurfaceAccessible final : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !qobject_cast<QMenu*>(child) && !child->property(kHiddenProperty).toBool())
        shown.append(child);
    }
    return shown;
  }
};

// SurfaceWidget has no meta-object of its own, so Qt asks for it as a
// QWidget.
QAccessibleInterface* SurfaceFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  auto* surface = dynamic_cast<SurfaceWidget*>(object);
  return surface ? new SurfaceAccessible(surface) : nullptr;
}

class RepaintOnActivation final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    listens = active;
    if (!active) return;
    for (HWND hwnd : AllWindows()) InvalidateRect(hwnd, nullptr, FALSE);
  }
  bool listens = false;
};

RepaintOnActivation* observer = nullptr;

}  // namespace

void WatchAccessibility() {
  if (observer) return;
  observer = new RepaintOnActivation;
  QAccessible::installFactory(SurfaceFactory);
  QAccessible::installActivationObserver(observer);
}

bool AccessibilityListens() { return observer && observer->listens; }

void ShowAccessibleTexts(QWidget& widget, const Window& window, const QString& spokenText) {
  widget.setProperty(kHiddenProperty, window.accessibleHidden);
  SetAccessibleNameWhenShown(widget, window.accessibleName.empty()
                                         ? spokenText
                                         : QString::fromStdString(ShiftJisToUtf8(window.accessibleName)));
  // Like a name, a description set starts Qt's accessibility bridge: only a
  // real one is set, and the panels make one only while somebody listens.
  QString description = QString::fromStdString(ShiftJisToUtf8(window.accessibleDescription));
  if (description != widget.accessibleDescription()) widget.setAccessibleDescription(description);
}

}  // namespace platform::qt
