/*
 * Compiles the XPM images into the program and registers them as one table that pairs each
 * resource name with its image. The XPM files are C source, included inside the unnamed namespace
 * so that their arrays stay private to this translation unit.
 */
#include "resources/bitmaps.h"

#include <iterator>

#include "resources/resource_ids.h"
#include "win16.h"

namespace kavo {
namespace {

#include "resources/bitmaps/aisho.xpm"
#include "resources/bitmaps/chart.xpm"
#include "resources/bitmaps/digit0.xpm"
#include "resources/bitmaps/digit1.xpm"
#include "resources/bitmaps/digit2.xpm"
#include "resources/bitmaps/digit3.xpm"
#include "resources/bitmaps/digit4.xpm"
#include "resources/bitmaps/digit5.xpm"
#include "resources/bitmaps/digit6.xpm"
#include "resources/bitmaps/digit7.xpm"
#include "resources/bitmaps/digit8.xpm"
#include "resources/bitmaps/digit9.xpm"
#include "resources/bitmaps/digit_null.xpm"
#include "resources/bitmaps/last28.xpm"
#include "resources/bitmaps/last29.xpm"
#include "resources/bitmaps/last30.xpm"
#include "resources/bitmaps/last31.xpm"
#include "resources/bitmaps/logo.xpm"
#include "resources/bitmaps/month31.xpm"
#include "resources/bitmaps/next.xpm"
#include "resources/bitmaps/today.xpm"
#include "resources/bitmaps/triple.xpm"

// Taking the array by reference lets the compiler deduce N, which a plain pointer would lose. N
// counts the strings of the XPM, not the image's rows: one line of values, 2 colours and 16 pixel
// rows make 19.
template <size_t N>
constexpr BitmapResource Bitmap(const char* name, const char* const (&xpm)[N]) {
  return BitmapResource{name, xpm, static_cast<int>(N)};
}

// A new image needs its include above and an entry here; the count passed on registration follows
// from the table. The digits' indices must match their images, and index 10, after the ten digits,
// is the digit_null image.
const BitmapResource kBitmaps[] = {
    Bitmap(kChartBitmap, chart_xpm),
    Bitmap(kTodayBitmap, today_xpm),
    Bitmap(kTripleBitmap, triple_xpm),
    Bitmap(kMonth31Bitmap, month31_xpm),
    Bitmap(kLast31Bitmap, last31_xpm),
    Bitmap(kLast30Bitmap, last30_xpm),
    Bitmap(kLast29Bitmap, last29_xpm),
    Bitmap(kLast28Bitmap, last28_xpm),
    Bitmap(kNextBitmap, next_xpm),
    Bitmap(kAishoBitmap, aisho_xpm),
    Bitmap(kDigitBitmaps[0], digit0_xpm),
    Bitmap(kDigitBitmaps[1], digit1_xpm),
    Bitmap(kDigitBitmaps[2], digit2_xpm),
    Bitmap(kDigitBitmaps[3], digit3_xpm),
    Bitmap(kDigitBitmaps[4], digit4_xpm),
    Bitmap(kDigitBitmaps[5], digit5_xpm),
    Bitmap(kDigitBitmaps[6], digit6_xpm),
    Bitmap(kDigitBitmaps[7], digit7_xpm),
    Bitmap(kDigitBitmaps[8], digit8_xpm),
    Bitmap(kDigitBitmaps[9], digit9_xpm),
    Bitmap(kDigitBitmaps[10], digit_null_xpm),
    Bitmap(kLogoBitmap, logo_xpm),
};

}  // namespace

void RegisterBitmaps() { RegisterBitmapResources(kBitmaps, static_cast<int>(std::size(kBitmaps))); }

}  // namespace kavo
