/*
 * Translates a Qt key event by its key code alone: letters, digits and function keys as ranges,
 * the other keys through a switch. Modifiers held with the key do not enter into the result.
 */
#include "qt/virtual_keys.h"

#include <QKeyEvent>

#include "win16/menu.h"

namespace platform::qt {
namespace {

constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;

}  // namespace

WORD VirtualKeyOf(const QKeyEvent& event) {
  int key = event.key();
  // Qt numbers letters by their capitals and digits by themselves, as the
  // virtual keys do.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<WORD>(key);
  // Both sides number the function keys consecutively, so the offset carries over: Key_F5 is
  // Key_F1 + 4 and gives VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as Key_Backtab; both give VK_TAB, so a caller must learn the direction
    // from the Shift key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

}  // namespace platform::qt
