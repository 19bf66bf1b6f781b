/*
 * Holds the help dialogs as constant tables and hands them over by id. Small constexpr builders
 * turn positions and texts into items, Dialog joins an item array with its caption and font, and
 * kDialogTemplates pairs each result with its id. RegisterDialogTemplates walks that table, so a
 * dialog left out of it is not registered. Positions and sizes are dialog units, which scale with
 * the dialog's font: the same numbers cover more pixels at 10 points than at 8.
 */
#include "resources/dialog_templates.h"

namespace kavo {
namespace {

// DS_SETFONT says that the template carries a point size and a face, which Dialog fills in.
constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// The default button answers Enter, and it is the only kind of item here with WS_TABSTOP.
constexpr DWORD kOkStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kLeftStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP;
constexpr DWORD kCentredStyle = WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP;
// With SS_ICON the item's text is the name of an icon resource, not words to display.
constexpr DWORD kIconStyle = WS_CHILD | WS_VISIBLE | SS_ICON;
constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | SS_BLACKFRAME;

constexpr DialogItemTemplate Ok(int16_t x, int16_t y, int16_t cx, int16_t cy) {
  return {"BUTTON", IDOK, kOkStyle, x, y, cx, cy, "OK"};
}
// The static items share the id -1, so none of them can be looked up by id; code that has to
// change one needs to give it an id of its own.
constexpr DialogItemTemplate Left(int16_t x, int16_t y, int16_t cx, int16_t cy, const char* text) {
  return {"STATIC", -1, kLeftStyle, x, y, cx, cy, text};
}
constexpr DialogItemTemplate Centred(int16_t x, int16_t y, int16_t cx, int16_t cy, const char* text) {
  return {"STATIC", -1, kCentredStyle, x, y, cx, cy, text};
}
constexpr DialogItemTemplate Icon(int16_t x, int16_t y, const char* icon) {
  return {"STATIC", -1, kIconStyle, x, y, 18, 20, icon};
}
constexpr DialogItemTemplate Frame(int16_t x, int16_t y, int16_t cx, int16_t cy) {
  return {"STATIC", -1, kFrameStyle, x, y, cx, cy, ""};
}

// N is deduced from the array, so the item count follows the list when an item is added or
// removed: kAboutItems gives 5. Passing a plain pointer would lose that count.
template <size_t N>
constexpr DialogTemplate Dialog(int16_t x, int16_t y, int16_t cx, int16_t cy, const char* caption, WORD pointSize,
                                const char* face, const DialogItemTemplate (&items)[N]) {
  return {kDialogStyle, x, y, cx, cy, caption, pointSize, face, items, static_cast<int>(N)};
}

const DialogItemTemplate kAboutItems[] = {
    Icon(13, 20, kProgramIcon),
    Centred(45, 27, 195, 8, "(\"MOBELINE\" Biorhythm Calculator for Windows)"),
    Ok(105, 86, 40, 14),
    Centred(45, 10, 195, 8, "バイオリズム計算プログラム 【カボラ/WIN】"),
    Centred(45, 44, 195, 8, "Version 1.1"),
};
const DialogTemplate kAbout = Dialog(30, 30, 251, 106, "KAVO.EXE について…", 8, "System", kAboutItems);

// A tab character sets the keys apart from the description within one item. The last line is split
// in two: 60 + 96 = 156 is where its second part starts, and 156 + 66 = 222 is the right edge of
// the line above, 60 + 162.
const DialogItemTemplate kKeyAssignmentItems[] = {
    Ok(94, 115, 50, 14),
    Left(20, 10, 199, 8, "翌月のリズムを表示\t右矢印 , Alt+N , N"),
    Left(20, 20, 199, 8, "翌年同月のリズムを表示\tShift+右矢印 , Alt+M , M"),
    Left(20, 35, 199, 8, "前月のリズムを表示\t左矢印 , Alt+V , V"),
    Left(20, 45, 199, 8, "前年同月のリズムを表示\tShift+左矢印 , Alt+C , C"),
    Left(20, 60, 199, 8, "今月のリズムに戻る\tESCAPE , Alt+B , B"),
    Left(20, 75, 145, 8, "名前リストボックス間のフォーカス移動"),
    Left(60, 85, 162, 8, "Shift+下矢印 , TAB\t（上から下方向）"),
    // The first part fills three tab stops exactly, so a TAB after it would
    // move on to a fourth and the line would run past the dialog's edge:
    // the two parts stand apart, in the columns of the line above.
    Left(60, 95, 96, 8, "Shift+上矢印 , Shift+TAB"),
    Left(156, 95, 66, 8, "（下から上方向）"),
};
const DialogTemplate kKeyAssignment = Dialog(10, 20, 239, 138, "キーボードアサイン", 10, "system", kKeyAssignmentItems);

// Adjacent literals join into one text, which wraps within the item's width. A line takes 8 units,
// so a height of 27 holds three lines and 20 holds two. The icons stand 90 units apart, each with
// its label about 25 units to the right; move the two together.
const DialogItemTemplate kBiorhythmItems[] = {
    Ok(121, 152, 50, 14),
    Left(10, 5, 275, 20,
         "　バイオリズム理論によると、人には身体（２３日周期）、感情（２８日周期）、"
         "知性（３３日周期）という三つのリズムがあります。"),
    Left(10, 60, 275, 27,
         "　これらのリズムは生まれた日に始まり、それぞれの周期で規則正しく繰り返されます。"
         "そこでグラフでは、三つのリズムを正弦曲線（サインカーブ）で描いています。"),
    Left(10, 90, 275, 27,
         "　曲線が中心軸より上（プラス）にある時期を高調期、下（マイナス）にある時期を低調期"
         "といいます。高調期はエネルギーを発散する時期、低調期は休養してエネルギーを蓄える時期です。"),
    Left(10, 121, 275, 27,
         "　曲線が０の軸と交差する日は変化が大きく不安定なので、「要注意日」と呼ばれます。"
         "いくつかのリズムの要注意日が重なる日や隣り合う日には、特に注意が必要です。"),
    Icon(25, 40, kPhysicalIcon),
    Icon(115, 40, kEmotionalIcon),
    Icon(205, 40, kIntellectualIcon),
    Left(140, 36, 50, 8, "感情リズム"),
    Left(49, 36, 50, 8, "身体リズム"),
    Left(230, 36, 50, 8, "知性リズム"),
};
const DialogTemplate kBiorhythm = Dialog(16, 16, 293, 171, "バイオリズムについて…", 10, "system", kBiorhythmItems);

// Text beyond an item's height is cut off, so a longer paragraph needs a taller item and a shift
// of everything below. The space is tight: the second paragraph ends at 35 + 36 = 71 and the third
// starts at 72.
const DialogItemTemplate kCompatibilityItems[] = {
    Ok(120, 135, 50, 14),
    Left(5, 5, 280, 29,
         "　相性率とは、二人のバイオリズムの波の位相がどれだけずれているかをパーセントで"
         "表したものです。位相が一致していれば１００％、１８０度ずれていれば０％になります。"),
    Left(5, 35, 280, 36,
         "　相性率は身体・感情・知性の各リズムごとに求めます。恋愛では感情リズムの相性率が"
         "最も大きくものをいい、結婚生活ではこれに身体リズムが加わります。仕事やスポーツでの"
         "チームワークには、知性リズムの相性率が大切です。"),
    Left(5, 72, 280, 16, "　どのリズムも６０％がひとつの目安で、それを上回れば相性が良いといえます。"),
    Left(5, 95, 280, 35,
         "　ただし、１００％では二人の要注意日がいつも同じ日に重なるので好ましくない、という説も"
         "あります。逆に相性率のとても低い二人こそ、お互いに足りないところを補い合える最高の"
         "カップルなのかもしれません :-)"),
};
const DialogTemplate kCompatibility =
    Dialog(16, 16, 293, 153, "バイオリズムの相性率とは…", 10, "system", kCompatibilityItems);

// The headings are the same in the three rhythm dialogs.
constexpr const char kHighHeading[] = "高調期（リズム曲線が中心軸より上の時）----";
constexpr const char kLowHeading[] = "低調期（リズム曲線が中心軸より下の時）----";
constexpr const char kCautionHeading[] = "要注意日（リズム曲線が中心軸と交差している時）----";

// The array is not in reading order: by y, headings stand at 35, 60 and 85, each with its
// explanation 10 lower. The frame spans 67 to 222 across and 112 to 130 down, around the period's
// line at 74 to 214 and 117 to 126. It draws only an outline, so it leaves that text visible.
const DialogItemTemplate kPhysicalItems[] = {
    Ok(120, 136, 50, 14),
    Left(15, 35, 260, 10, kHighHeading),
    Left(45, 95, 230, 10, "病気やけがをしやすい日なので注意が必要です。"),
    Left(15, 60, 260, 10, kLowHeading),
    Left(5, 10, 275, 20, "　身体リズムは筋肉細胞などをつかさどるリズムで、体調に強い影響を与えます。"),
    Centred(74, 117, 140, 9, "身体リズムの周期は、２３日です"),
    Left(45, 45, 230, 10, "体力的に無理が効く時期です。スポーツなどに適しています。"),
    Left(45, 70, 230, 10, "体力を蓄えている時期です。休養をとるのが良いでしょう。"),
    Left(15, 85, 260, 10, kCautionHeading),
    Frame(67, 112, 155, 18),
};
const DialogTemplate kPhysical = Dialog(16, 16, 289, 158, "身体リズム（青の実線）", 10, "system", kPhysicalItems);

// The explanations start further left than in the physical dialog, at 30 with a width of 250,
// because a height of 10 holds a single line and a sentence that wrapped would lose its end.
const DialogItemTemplate kEmotionalItems[] = {
    Ok(120, 136, 50, 14),
    Left(15, 35, 260, 10, kHighHeading),
    Left(30, 95, 250, 10, "精神が不安定になりやすいので、対人関係などに注意しましょう。"),
    Left(15, 60, 260, 10, kLowHeading),
    Left(5, 10, 275, 20, "　感情リズムは交感神経系をつかさどるリズムで、感情や気分に強い影響を与えます。"),
    Left(30, 45, 250, 10, "精神的に調子の良い時期です。創作活動などに適しています。"),
    Left(30, 70, 250, 10, "気分が低調になりがちです。神経を使う仕事には不向きな時期です。"),
    Left(15, 85, 260, 10, kCautionHeading),
    Centred(75, 117, 140, 9, "感情リズムの周期は、２８日です"),
    Frame(67, 112, 155, 18),
};
const DialogTemplate kEmotional = Dialog(16, 16, 289, 158, "感情リズム（赤の破線）", 10, "system", kEmotionalItems);

const DialogItemTemplate kIntellectualItems[] = {
    Ok(119, 136, 50, 14),
    Left(15, 35, 260, 10, kHighHeading),
    Left(35, 95, 240, 10, "知的状態が不安定で、ミスが多くなりがちです。ご注意下さい。"),
    Left(15, 60, 260, 10, kLowHeading),
    Left(5, 10, 275, 20, "　知性リズムは脳細胞の働きをつかさどるリズムで、知力や思考力に強い影響を与えます。"),
    Left(35, 45, 240, 10, "知力が高くなる時期です。集中した勉強などに適しています。"),
    Left(35, 70, 240, 10, "知力の蓄積期です。頭を休めるようにしましょう。復習などに適。"),
    Left(15, 85, 260, 10, kCautionHeading),
    Centred(74, 117, 140, 9, "知性リズムの周期は、３３日です"),
    Frame(67, 112, 155, 18),
};
const DialogTemplate kIntellectual =
    Dialog(16, 16, 289, 158, "知性リズム（緑の点線）", 10, "system", kIntellectualItems);

}  // namespace

// The bound comes from the header: an extra row does not compile, but a missing one leaves an
// entry with id 0 and a null template, which the registration loop would still pass on. Change
// kDialogTemplateCount together with the rows.
const NumberedDialogTemplate kDialogTemplates[kDialogTemplateCount] = {
    {kAboutDialogId, &kAbout},
    {kBiorhythmDialogId, &kBiorhythm},
    {kKeyAssignmentDialogId, &kKeyAssignment},
    {kCompatibilityDialogId, &kCompatibility},
    {kPhysicalDialogId, &kPhysical},
    {kEmotionalDialogId, &kEmotional},
    {kIntellectualDialogId, &kIntellectual},
};

// The templates have static storage, so the pointers handed over stay valid as long as the program
// runs.
void RegisterDialogTemplates() {
  for (const NumberedDialogTemplate& numbered : kDialogTemplates)
    RegisterDialogTemplate(numbered.id, numbered.dialogTemplate);
}

}  // namespace kavo
