#include "resources/main_menu.h"

namespace kavo {

// A Japanese menu's mnemonic pair: the Latin letter after 0x1E, the
// half-width kana letter after 0x1F, in parentheses.
#define KAVO_MNEMONIC(latin, kana) "(\x1E" latin "\x1F" kana ")"

const MenuTemplateItem kMainMenu[kMainMenuItemCount] = {
    {MF_POPUP, 0, "ファイル" KAVO_MNEMONIC("F", "ﾌ")},
    {0, kCommandOpen, "データファイルの読み込み" KAVO_MNEMONIC("O", "ﾖ")},
    {0, kCommandAdd, "他ファイルからのデータの追加" KAVO_MNEMONIC("A", "ﾂ")},
    {MF_SEPARATOR, 0, ""},
    {0, kCommandEditor, "メモ帳の起動" KAVO_MNEMONIC("E", "ﾒ")},
    {MF_SEPARATOR, 0, ""},
    {MF_END, kCommandExit, "終了" KAVO_MNEMONIC("X", "ｵ")},
    {MF_POPUP, 0, "性別" KAVO_MNEMONIC("S", "ｾ")},
    {MF_CHECKED, kCommandNoGenderSplit, "男女振り分けをしない" KAVO_MNEMONIC("N", "ﾅ")},
    {MF_SEPARATOR, 0, ""},
    {0, kCommandMaleFemaleMale, "男-女-男 モード" KAVO_MNEMONIC("F", "ｼ")},
    {MF_END, kCommandFemaleMaleFemale, "女-男-女 モード" KAVO_MNEMONIC("M", "ﾀ")},
    {MF_POPUP, 0, "ヘルプ" KAVO_MNEMONIC("H", "ﾍ")},
    {0, kCommandKeyAssignments, "キーボードアサイン" KAVO_MNEMONIC("K", "ｷ") "..."},
    {MF_SEPARATOR, 0, ""},
    {0, kCommandAboutBiorhythm, "バイオリズムについて" KAVO_MNEMONIC("B", "ﾊ") "..."},
    {MF_POPUP, 0, "各リズムについて解説" KAVO_MNEMONIC("R", "ﾘ")},
    {0, kCommandAboutPhysical, "身体リズム(&P)..."},
    {0, kCommandAboutEmotional, "感情リズム(&S)..."},
    {MF_END, kCommandAboutIntellectual, "知性リズム(&I)..."},
    {0, kCommandAboutCompatibility, "相性率について" KAVO_MNEMONIC("L", "ｱ") "..."},
    {MF_SEPARATOR, 0, ""},
    {MF_END, kCommandAbout, "バージョン情報" KAVO_MNEMONIC("A", "ﾂ") "..."},
    // Blank items with a command that does nothing; the first becomes the
    // row break when the legend does not fit beside the menus.
    {MF_DISABLED, kCommandBlank, " "},
    {MF_HELP | MF_END, kCommandBlank, " "},
};

#undef KAVO_MNEMONIC

void RegisterMainMenu() { RegisterMenuTemplate(kMainMenuId, kMainMenu, kMainMenuItemCount); }

}  // namespace kavo
