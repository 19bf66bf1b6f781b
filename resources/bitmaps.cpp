#include "resources/bitmaps.h"

#include <iterator>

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

template <size_t N>
constexpr BitmapResource Bitmap(const char* name, const char* const (&xpm)[N]) {
  return BitmapResource{name, xpm, static_cast<int>(N)};
}

const BitmapResource kBitmaps[] = {
    Bitmap("IDB_BITMAP_CHART", chart_xpm),   Bitmap("IDB_BITMAP_TODAY", today_xpm),
    Bitmap("IDB_BITMAP_TRIPLE", triple_xpm), Bitmap("IDB_BITMAP_31", month31_xpm),
    Bitmap("IDB_BITMAP_LAST31", last31_xpm), Bitmap("IDB_BITMAP_LAST30", last30_xpm),
    Bitmap("IDB_BITMAP_LAST29", last29_xpm), Bitmap("IDB_BITMAP_LAST28", last28_xpm),
    Bitmap("IDB_BITMAP_NEXT", next_xpm),     Bitmap("IDB_BITMAP_AISHO", aisho_xpm),
    Bitmap("IDB_BITMAP_0", digit0_xpm),      Bitmap("IDB_BITMAP_1", digit1_xpm),
    Bitmap("IDB_BITMAP_2", digit2_xpm),      Bitmap("IDB_BITMAP_3", digit3_xpm),
    Bitmap("IDB_BITMAP_4", digit4_xpm),      Bitmap("IDB_BITMAP_5", digit5_xpm),
    Bitmap("IDB_BITMAP_6", digit6_xpm),      Bitmap("IDB_BITMAP_7", digit7_xpm),
    Bitmap("IDB_BITMAP_8", digit8_xpm),      Bitmap("IDB_BITMAP_9", digit9_xpm),
    Bitmap("IDB_BITMAP_NULL", digit_null_xpm), Bitmap("IDB_BITMAP_LOGO", logo_xpm),
};

}  // namespace

void RegisterBitmaps() { RegisterBitmapResources(kBitmaps, static_cast<int>(std::size(kBitmaps))); }

}  // namespace kavo
