// A top-level window: the layer's own menu bar above a client area of
// exactly the core's client size. The desktop's caption and frame lie
// outside; the caption's close button asks the window to close with
// WM_SYSCOMMAND SC_CLOSE, activation is posted as WM_ACTIVATE, and files
// dropped on it go to the core.
#pragma once

#include <QWidget>

#include "qt/frame_extents.h"
#include "win16/types.h"

namespace platform::qt {

class MenuBarWidget;

class TopLevelWidget : public QWidget {
 public:
  // The client area is client, which the top-level widget takes over.
  TopLevelWidget(HWND hwnd, DWORD style, QWidget* client);
  HWND Handle() const { return hwnd_; }
  QWidget* Client() const { return client_; }
  MenuBarWidget* MenuBar() const { return menuBar_; }
  // Places the window, its menu bar and its client area as the core's
  // record says, telling the core how high the menu bar is.
  void LayOut();
  // Shown for the first time, the window is placed by the frame that the
  // window manager has told by then.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  HWND DropTargetAt(QPoint point) const;
  bool HasOwnSize() const;
  QPoint FramePosition(QPoint position) const;
  void Place();
  QPoint FrameTopLeft() const;
  QPoint Spread() const;

  HWND hwnd_;
  MenuBarWidget* menuBar_;
  QWidget* client_;
  FrameExtentsRequest frameRequest_;
  QMargins frame_;
  bool frameAsked_ = false;
  bool maximisingWatched_ = false;  // the state change is watched once
  // A maximised state that the desktop gave: the size it asked for taken,
  // then the normal state asked for.
  enum class Maximising { No, Taken, Undone };
  Maximising maximising_ = Maximising::No;
  // Where the frame was put for which position of the core's.
  QPoint placed_, placedFor_;
};

}  // namespace platform::qt
