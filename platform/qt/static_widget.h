// A dialog's static control: its text laid out as the core lays it out
// (line breaks, TAB stops, centring) in the system font, its icon with the
// icon's transparency, or its black frame. It paints on the dialog's
// background and takes no focus.
#pragma once

#include <QWidget>

#include "win16/types.h"

namespace platform::qt {

class StaticWidget : public QWidget {
 public:
  StaticWidget(HWND hwnd, QWidget* parent);
  // Whether it shows a text, or an icon; else it is a frame.
  bool IsText() const;
  bool IsIcon() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  HWND hwnd_;
};

}  // namespace platform::qt
