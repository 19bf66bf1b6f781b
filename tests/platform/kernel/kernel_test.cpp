/*
 * Exercises the Windows-style calls for global memory and read-only file handles, then the
 * conversions between Shift-JIS and UTF-8. The file tests create their data in a TempFolder, open
 * it with _lopen and check the counts, positions and errors that come back. The last two tests
 * join both halves: a native path is adopted into another form, and opening that form must reach
 * the native file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "win16.h"

namespace {

using kavo::test::TempFolder;

// The lock count decides what unlocking returns: after two locks the first unlock leaves one and
// gives TRUE, the second reaches zero and gives FALSE, which is no error here.
TEST(GlobalMemoryTest, MoveableBlockIsZeroedAndAddressedWhileLocked) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 32001);
  ASSERT_NE(memory, 0);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(memory));
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 32001; ++i) ASSERT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(GlobalLock(memory), bytes) << "a second lock gives the same address";
  EXPECT_EQ(GlobalUnlock(memory), TRUE) << "still locked once";
  EXPECT_EQ(GlobalUnlock(memory), FALSE);
  EXPECT_EQ(GlobalFree(memory), 0);
  EXPECT_EQ(GlobalLock(memory), nullptr) << "a freed handle addresses nothing";
  EXPECT_EQ(GlobalFree(memory), memory) << "freeing twice fails";
}

TEST(GlobalMemoryTest, RefusedSizesAndUnknownHandles) {
  // Both ends of the 32-bit size range, 0 and 4294967295, give a null handle.
  EXPECT_EQ(GlobalAlloc(GHND, 0), 0);
  EXPECT_EQ(GlobalAlloc(GHND, 0xFFFFFFFFu), 0);
  EXPECT_EQ(GlobalLock(0), nullptr);
  EXPECT_EQ(GlobalUnlock(12345), FALSE);
}

// Of ten bytes the first read takes 4, so asking for 16 gives the remaining 6. The next read gives
// 0, which means end of file and differs from HFILE_ERROR.
TEST(FileTest, ReadsAtMostTheCountAndThenTheRest) {
  TempFolder dir;
  std::string path = dir.Write("a.bir", "0123456789");
  HFILE file = _lopen(path.c_str(), OF_READ | OF_SHARE_DENY_WRITE);
  ASSERT_NE(file, HFILE_ERROR);
  char buffer[16] = {};
  EXPECT_EQ(_lread(file, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  EXPECT_EQ(_lread(file, buffer, 16), 6) << "a short read gives what there was";
  EXPECT_EQ(_lread(file, buffer, 16), 0);
  EXPECT_EQ(_lclose(file), 0);
  EXPECT_EQ(_lclose(file), HFILE_ERROR);
  EXPECT_EQ(_lread(file, buffer, 1), static_cast<UINT>(HFILE_ERROR)) << "closed";
}

// Origins 0, 1 and 2 are start, current position and end. The position goes 10, 3, then 3 + 2 = 5;
// reading "56" moves it to 7, where both refused seeks must leave it.
TEST(FileTest, SeekGivesThePositionFromEachOrigin) {
  TempFolder dir;
  std::string path = dir.Write("a.bir", "0123456789");
  HFILE file = _lopen(path.c_str(), OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(_llseek(file, 0, 2), 10) << "the end is the size";
  EXPECT_EQ(_llseek(file, 3, 0), 3);
  EXPECT_EQ(_llseek(file, 2, 1), 5);
  char buffer[2];
  EXPECT_EQ(_lread(file, buffer, 2), 2u);
  EXPECT_EQ(std::string(buffer, 2), "56");
  EXPECT_EQ(_llseek(file, -1, 0), HFILE_ERROR) << "before the start";
  EXPECT_EQ(_llseek(file, 0, 3), HFILE_ERROR) << "no such origin";
  EXPECT_EQ(_llseek(file, 0, 1), 7) << "a refused move leaves the position";
  _lclose(file);
  EXPECT_EQ(_llseek(file, 0, 2), HFILE_ERROR) << "closed";
}

TEST(FileTest, WhatIsNoRegularFileDoesNotOpen) {
  TempFolder dir;
  std::string fifo = dir.path() + "/fifo";
  // A blocking open of a FIFO for reading waits for a writer, so an open without a check would
  // hang this test rather than fail it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"missing file", dir.path() + "/missing.bir"},
      {"directory", dir.path()},
      {"FIFO without writer (must not wait)", fifo},
      {"character device", "/dev/zero"},
      {"empty path", ""},
  };
  for (const Case& c : cases) {
    HFILE file = _lopen(c.path.c_str(), OF_READ | OF_SHARE_DENY_WRITE);
    EXPECT_EQ(file, HFILE_ERROR) << c.name;
    if (file != HFILE_ERROR) _lclose(file);
  }
  EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
}

TEST(FileTest, WriteModesAreRefusedAndTheFileStaysAsItWas) {
  TempFolder dir;
  std::string path = dir.Write("keep.bir", "keep");
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  EXPECT_EQ(_lopen(path.c_str(), OF_WRITE), HFILE_ERROR);
  EXPECT_EQ(_lopen(path.c_str(), OF_READWRITE), HFILE_ERROR);
  // A permitted open and read also lie between the two stat calls, so the unchanged size and times
  // cover them as well as the refused modes.
  HFILE file = _lopen(path.c_str(), OF_READ);
  char buffer[8];
  _lread(file, buffer, sizeof buffer);
  _lclose(file);
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_size, 4);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST(FileTest, UnreadableFileDoesNotOpen) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder dir;
  std::string path = dir.Write("secret.bir", "x");
  chmod(path.c_str(), 0);
  EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR);
}

TEST(FileTest, HandlesThatWereNotOpenedAreRefused) {
  char buffer[4];
  // Descriptors 0 and 1 normally exist in the process. Passing them straight to the system could
  // wait for input or close the test's own output.
  EXPECT_EQ(_lread(0, buffer, 4), static_cast<UINT>(HFILE_ERROR)) << "standard input is no opened file";
  EXPECT_EQ(_lclose(1), HFILE_ERROR);
}

TEST(NativeTextTest, ShiftJisToUtf8) {
  struct Case {
    const char* name;
    std::string shiftJis;
    std::string utf8;
  };
  // The byte 0x5C is a backslash on its own but the second half of a character after 0x95 or 0x83,
  // so pairs must be taken whole.
  const Case cases[] = {
      {"ascii", "Taro 1990", "Taro 1990"},
      {"second byte 0x5C", "\x95\x5C\x83\x5C", "表ソ"},
      {"half-width katakana", "\xB6\xC5", "ｶﾅ"},
      {"lone lead byte at the end", "AB\x81", "AB\uFFFD"},
      {"byte that is no character",
       "A\xFF"
       "B",
       "A\uFFFDB"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ShiftJisToUtf8(c.shiftJis), c.utf8) << c.name;
}

TEST(NativeTextTest, Utf8ToShiftJisMarksWhatCodePage932Lacks) {
  EXPECT_EQ(platform::Utf8ToShiftJis("山田 A"), "\x8E\x52\x93\x63 A");
  EXPECT_EQ(platform::Utf8ToShiftJis("a\U0001F600b"), "a?b");
  // The literal is split because a hex escape takes every hex digit that follows, and b is one.
  EXPECT_EQ(platform::Utf8ToShiftJis("a\xFF"
                                     "b"),
            "a?b");
}

TEST(NativeTextTest, ValidUtf8ReplacesWhatIsNotUtf8) {
  EXPECT_EQ(platform::ValidUtf8("家族.bir"), "家族.bir");
  // The cut sequence E5 AE becomes one replacement character, not one for each byte; the control
  // character is valid UTF-8 and stays.
  EXPECT_EQ(platform::ValidUtf8("a\xFF\x01b\xE5\xAE"), "a\uFFFD\x01b\uFFFD");
}

TEST(NativeTextTest, AdoptedPathOpensTheNativeFileEvenWhenItsFormLostCharacters) {
  TempFolder dir;
  // The emoji has no Shift-JIS form, so converting the adopted path back cannot restore the name;
  // the open has to find the native path some other way.
  std::string native = dir.Write("家族\U0001F600.bir", "data");
  std::string shiftJis = platform::AdoptNativePath(native);
  EXPECT_NE(shiftJis, native);
  HFILE file = _lopen(shiftJis.c_str(), OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  char buffer[8] = {};
  EXPECT_EQ(_lread(file, buffer, 8), 4);
  _lclose(file);
  EXPECT_EQ(platform::NativePathOf("never/adopted"), "never/adopted");
}

// A buffer that keeps the first bytes of a long path still opens the whole
// one, not a file that those bytes happen to name.
TEST(NativeTextTest, ACutPathOpensTheWholeFile) {
  TempFolder dir;
  std::string folder = dir.path() + "/" + std::string(200, 'd') + "/";
  std::filesystem::create_directories(folder);
  // The b's fill the path to exactly 300 bytes: a folder part of 230 gets 66 of them plus the 4 of
  // ".BIR". The cut at 254 then falls inside the b's.
  std::string whole = folder + std::string(300 - folder.size() - 4, 'b') + ".BIR";
  std::ofstream(whole) << "whole";
  // This second file really exists under the cut name and holds 3 bytes, so reading 5 below proves
  // that the whole path was opened.
  std::ofstream(whole.substr(0, 254)) << "cut";
  std::string cut = platform::AdoptNativePathCut(whole, 254);
  EXPECT_EQ(cut, whole.substr(0, 254));
  HFILE file = _lopen(cut.c_str(), OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  char buffer[8] = {};
  EXPECT_EQ(_lread(file, buffer, 8), 5);
  _lclose(file);
  EXPECT_EQ(platform::AdoptNativePathCut("short.BIR", 254), "short.BIR");
}

}  // namespace
