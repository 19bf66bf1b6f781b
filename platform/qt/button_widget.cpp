/*
 * Forwards Qt clicks to the core by window handle and turns Shift-JIS labels into Qt text.
 */
#include "qt/button_widget.h"

#include "core/controls/button_model.h"
#include "win16/native_text.h"

namespace platform::qt {

ButtonWidget::ButtonWidget(HWND hwnd, DWORD style, QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::ClickFocus);
  setAutoDefault(false);
  // The button kind is in the low four bits; other style bits would spoil the comparison.
  setDefault((style & 0x0F) == BS_DEFPUSHBUTTON);
  connect(this, &QPushButton::clicked, this, [hwnd] { UserClicksButton(hwnd); });
}

void ButtonWidget::SetLabel(const std::string& shiftJis) { setText(QString::fromStdString(ShiftJisToUtf8(shiftJis))); }

}  // namespace platform::qt
