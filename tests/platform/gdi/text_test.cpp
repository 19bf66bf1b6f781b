/*
 * Checks how text is measured and where a line is placed before the host draws it. The measuring
 * tests install no host and rely on the default cell widths. The drawing tests install a host that
 * only stores each placement, so they compare coordinates and clip edges instead of glyphs. Their
 * fixture draws into a 96 by 20 memory bitmap, whose size also limits the expected clipping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gdi/gdi_objects.h"
#include "core/host.h"
#include "win16.h"

namespace {

std::string Sjis(const char* utf8) { return platform::Utf8ToShiftJis(utf8); }

// A single-byte character is 8 pixels wide and a double-byte one 16: three full-width characters
// give 48, two give 32. A lead byte with nothing after it counts as one 8-pixel cell, so "A\x83"
// is 16. The height is 16 even for empty text.
TEST(TextTest, TheNullHostMeasuresHalfAndFullWidthCharacters) {
  const struct {
    const char* name;
    std::string text;
    int width;
  } rows[] = {
      {"two kanji and an ideographic space", Sjis("身体　"), 48},
      {"half-width letters", "ABC", 24},
      {"half-width katakana are single bytes", Sjis("ﾌｧｲﾙ"), 32},
      {"a second byte 0x5C is no backslash", Sjis("表ソ"), 32},
      {"a lone lead byte at the end", "A\x83", 16},
      {"nothing", "", 0},
  };
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(ic, 0);
  for (const auto& row : rows) {
    // The length passed is in bytes, not characters, because the text is Shift_JIS.
    DWORD extent = GetTextExtent(ic, row.text.data(), static_cast<int>(row.text.size()));
    EXPECT_EQ(LOWORD(extent), row.width) << row.name;
    EXPECT_EQ(HIWORD(extent), 16) << row.name;
  }
  EXPECT_TRUE(DeleteDC(ic));
}

TEST(TextTest, OnlyTheDisplayDriverGivesAnInformationContext) {
  EXPECT_EQ(CreateIC("PRINTER", nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(CreateIC(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(GetTextExtent(0, "A", 1), 0u);
}

// Records where the core asks the host to draw.
struct RecordingHost : platform::Host {
  std::vector<platform::TextPlacement> drawn;
  // Nothing is put on the surface, so pixels read back in these tests come from the background box
  // alone.
  void DrawTextLine(platform::Surface&, const platform::TextPlacement& placement, std::string_view) override {
    drawn.push_back(placement);
  }
};

class DrawTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetHost(&host);
    dc = CreateCompatibleDC(0);
    bitmap = CreateCompatibleBitmap(dc, 96, 20);
    old = SelectObject(dc, bitmap);
    SetBkMode(dc, TRANSPARENT);
  }
  // The old bitmap is selected back before the test's own is deleted, since a selected object must
  // not be deleted. The host is a member and has to be uninstalled before it goes away.
  void TearDown() override {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    platform::SetHost(nullptr);
  }
  RecordingHost host;
  HDC dc = 0;
  HBITMAP bitmap = 0;
  HGDIOBJ old = 0;
};

// The label is 48 by 16. Bottom centre in {48, 0, 96, 18} leaves no spare width, so x is 48, and y
// is 18 - 16 = 2. Right in 90 columns gives 90 - 48 = 42, and centring in 19 rows gives 3 / 2 = 1.
// In 47 columns the spare width is -1, and its half goes down to -1, where plain integer division
// would give 0.
TEST_F(DrawTextTest, PlacesTheLineByTheFormatAndClipsToTheRectangle) {
  const std::string label = Sjis("身体　");  // 48 x 16
  const struct {
    const char* name;
    RECT rect;
    UINT format;
    int x, y;
  } rows[] = {
      {"bottom centre of the legend's right half", {48, 0, 96, 18}, DT_SINGLELINE | DT_BOTTOM | DT_CENTER, 48, 2},
      {"top left", {10, 1, 96, 18}, DT_LEFT, 10, 1},
      {"right, vertically centred", {0, 0, 90, 19}, DT_SINGLELINE | DT_RIGHT | DT_VCENTER, 42, 1},
      {"centring a wider text rounds to the left", {0, 0, 47, 16}, DT_CENTER, -1, 0},
      {"bottom needs a single line", {0, 0, 96, 18}, DT_BOTTOM, 0, 0},
  };
  for (const auto& row : rows) {
    host.drawn.clear();
    RECT rect = row.rect;
    EXPECT_EQ(DrawText(dc, label.c_str(), -1, &rect, row.format), 16) << row.name;
    ASSERT_EQ(host.drawn.size(), 1u) << row.name;
    const platform::TextPlacement& drawn = host.drawn[0];
    EXPECT_EQ(drawn.x, row.x) << row.name;
    EXPECT_EQ(drawn.y, row.y) << row.name;
    // The clip is the rectangle cut to the bitmap, which starts at column 0 and is 20 rows high.
    EXPECT_EQ(drawn.clipLeft, std::max<int>(0, rect.left)) << row.name;
    EXPECT_EQ(drawn.clipBottom, std::min<int>(20, rect.bottom)) << row.name;
    EXPECT_EQ(drawn.pixel, 0u) << row.name;
  }
}

// Subtracting the origin (10, -2) moves the rectangle to device 0, 0, 20, 20. The box behind "ABC"
// would be 24 by 16, so the clip ends it at column 19 while its height stays 16. Pixels it misses
// still hold 0.
TEST_F(DrawTextTest, FollowsTheWindowOriginAndFillsTheBoxWhenOpaque) {
  SetWindowOrg(dc, 10, -2);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 0, 255));
  RECT rect{10, -2, 30, 18};  // device columns 0 to 19
  DrawText(dc, "ABC", 3, &rect, DT_LEFT);
  ASSERT_EQ(host.drawn.size(), 1u);
  EXPECT_EQ(host.drawn[0].x, 0);
  EXPECT_EQ(host.drawn[0].y, 0);
  EXPECT_EQ(host.drawn[0].clipRight, 20);
  const platform::Surface& pixels = *platform::FindGdi<platform::Surface>(bitmap);
  EXPECT_EQ(pixels.At(0, 0), 0x0000FFu);
  EXPECT_EQ(pixels.At(19, 15), 0x0000FFu) << "the 24-pixel box is clipped to the rectangle";
  EXPECT_EQ(pixels.At(20, 15), 0u);
  EXPECT_EQ(pixels.At(0, 16), 0u) << "the box is one line high";
}

}  // namespace
