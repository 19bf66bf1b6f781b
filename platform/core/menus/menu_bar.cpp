// A window's menu bar: which menu it shows, how its items read and behave
// on screen (labels, mnemonics, the rows and groups of the bar) and
// choosing an item.
#include <cctype>

#include "core/host.h"
#include "core/menus/menu_model.h"
#include "core/windows/window_table.h"

namespace platform {
namespace {

constexpr char kPairLatin = 0x1E;
constexpr char kPairKana = 0x1F;

bool IsMnemonicLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Works byte by byte although the text is Shift-JIS: the marks 0x26, 0x1E and 0x1F lie below 0x40,
// where second bytes begin, so half of a double-byte character is not taken for a mark.
MenuLabel ShownMenuLabel(const std::string& text) {
  MenuLabel label;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hasNext = i + 1 < text.size();
    // Tested before the mnemonic case so that the second "&" is used up here. A "&" at the end or
    // before a character that is no letter or digit is shown as it stands.
    if (c == '&' && hasNext && text[i + 1] == '&') {
      label.text += '&';
      ++i;
    } else if ((c == '&' || c == kPairLatin) && hasNext && IsMnemonicLetter(text[i + 1])) {
      // The index is taken before the letter is appended: "E&xit" gives "Exit" with index 1. The
      // first mark wins, and later ones only vanish from the text.
      if (label.mnemonicIndex < 0) label.mnemonicIndex = static_cast<int>(label.text.size());
      label.text += text[++i];
    } else if (c == kPairKana) {
      ++i;  // the one-byte kana letter of the pair is not shown
    } else {
      label.text += c;
    }
  }
  return label;
}

// Grey and disabled items are found as well; ChooseMenuItem is what refuses them.
int FindMenuMnemonic(HMENU menu, char letter) {
  const Menu* record = FindMenu(menu);
  if (!record) return -1;
  const int wanted = std::toupper(static_cast<unsigned char>(letter));
  for (size_t i = 0; i < record->items.size(); ++i) {
    MenuLabel label = ShownMenuLabel(record->items[i].text);
    if (label.mnemonicIndex >= 0 && std::toupper(static_cast<unsigned char>(label.text[label.mnemonicIndex])) == wanted)
      return static_cast<int>(i);
  }
  return -1;
}

std::vector<MenuBarRow> MenuBarRows(HMENU menu) {
  std::vector<MenuBarRow> rows;
  const Menu* record = FindMenu(menu);
  if (!record) return rows;
  bool right = false;
  for (size_t i = 0; i < record->items.size(); ++i) {
    const UINT flags = record->items[i].flags;
    if (rows.empty() || (flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
      rows.emplace_back();
      right = false;
    }
    // Once set, this holds until the next row: with MF_HELP on item 2 of four and no breaks, left
    // is 0, 1 and right is 2, 3.
    right = right || (flags & MF_HELP);
    (right ? rows.back().right : rows.back().left).push_back(static_cast<int>(i));
  }
  return rows;
}

// The command is posted, not sent, so its handler runs when the message is later taken from the
// queue.
bool ChooseMenuItem(HWND hwnd, HMENU menu, int position) {
  const Menu* record = FindMenu(menu);
  if (!record || position < 0 || static_cast<size_t>(position) >= record->items.size()) return false;
  const MenuItem& item = record->items[position];
  if (item.flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) return false;
  return PostMessage(hwnd, WM_COMMAND, item.id, 0) != FALSE;
}

}  // namespace platform

using namespace platform;

HMENU GetMenu(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window ? window->menu : 0;
}

// A menu of 0 takes the bar away. The menu shown before is not destroyed here.
BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* window = FindWindowRecord(hwnd);
  if (!window || (window->style & WS_CHILD) || (menu && !FindMenu(menu))) return FALSE;
  window->menu = menu;
  CurrentHost().MenuBarChanged(hwnd);
  return TRUE;
}

void DrawMenuBar(HWND hwnd) {
  if (GetMenu(hwnd)) CurrentHost().MenuBarChanged(hwnd);
}
