#include "qt/accessible_windows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

#include <algorithm>

#include "core/controls/button_model.h"
#include "core/dialogs/dialog_model.h"
#include "qt/accessible_menu_bar.h"
#include "qt/accessible_names.h"
#include "qt/accessible_speech.h"
#include "qt/dialog_window.h"
#include "qt/hosted_windows.h"
#include "qt/list_box_widget.h"
#include "qt/menu_bar_widget.h"
#include "qt/static_widget.h"
#include "qt/surface_widget.h"
#include "qt/top_level_widget.h"
#include "win16/native_text.h"
#include "win16/window.h"

namespace platform::qt {
namespace {

constexpr char kHiddenProperty[] = "kavoAccessibleHidden";

// A label as a screen reader says it: without the & that marks a
// mnemonic, where && stands for one &.
QString WithoutMnemonicMarkers(const QString& text) {
  QString spoken;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && ++i == text.size()) break;
    spoken += text[i];
  }
  return spoken;
}

// What a window is called: the name the program gave it, else its text as
// a label says it.
QString SpokenName(const Window& window) {
  if (!window.accessibleName.empty()) return QString::fromStdString(ShiftJisToUtf8(window.accessibleName));
  return AccessibleName(window, QString::fromStdString(ShiftJisToUtf8(window.text)));
}

// The accessible face of a surface that holds child windows: its children
// as Qt lists them (no windows, no pop-up menus), less those hidden.
QString DescriptionOf(const QWidget* widget);

// A surface's description is read from its window when asked: a panel
// sends no event of its own, for no screen reader speaks a change of a text
// that has no focus, and a key would otherwise send one for every panel it
// repaints.
class SurfaceAccessible final : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Description ? DescriptionOf(widget()) : QAccessibleWidget::text(kind);
  }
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

QString DescriptionOf(const QWidget* widget) {
  const Window* window = FindWindowRecord(WindowOfWidget(widget));
  return window ? QString::fromStdString(ShiftJisToUtf8(window->accessibleDescription)) : QString();
}

// The static texts of a dialog, top to bottom and left to right as one
// reads them, with their TABs as blanks.
QString DialogBody(const QWidget& dialog) {
  QList<StaticWidget*> texts;
  for (StaticWidget* text : dialog.findChildren<StaticWidget*>())
    if (text->IsText()) texts.append(text);
  std::stable_sort(texts.begin(), texts.end(), [](const StaticWidget* a, const StaticWidget* b) {
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
  });
  QStringList lines;
  for (const StaticWidget* text : texts)
    if (const Window* window = FindWindowRecord(WindowOfWidget(text)))
      lines.append(SpokenName(*window).replace(QLatin1Char('\t'), QChar(0x3000)));
  return lines.join(QChar(0x3000));
}

// A top-level window is a frame, whose caption a screen reader speaks when
// it changes; a dialog is a dialog, described by its texts, which a screen
// reader reads when the dialog opens.
class WindowAccessible final : public QAccessibleWidget {
 public:
  WindowAccessible(TopLevelWidget* widget, bool dialog)
      : QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description && role() == QAccessible::Dialog) return DialogBody(*widget());
    return QAccessibleWidget::text(kind);
  }
};

// A dialog's static text is a label, its icon a picture. The texts say
// themselves as the dialog's description, so each one says that it belongs
// to the dialog: a screen reader then reads the description whole instead
// of the lines it takes for loose ones.
class StaticAccessible final : public QAccessibleWidget {
 public:
  explicit StaticAccessible(StaticWidget* widget)
      : QAccessibleWidget(widget, widget->IsText()   ? QAccessible::StaticText
                                  : widget->IsIcon() ? QAccessible::Graphic
                                                     : QAccessible::Border) {}
  // The name at once, not after the dialog's first frame: a screen reader
  // reads the dialog as it opens.
  QString text(QAccessible::Text kind) const override {
    const Window* window = FindWindowRecord(WindowOfWidget(widget()));
    return kind == QAccessible::Name && window ? SpokenName(*window) : QAccessibleWidget::text(kind);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (role() == QAccessible::StaticText && (match & QAccessible::Label))
      if (QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(widget()->window()))
        found.append({dialog, QAccessible::Label});
    return found;
  }
};

// The layer's widgets have no meta-object of their own, so Qt asks for
// them as QWidgets.
QAccessibleInterface* LayerFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* surface = dynamic_cast<SurfaceWidget*>(object)) return new SurfaceAccessible(surface);
  if (auto* top = dynamic_cast<TopLevelWidget*>(object))
    return new WindowAccessible(top, IsDialogWindow(top->Handle()));
  if (auto* text = dynamic_cast<StaticWidget*>(object)) return new StaticAccessible(text);
  if (auto* bar = dynamic_cast<MenuBarWidget*>(object)) return MakeMenuBarAccessible(bar);
  return nullptr;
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

// What assistive tools call a window: its text, as a label shows it for a
// button or a static. An icon static's text names its icon resource, which
// is nothing to say.
QString AccessibleName(const Window& window, const QString& text) {
  bool isStatic = window.proc == StaticProc;
  if (isStatic && (window.style & 0x0F) == SS_ICON) return {};
  return isStatic || IsButton(window.handle) ? WithoutMnemonicMarkers(text) : text;
}

void WatchAccessibility() {
  if (observer) return;
  observer = new RepaintOnActivation;
  QAccessible::installFactory(LayerFactory);
  QAccessible::installActivationObserver(observer);
}

bool AccessibilityListens() { return observer && observer->listens; }

void ShowAccessibleTexts(QWidget& widget, const Window& window, const QString& spokenText) {
  widget.setProperty(kHiddenProperty, window.accessibleHidden);
  const QString name =
      window.accessibleName.empty() ? spokenText : QString::fromStdString(ShiftJisToUtf8(window.accessibleName));
  const bool renamed = AccessibleNamesGiven(*widget.window()) && name != widget.accessibleName();
  SetAccessibleNameWhenShown(widget, name);
  // A caption is spoken when it changes in the active window, with the text
  // that Qt's own announcement leaves out.
  if (renamed && widget.isWindow() && widget.isActiveWindow() && AccessibilityListens())
    AnnounceTextChange(QAccessible::queryAccessibleInterface(&widget), SpokenText::kName, name);
  // Like a name, a description set starts Qt's accessibility bridge: only a
  // real one is set, and the panels make one only while somebody listens.
  // Panels read theirs from the window; a list says its own.
  QString description = QString::fromStdString(ShiftJisToUtf8(window.accessibleDescription));
  if (dynamic_cast<SurfaceWidget*>(&widget)) return;
  if (auto* list = dynamic_cast<ListBoxWidget*>(&widget)) {
    list->SetSpokenDescription(description);
    return;
  }
  if (description != widget.accessibleDescription()) widget.setAccessibleDescription(description);
}

}  // namespace platform::qt
