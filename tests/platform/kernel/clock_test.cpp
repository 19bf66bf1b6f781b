/*
 * Checks that the current time can be pinned to a fixed value and released again, and that a
 * file's modification time agrees with stat.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "win16.h"
#include "win16/clock.h"

namespace {

TEST(ClockTest, PinnedTimeWinsUntilUnpinned) {
  platform::PinCurrentTime(946684800);
  EXPECT_EQ(CurrentTime(), 946684800);
  // Zero removes the pin, which also gives later tests the real clock. The tolerance of 5 seconds
  // covers the delay between the two readings.
  platform::PinCurrentTime(0);
  EXPECT_NEAR(static_cast<double>(CurrentTime()), static_cast<double>(std::time(nullptr)), 5.0);
}

TEST(ClockTest, FileModificationTimeIsStatsOrZero) {
  std::string path = testing::TempDir() + "clock_test_file";
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(FileModificationTime(path.c_str()), static_cast<DWORD>(status.st_mtime));
  unlink(path.c_str());
  EXPECT_EQ(FileModificationTime(path.c_str()), 0u);
  EXPECT_EQ(FileModificationTime(nullptr), 0u);
}

}  // namespace
