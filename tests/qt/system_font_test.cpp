// The system font is IPAGothic at 16 pixels, measured and drawn through
// the layer's text calls.
#include <QFontInfo>

#include "core/gdi/gdi_objects.h"
#include "qt/system_font.h"
#include "qt_test_app.h"

namespace kavo::test {
namespace {

class SystemFontTest : public QtHostTest {};

// A full-width character takes 16 pixels and a half-width one 8. The label has three full-width
// characters, 3 x 16 = 48; the katakana row has four half-width ones, its voicing mark counting as
// a character, 4 x 8 = 32.
TEST_F(SystemFontTest, IsIpaGothicWithFullWidthCharactersOfSixteenPixels) {
  EXPECT_EQ(QFontInfo(platform::qt::SystemFont()).family(), QStringLiteral("IPAGothic"));
  const struct {
    const char* name;
    const char* utf8;
    int width;
  } rows[] = {
      {"a legend label", "身体　", 48},
      {"half-width letters", "ABC", 24},
      {"half-width katakana", "ﾃﾞｰﾀ", 32},
  };
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  for (const auto& row : rows) {
    std::string text = platform::Utf8ToShiftJis(row.utf8);
    // The length is in Shift-JIS bytes, not characters: the label's three characters are six
    // bytes.
    DWORD extent = GetTextExtent(ic, text.c_str(), static_cast<int>(text.size()));
    EXPECT_EQ(LOWORD(extent), row.width) << row.name;
    EXPECT_EQ(HIWORD(extent), 16) << row.name;
  }
  DeleteDC(ic);
}

TEST_F(SystemFontTest, DrawTextInksOnlyTheLinesBoxAndKeepsPixelsOpaqueFree) {
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 96, 20);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH menu = CreateSolidBrush(GetSysColor(COLOR_MENU));
  RECT all{0, 0, 96, 20};
  FillRect(dc, &all, menu);
  SetBkMode(dc, TRANSPARENT);
  std::string label = platform::Utf8ToShiftJis("身体　");
  RECT right{48, 0, 96, 20};
  // The text is exactly as wide as the rectangle, 48 pixels, and 16 high, so bottom alignment in
  // 20 rows puts it on rows 4 to 19.
  DrawText(dc, label.c_str(), static_cast<int>(label.size()), &right, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
  const platform::Surface& pixels = *platform::FindGdi<platform::Surface>(bitmap);
  int inked = 0, dark = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 96; ++x) {
      uint32_t pixel = pixels.At(x, y);
      ASSERT_EQ(pixel >> 24, 0u) << "(" << x << ", " << y << ")";
      // Background, as filled above with the menu colour; every other value counts as ink.
      if (pixel == 0xC0C0C0u) continue;
      ++inked;
      if (pixel < 0x404040u) ++dark;
      EXPECT_TRUE(x >= 48 && y >= 4) << "ink outside the line's box at (" << x << ", " << y << ")";
    }
  EXPECT_GT(inked, 40);
  EXPECT_GT(dark, 10) << "the text is black";
  // The bitmap has to leave the DC before it can be deleted.
  SelectObject(dc, old);
  DeleteObject(menu);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace
}  // namespace kavo::test
