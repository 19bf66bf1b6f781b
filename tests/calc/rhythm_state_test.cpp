// Where a rhythm stands on a day, checked against the zero crossings found
// in half days: critical within half a day of one, else high while the sine
// is positive and low while it is negative.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/rhythm.h"

namespace kavo {
namespace {

TEST(RhythmStateTest, EveryPhaseOfEveryRhythmFollowsItsCrossings) {
  for (Rhythm rhythm : {kPhysical, kEmotional, kIntellectual}) {
    const int period = kRhythmPeriods[rhythm];
    for (int phase = 0; phase < period; ++phase) {
      bool nearCrossing = false;
      for (int halfDay = 2 * phase - 1; halfDay <= 2 * phase + 1; ++halfDay)
        nearCrossing = nearCrossing || (halfDay + 2 * period) % period == 0;
      const double value = std::sin(2 * std::numbers::pi * phase / period);
      const RhythmState expected = nearCrossing ? RhythmState::kCritical
                                   : value > 0  ? RhythmState::kHigh
                                                : RhythmState::kLow;
      EXPECT_EQ(StateOf(static_cast<uint16_t>(phase), rhythm), expected) << "period " << period << " phase " << phase;
    }
  }
}

}  // namespace
}  // namespace kavo
