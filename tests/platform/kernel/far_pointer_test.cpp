/*
 * Checks that a pointer turned into an integer token comes back unchanged, with a stable token per
 * address and null for zero or a negative token.
 */
#include <gtest/gtest.h>

#include "win16.h"

namespace {

TEST(FarPointerTest, RoundTripsAndKeepsNullAsZero) {
  char a[4], b[4];
  EXPECT_EQ(FarPointer(nullptr), 0);
  EXPECT_EQ(FromFarPointer(0), nullptr);
  LPARAM tokenA = FarPointer(a);
  EXPECT_NE(tokenA, FarPointer(b));
  EXPECT_EQ(FarPointer(a), tokenA);
  EXPECT_EQ(FromFarPointerAs<char>(tokenA), a);
  EXPECT_EQ(FromFarPointer(-5), nullptr);
}

}  // namespace
