#include "qt/first_frame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QImage>
#include <QTimer>

#include <utility>
#include <vector>

#include "qt/menu_bar_widget.h"

namespace platform::qt {
namespace {

// The window's paint event comes as its frame is drawn, before the frame is
// flushed; the work is queued behind the flush.
class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, std::move(then_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then) { new FirstPaintWatcher(window, std::move(then)); }

void DrawAheadOfFirstFrame(QWidget& window) {
  std::vector<QWidget*> drawn;
  QSize largest;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->isVisible() || !(qobject_cast<QAbstractItemView*>(child) || qobject_cast<QAbstractButton*>(child) ||
                                 dynamic_cast<MenuBarWidget*>(child)))
      continue;
    drawn.push_back(child);
    largest = largest.expandedTo(child->size());
  }
  if (drawn.empty()) return;
  // At the window's scale, as its backing store is: glyphs are cached by size.
  const qreal scale = window.devicePixelRatioF();
  QImage scratch(largest * scale, QImage::Format_RGB32);
  scratch.setDevicePixelRatio(scale);
  for (QWidget* child : drawn) child->render(&scratch);
}

}  // namespace platform::qt
