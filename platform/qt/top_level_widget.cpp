#include "qt/top_level_widget.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "core/shell/drop_files.h"
#include "core/windows/activation.h"
#include "core/windows/message_queue.h"
#include "core/windows/window_geometry.h"
#include "core/windows/window_table.h"
#include "qt/frame_extents.h"
#include "qt/hosted_windows.h"
#include "qt/menu_bar_widget.h"
#include "win16/system.h"

namespace platform::qt {
namespace {

Qt::WindowFlags FlagsOf(DWORD style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

// The border that the window's styles give shows in the window-frame
// colour around the menu bar and the client area.
void PaintFrameColour(QWidget& widget) {
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, QColor(GetRValue(frame), GetGValue(frame), GetBValue(frame)));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// A local file's path as the bytes that its URI spells: a name that is not
// UTF-8 (Shift-JIS, from an old archive) arrives percent-encoded and is
// not decoded as text. A file of another host is none of ours.
std::optional<std::string> LocalPath(const QUrl& url) {
  if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QStringLiteral("localhost"))) return std::nullopt;
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

std::vector<std::string> LocalFiles(const QMimeData* mime) {
  std::vector<std::string> paths;
  if (!mime || !mime->hasUrls()) return paths;
  for (const QUrl& url : mime->urls())
    if (std::optional<std::string> path = LocalPath(url)) paths.push_back(*path);
  return paths;
}

}  // namespace

TopLevelWidget::TopLevelWidget(HWND hwnd, DWORD style, QWidget* client)
    : QWidget(nullptr, FlagsOf(style)), hwnd_(hwnd), menuBar_(new MenuBarWidget(hwnd, this)), client_(client) {
  client_->setParent(this);
  PaintFrameColour(*this);
  setAcceptDrops(true);
  setFocusPolicy(Qt::NoFocus);
}

void TopLevelWidget::LayOut() {
  Window* window = FindWindowRecord(hwnd_);
  if (!window) return;
  // The window manager answers while the menu bar and the children are
  // made; the frame is needed only when the window first shows.
  if (!frameAsked_ && !isVisible()) {
    frameAsked_ = true;
    setFixedSize(window->width, window->height);
    frameRequest_.Send(*this);
  }
  const int border = StyleBorder(window->style);
  const int innerWidth = std::max(0, window->width - 2 * border);
  int menuHeight = menuBar_->Rebuild(innerWidth);
  SetFrameMetrics(hwnd_, FrameMetrics{border, menuHeight, border, border});
  menuBar_->setGeometry(border, 0, innerWidth, menuHeight);
  menuBar_->setVisible(menuHeight > 0);
  client_->setGeometry(border, menuHeight, window->clientWidth, window->clientHeight);
  setFixedSize(window->width, window->height);
  if (!frameRequest_.Pending()) Place();
}

void TopLevelWidget::setVisible(bool visible) {
  if (visible && frameRequest_.Pending()) {
    frame_ = frameRequest_.Answer();
    Place();
  }
  QWidget::setVisible(visible);
}

void TopLevelWidget::Place() {
  Window* window = FindWindowRecord(hwnd_);
  if (!window) return;
  const QPoint wanted(window->x, window->y);
  if (wanted != placedFor_ || FrameTopLeft() != placed_) {
    placedFor_ = wanted;
    placed_ = FramePosition(wanted);
    // With the frame known, the window itself is placed inside it: Qt
    // would place a frame it knows of before the window is mapped one
    // title bar too high.
    if (frame_.isNull())
      move(placed_);
    else
      setGeometry(QRect(placed_ + QPoint(frame_.left(), frame_.top()), size()));
  }
}

// The desktop's frame lies evenly around the window's rectangle, half its
// extra width on either side and half its extra height above and below:
// a window centred on the screen is centred title bar and all. The frame
// stays on the screen where the rectangle is.
QPoint TopLevelWidget::Spread() const {
  return {(frame_.left() + frame_.right()) / 2, (frame_.top() + frame_.bottom()) / 2};
}

// Where the frame is now, by the window's own position and the frame it
// was placed with: Qt learns of the frame only some time after the window
// is mapped.
QPoint TopLevelWidget::FrameTopLeft() const {
  if (frame_.isNull()) return pos();
  return geometry().topLeft() - QPoint(frame_.left(), frame_.top());
}

QPoint TopLevelWidget::FramePosition(QPoint position) const {
  const QPoint spread = Spread();
  const QPoint screenTop = screen() ? screen()->geometry().topLeft() : QPoint();
  return {std::max(position.x() - spread.x(), std::min(position.x(), screenTop.x())),
          std::max(position.y() - spread.y(), std::min(position.y(), screenTop.y()))};
}

void TopLevelWidget::closeEvent(QCloseEvent* event) {
  // The window closes when its procedure lets the default processing
  // destroy it, not when the desktop asks.
  event->ignore();
  PostInputMessage(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TopLevelWidget::changeEvent(QEvent* event) {
  Window* window = FindWindowRecord(hwnd_);
  if (window && WindowOfWidget(this) == hwnd_) {
    if (event->type() == QEvent::WindowStateChange) window->minimized = isMinimized();
    if (event->type() == QEvent::ActivationChange) WindowActivated(hwnd_, isActiveWindow());
  }
  QWidget::changeEvent(event);
}

// The window has a fixed size and no maximise box. Qt's own title bar on
// Wayland has a maximise button all the same, and weston maximises on it:
// Qt then acknowledges the maximised size, and a frame of any other size
// ends the connection. So the window takes that size until a frame of it
// is shown, then asks for its normal state, and keeps its own size again
// once the desktop has given the normal size back.
void TopLevelWidget::showEvent(QShowEvent* event) {
  if (QWindow* shown = windowHandle(); shown && !maximisingWatched_) {
    maximisingWatched_ = true;
    connect(shown, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (state != Qt::WindowMaximized || maximising_ != Maximising::No) return;
      maximising_ = Maximising::Taken;
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    });
  }
  QWidget::showEvent(event);
}

bool TopLevelWidget::HasOwnSize() const {
  const Window* window = FindWindowRecord(hwnd_);
  return window && size() == QSize(window->width, window->height);
}

void TopLevelWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (maximising_ != Maximising::Taken || HasOwnSize()) return;
  // The frame of the maximised size goes out with this paint.
  maximising_ = Maximising::Undone;
  QTimer::singleShot(0, this, [this] {
    if (QWindow* shown = windowHandle()) shown->setWindowStates(shown->windowStates() & ~Qt::WindowMaximized);
  });
}

void TopLevelWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (maximising_ == Maximising::Undone && HasOwnSize() && !(windowHandle()->windowStates() & Qt::WindowMaximized)) {
    maximising_ = Maximising::No;
    LayOut();
  }
}

void TopLevelWidget::moveEvent(QMoveEvent* event) {
  // The desktop may move the window; the core's rectangle follows.
  if (Window* window = FindWindowRecord(hwnd_); window && WindowOfWidget(this) == hwnd_ && FrameTopLeft() != placed_) {
    placed_ = FrameTopLeft();
    placedFor_ = pos() + Spread();
    window->x = placedFor_.x();
    window->y = placedFor_.y();
  }
  QWidget::moveEvent(event);
}

HWND TopLevelWidget::DropTargetAt(QPoint point) const {
  QWidget* under = childAt(point);
  HWND hwnd = WindowOfWidget(under ? under : this);
  return hwnd ? hwnd : hwnd_;
}

void TopLevelWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).empty() && AcceptsDroppedFiles(DropTargetAt(event->position().toPoint())))
    event->acceptProposedAction();
}

void TopLevelWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (AcceptsDroppedFiles(DropTargetAt(event->position().toPoint())))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TopLevelWidget::dropEvent(QDropEvent* event) {
  if (FilesDropped(DropTargetAt(event->position().toPoint()), LocalFiles(event->mimeData())))
    event->acceptProposedAction();
}

}  // namespace platform::qt
