// The compatibility panel, read from its pixels: the background, and the
// digits and blanks of each rhythm's field.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "core/gdi/gdi_objects.h"
#include "tests/panels/panel_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/row_name.h"

namespace kavo::test {
namespace {

using platform::Surface;

// FindGdi gives a pointer that is dereferenced at once, so the handle must name a live bitmap. The
// result refers to the bitmap's own surface and stays good only as long as that bitmap does.
const Surface& Image(HBITMAP bitmap) { return *platform::FindGdi<Surface>(bitmap); }

// The three fields as they should read, physical, emotional, intellectual;
// a space is a blank position.
using Fields = std::array<std::string, 3>;

// The background with the digits' black pixels turned white.
Surface ExpectedPicture(const Fields& fields) {
  // A copy, so that painting the expected digits leaves the shared background untouched.
  Surface picture = Image(App().SharedBitmaps.aisho);
  // The fields start 39 pixels apart, and three digits of 8 pixels take 24 of them.
  const int fieldLeft[3] = {13, 52, 91};
  for (int rhythm = 0; rhythm < 3; ++rhythm) {
    for (int position = 0; position < 3; ++position) {
      const char c = fields[rhythm][position];
      // A blank has no image. Without this line the space would give the index 32 - 48 = -16.
      if (c == ' ') continue;
      const Surface& digit = Image(App().SharedBitmaps.DigitImages[c - '0']);
      // Only the digit's black pixels are carried over, as white; elsewhere the background stays.
      // The middle digit of the emotional field starts at x = 52 + 8 * 1 = 60, and its 14 rows lie
      // at y = 1 to 14.
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
          if (digit.At(x, y) == kBlack) picture.At(fieldLeft[rhythm] + 8 * position + x, 1 + y) = kWhite;
    }
  }
  return picture;
}

class CompatibilityTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    panel = MakeCompatibility();
  }
  const Surface& Painted() { return Pixels(panel); }
  HWND panel = 0;
};

// ExpectedPicture reads three positions from a field, so a blank field needs three spaces and not
// an empty string.
const Fields kBlankFields = {"   ", "   ", "   "};

struct PairCase {
  const char* name;
  WPARAM valid;
  LPARAM difference;
  Fields fields;
};

void PrintTo(const PairCase& row, std::ostream* out) { *out << row.name; }

class CompatibilityDigits : public CompatibilityTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(CompatibilityDigits, ShowEachRhythmsPercentageInWhite) {
  const PairCase& c = GetParam();
  SetPerson(panel, c.valid, c.difference);
  EXPECT_EQ(Painted().pixels, ExpectedPicture(c.fields).pixels);
}

// 21252 is 23 * 28 * 33, so after that many days the three cycles meet again at 100. Fourteen days
// are half of 28, hence the emotional 0, and a single digit stands in the middle position. The
// difference -1 is read as 4294967295, which leaves 11, 3 and 3 after division by 23, 28 and 33
// and so gives 4, 79 and 82.
INSTANTIATE_TEST_SUITE_P(Pairs, CompatibilityDigits,
                         ::testing::Values(PairCase{"SameBirthDay", 1, 0, {"100", "100", "100"}},
                                           PairCase{"WholeTripleCycle", 1, 21252, {"100", "100", "100"}},
                                           PairCase{"FourteenDays", 1, 14, {" 22", " 0 ", " 15"}},
                                           PairCase{"NineDaysTheDepartingRow", 1, 9, {" 22", " 36", " 46"}},
                                           PairCase{"DifferenceTakenUnsigned", 1, -1, {" 4 ", " 79", " 82"}},
                                           PairCase{"NotAValidPair", 0, 14, kBlankFields}),
                         kavo::test::RowName());

TEST_F(CompatibilityTest, BeforeAnyPairShowsTheBackgroundAlone) {
  Repaint(panel);
  EXPECT_EQ(Painted().pixels, Image(App().SharedBitmaps.aisho).pixels);
}

TEST_F(CompatibilityTest, TwoPanelsKeepTheirOwnPairs) {
  // Both messages go out before either panel is repainted, so a pair kept in one place for both
  // panels would show 14's picture nowhere.
  HWND upper = panel, lower = MakeCompatibility();
  SendMessage(upper, PM_SETPERSON, 1, 14);
  SendMessage(lower, PM_SETPERSON, 1, 9);
  // This order repaints a panel both right after the other one and right after itself.
  for (HWND hwnd : {lower, upper, upper, lower}) Repaint(hwnd);
  EXPECT_EQ(Pixels(upper).pixels, ExpectedPicture({" 22", " 0 ", " 15"}).pixels);
  EXPECT_EQ(Pixels(lower).pixels, ExpectedPicture({" 22", " 36", " 46"}).pixels);
}

TEST_F(CompatibilityTest, MissingDigitImagesLeaveTheirFieldsBlank) {
  // The set is kept whole and put back after the paint, because the application state is shared
  // with the tests that follow.
  const SharedBitmapSet kept = App().SharedBitmaps;
  for (HBITMAP& digit : App().SharedBitmaps.DigitImages) digit = 0;
  SetPerson(panel, 1, 14);
  App().SharedBitmaps = kept;
  EXPECT_EQ(Painted().pixels, Image(App().SharedBitmaps.aisho).pixels);
}

TEST_F(CompatibilityTest, GoldenPictures) {
  SetPerson(panel, 1, 14);
  EXPECT_TRUE(MatchesGolden(Painted(), "compatibility_14"));
  // The same panel goes on from 14 to 0, so the second picture also shows that the old digits are
  // gone.
  SetPerson(panel, 1, 0);
  EXPECT_TRUE(MatchesGolden(Painted(), "compatibility_100"));
}

}  // namespace
}  // namespace kavo::test
