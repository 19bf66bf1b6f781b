#include "qt/first_frame.h"

#include <QEvent>
#include <QTimer>

#include <utility>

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

}  // namespace platform::qt
