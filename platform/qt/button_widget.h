// A push button shown as a QPushButton. Its "&" mnemonic is underlined,
// but the key router keeps Qt from acting on it; a click goes to the core,
// which notifies the parent.
#pragma once

#include <QPushButton>

#include "win16/types.h"

namespace platform::qt {

class ButtonWidget : public QPushButton {
 public:
  ButtonWidget(HWND hwnd, DWORD style, QWidget* parent);
  void SetLabel(const std::string& shiftJis);
};

}  // namespace platform::qt
