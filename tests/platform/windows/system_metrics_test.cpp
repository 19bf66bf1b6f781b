/*
 * Checks the fixed answers the platform layer gives for screen size, menu height and system
 * colours when no test has installed a host.
 */
#include <gtest/gtest.h>

#include "win16.h"

namespace {

TEST(SystemTest, TheNullHostHasAFixedScreenAndTheLayersMenuRow) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 20);
  // An index that stands for no metric gives 0, as an unknown colour index below gives black.
  EXPECT_EQ(GetSystemMetrics(-1), 0);
}

TEST(SystemTest, SystemColoursAreTheClassicScheme) {
  EXPECT_EQ(GetSysColor(COLOR_MENU), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_APPWORKSPACE), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(99), RGB(0, 0, 0));
}

}  // namespace
