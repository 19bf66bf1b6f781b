/*
 * Runs the render command as a separate process and judges it by its exit status and by the PNG
 * files it leaves. Each test works in its own temporary folder, made before the body and removed
 * after it. Pictures are compared byte for byte, with the same --today on both sides so that the
 * date cannot make a difference. A missing or broken picture reads as 0 x 0, so two failed renders
 * could compare equal; the tests therefore also check a width. Status 2 stands for refused
 * arguments or a refused output name, status 1 for a picture that cannot be written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/tools/cli_run.h"
#include "win16/native_text.h"

namespace {

struct PngFile {
  uint32_t width = 0;
  uint32_t height = 0;
  std::string bytes;
};

// The size comes from the IHDR chunk, which a PNG file always starts with.
PngFile ReadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  PngFile png;
  png.bytes.assign(std::istreambuf_iterator<char>(file), {});
  // 24 bytes reach to the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
  // height 4. Anything shorter or without the letters PNG keeps the size 0 x 0, but its bytes are
  // still returned.
  if (png.bytes.size() < 24 || png.bytes.compare(1, 3, "PNG") != 0) return png;
  // PNG numbers are big-endian whatever the machine: 00 00 02 72 gives 2 * 256 + 114 = 626.
  auto word = [&](size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(png.bytes.data() + at);
    return static_cast<uint32_t>(b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]);
  };
  png.width = word(16);
  png.height = word(20);
  return png;
}

class RenderCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this file side by side.
    directory_ = std::filesystem::temp_directory_path() /
                 ("kavo-render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string Out(const char* name) { return (directory_ / name).string(); }
  // KAVO_SOURCE_DIR must be set in the environment of the test run.
  std::string Sample() { return std::string(std::getenv("KAVO_SOURCE_DIR")) + "/examples/KAVO.BIR"; }
  std::filesystem::path directory_;
};

TEST_F(RenderCommandTest, DrawsTheWholeWindowAndTheMonthAskedFor) {
  std::string december = Out("december.png"), january = Out("january.png"), again = Out("again.png");
  ASSERT_EQ(RunCli("render " + Sample() + " --today 2026-12-20 -o " + december).status, 0);
  ASSERT_EQ(RunCli("render " + Sample() + " --today 2026-12-20 --month 2027-01 -o " + january).status, 0);
  // Names the month that --today already implies, with the options in the other order; the picture
  // must match the first one.
  ASSERT_EQ(RunCli("render " + Sample() + " --month 2026-12 --today 2026-12-20 -o " + again).status, 0);
  PngFile shown = ReadPng(december);
  EXPECT_EQ(shown.width, 626u);
  EXPECT_GT(shown.height, 390u) << "the client area and the menu bar above it";
  EXPECT_NE(ReadPng(january).bytes, shown.bytes);
  EXPECT_EQ(ReadPng(again).bytes, shown.bytes) << "today's month is the month shown at start";
}

// The sample as today's editors save it: UTF-8 with LF line ends.
TEST_F(RenderCommandTest, AUtf8FileDrawsTheWindowOfItsShiftJisTwin) {
  std::ifstream sample(Sample(), std::ios::binary);
  std::string shiftJis(std::istreambuf_iterator<char>(sample), {}), crLf;
  // Dropping each CR after the conversion leaves LF alone as the line end, so this file differs
  // from the sample in both encoding and line ends.
  for (char c : platform::ShiftJisToUtf8(shiftJis))
    if (c != '\r') crLf += c;
  std::string utf8 = Out("sample-utf8.bir");
  std::ofstream(utf8, std::ios::binary) << crLf;
  std::string fromShiftJis = Out("shift-jis.png"), fromUtf8 = Out("utf8.png");
  ASSERT_EQ(RunCli("render " + Sample() + " --today 2026-12-20 -o " + fromShiftJis).status, 0);
  ASSERT_EQ(RunCli("render " + utf8 + " --today 2026-12-20 -o " + fromUtf8).status, 0);
  // Rules out two unreadable pictures, whose bytes would be equal too.
  EXPECT_GT(ReadPng(fromUtf8).width, 0u);
  EXPECT_EQ(ReadPng(fromUtf8).bytes, ReadPng(fromShiftJis).bytes);
}

TEST_F(RenderCommandTest, BadArgumentsAndUnwritablePictures) {
  // Each row breaks one thing: a missing file, a missing output, an option without its value, a
  // month or day that does not exist, a year out of range or an unknown option.
  for (const std::string& arguments : std::vector<std::string>{
           "render", "render " + Sample(), "render " + Sample() + " -o", "render -o x.png",
           "render " + Sample() + " --month 2026-13 -o x.png", "render " + Sample() + " --month 1581-12 -o x.png",
           "render " + Sample() + " --today 2026-02-30 -o x.png", "render " + Sample() + " --frobnicate -o x.png"})
    EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
  // The arguments are well formed here and only the writing fails, hence 1 and not 2.
  EXPECT_EQ(RunCli("render " + Sample() + " -o " + Out("no/such/folder/x.png")).status, 1);
}

// The output may not be an input, under any of its names; the picture
// arrives whole under the output's name and nothing else is left behind.
TEST_F(RenderCommandTest, TheBirthdayFileIsNeverReplacedAndThePictureArrivesWhole) {
  const std::string data = Out("F.BIR"), link = Out("link.png");
  std::filesystem::copy_file(Sample(), data);
  std::filesystem::create_symlink(data, link);
  std::ifstream original(data, std::ios::binary);
  const std::string before(std::istreambuf_iterator<char>(original), {});
  // Three spellings of one file: its own path, a symbolic link to it and a path with a needless
  // "/./". Comparing names as text would catch only the first.
  for (const std::string& output : {data, link, directory_.string() + "/./F.BIR"}) {
    EXPECT_EQ(RunCli("render " + data + " --today 2026-12-20 -o " + output).status, 2) << output;
    std::ifstream after(data, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before) << output;
  }
  const std::string picture = Out("F.png");
  // This text is no PNG and would read as width 0, so the width check below proves that the old
  // content was replaced.
  std::ofstream(picture) << "an old picture";
  ASSERT_EQ(RunCli("render " + data + " --today 2026-12-20 -o " + picture).status, 0);
  EXPECT_GT(ReadPng(picture).width, 0u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) names.push_back(entry.path().filename());
  // A directory is listed in no fixed order. link.png is the symbolic link made above; a leftover
  // temporary file would show up as an extra name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"F.BIR", "F.png", "link.png"}));
}

}  // namespace
