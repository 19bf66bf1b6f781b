#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/cli_run.h"
#include "tools/panel_pictures.h"
#include "tools/sheet_layout.h"

namespace {

using kavo::cli::kA4;

// Runs a program of poppler-utils; its standard output.
std::string Poppler(const std::string& command) {
  const kavo::test::CommandOutput run = kavo::test::RunCommand(command + " 2>/dev/null");
  EXPECT_EQ(run.status, 0) << command;
  return run.out;
}

// Each run of spaces, ideographic ones too, made one space: pdftotext
// reads an ideographic space as a gap between words.
std::string OneSpace(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    bool ideographic = text.compare(i, 3, "\u3000") == 0, space = ideographic || text[i] == ' ';
    if (ideographic) i += 2;
    if (!space || out.empty() || out.back() != ' ') out += space ? ' ' : text[i];
  }
  return out;
}

// The text of the PDF in reading order.
std::string PdfText(const std::string& arguments) { return OneSpace(Poppler("pdftotext -raw " + arguments + " -")); }

std::string InfoField(const std::string& info, const std::string& field) {
  size_t at = info.find(field + ":");
  if (at == std::string::npos) return "";
  size_t start = info.find_first_not_of(' ', at + field.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// A page drawn back by pdftoppm as a binary PPM.
struct Page {
  int width = 0, height = 0;
  std::string rgb;
  uint32_t At(int x, int y) const {
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.data()) + 3 * (static_cast<size_t>(y) * width + x);
    return static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  }
};

Page ReadPpm(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int maximum = 0;
  Page page;
  file >> magic >> page.width >> page.height >> maximum;
  file.get();
  page.rgb.assign(std::istreambuf_iterator<char>(file), {});
  EXPECT_EQ(magic, "P6");
  EXPECT_EQ(page.rgb.size(), 3u * page.width * page.height);
  return page;
}

// At 300 dpi a sheet pixel is 4 x 4 dots; the middle of one is sampled.
constexpr int kDotsPerPixel = 4;

uint32_t SheetPixel(const Page& page, int x, int y) {
  return page.At(x * kDotsPerPixel + kDotsPerPixel / 2, y * kDotsPerPixel + kDotsPerPixel / 2);
}

// The panel picture whose top left is at (left, top) of the page, in sheet pixels.
platform::Pixels PictureAt(const Page& page, int left, int top, int width, int height) {
  platform::Pixels picture{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.rows.push_back(SheetPixel(page, left + x, top + y));
  return picture;
}

class SheetCommandTest : public ::testing::Test {
 protected:
  std::string Out(const std::string& name) { return temp.Path(name); }
  std::string Sample() { return std::string(std::getenv("KAVO_SOURCE_DIR")) + "/examples/KAVO.BIR"; }
  kavo::test::TempFolder temp;
  const std::string folder = temp.path();
};

// The 13 people of the sample file. In March 2025, 森川 翔太 (third) has a
// triple critical day on the 11th and 森川 みのり (fourth) on the 27th;
// ほしの ゆう (twelfth) on the 11th too.
const char* const kSampleNames[] = {
    "森川 健一",   "森川 由美子",   "森川 翔太",    "森川 みのり",    "さくらい まさお", "桜井 ちよ", "はしもと りょう",
    "橋本 あおい", "ノグチ ヒロシ", "野口　さとみ", "Kimura Daisuke", "ほしの ゆう",     "Aoyama Rin"};

TEST_F(SheetCommandTest, APdfOfTheRightPagesPaperAndText) {
  std::string a4 = Out("a4.pdf"), letter = Out("letter.pdf");
  ASSERT_EQ(RunCli("sheet " + Sample() + " --month 2025-03 --today 2025-03-11 -o " + a4).status, 0);
  ASSERT_EQ(RunCli("sheet " + Sample() + " --month 2025-03 --today 2025-03-11 --paper letter -o " + letter).status, 0);
  std::string info = Poppler("pdfinfo " + a4);
  EXPECT_EQ(InfoField(info, "Pages"), "3") << "five people on a page";
  EXPECT_EQ(InfoField(info, "Page size"), "595 x 842 pts (A4)");
  EXPECT_EQ(InfoField(info, "Title"), "２０２５年３月 - わが家と友だち");
  std::string letterInfo = Poppler("pdfinfo " + letter);
  EXPECT_EQ(InfoField(letterInfo, "Pages"), "4") << "four people on a page";
  EXPECT_EQ(InfoField(letterInfo, "Page size"), "612 x 792 pts (letter)");

  std::string fonts = Poppler("pdffonts " + a4);
  EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("yes"), std::string::npos) << "embedded: " << fonts;

  std::string text = PdfText(a4);
  for (const char* name : kSampleNames) EXPECT_NE(text.find(OneSpace(name)), std::string::npos) << name;
  EXPECT_NE(text.find("森川 健一 1963年7月21日生まれ 男性"), std::string::npos) << text;
  std::string page1 = PdfText("-f 1 -l 1 " + a4);
  EXPECT_NE(page1.find("3月11日（火） 森川 翔太\n3月27日（木） 森川 みのり"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("ほしの ゆう"), std::string::npos) << "a page's foot names the page's people";
  std::string page3 = PdfText("-f 3 -l 3 " + a4);
  EXPECT_NE(page3.find("3月11日（火） ほしの ゆう"), std::string::npos) << page3;
  std::string page2 = PdfText("-f 2 -l 2 " + a4);
  EXPECT_NE(page2.find("今月のトリプルクリティカル日（グラフの桃色の日）: なし"), std::string::npos) << page2;
}

// Without a session's runtime folder Qt would make one of its own in the
// temporary folder and say so; the sheet leaves none behind and says nothing.
TEST_F(SheetCommandTest, WithoutARuntimeFolderNothingIsLeftInTheTemporaryFolder) {
  const std::string temporary = Out("tmp");
  std::filesystem::create_directory(temporary);
  CliResult run = RunShell("env -u XDG_RUNTIME_DIR TMPDIR=" + temporary + " " + KAVO_CLI_PATH + " sheet " + Sample() +
                           " --month 2025-03 -o " + Out("sheet.pdf") + " 2>&1");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

TEST_F(SheetCommandTest, ChartsPrintAsThePanelsPaintThem) {
  std::string pdf = Out("march.pdf");
  ASSERT_EQ(RunCli("sheet " + Sample() + " --month 2025-03 --today 2025-03-11 -o " + pdf).status, 0);
  Poppler("pdftoppm -r 300 -f 1 -l 1 " + pdf + " " + Out("page"));
  Page page = ReadPpm(Out("page-1.ppm"));
  ASSERT_EQ(page.width, 2480) << "A4 at 300 dpi";

  const int left = kavo::cli::PanelLeft(kA4);
  auto chartTop = [](int slot) { return kavo::cli::BlockTop(slot) + kavo::cli::kNameLineHeight; };
  // Cell c of a chart spans x = 14c to 14c + 13; day d of the month is
  // cell d + 1. Row 2 lies below the frame and the marker's red top row.
  auto cell = [&](int slot, int day) { return SheetPixel(page, left + 14 * (day + 1) + 2, chartTop(slot) + 2); };
  EXPECT_EQ(cell(2, 11), 0xFF00FFu) << "森川 翔太: triple critical on the 11th, over today's cell";
  EXPECT_EQ(cell(3, 27), 0xFF00FFu) << "森川 みのり: triple critical on the 27th";
  EXPECT_EQ(cell(3, 11), 0xFFFF00u) << "森川 みのり: today's cell";
  EXPECT_EQ(cell(3, 12), 0xFFFFFFu);
  EXPECT_EQ(SheetPixel(page, left, chartTop(0) + 50), 0x00FFFFu) << "a man's frame is cyan";
  EXPECT_EQ(SheetPixel(page, left, chartTop(1) + 50), 0xFF00FFu) << "a woman's frame is magenta";

  // Every pixel of the five charts and date bars is the panels' own.
  kavo::cli::PanelPictures pictures;
  pictures.ShowMonth(2025, 3, kavo::MakeDayNumber(2025, 3, 11));
  const int32_t births[] = {kavo::MakeDayNumber(1963, 7, 21), kavo::MakeDayNumber(1966, 2, 14),
                            kavo::MakeDayNumber(1994, 5, 3), kavo::MakeDayNumber(1997, 11, 27),
                            kavo::MakeDayNumber(1937, 3, 3)};
  const uint16_t sexes[] = {1, 2, 1, 2, 1};
  platform::Pixels dateBar = pictures.DateBar();
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(PictureAt(page, left, chartTop(slot), 490, 96).rows, pictures.Chart(births[slot], sexes[slot]).rows)
        << "chart " << slot;
    EXPECT_EQ(PictureAt(page, left, chartTop(slot) + 96, 490, 20).rows, dateBar.rows) << "date bar " << slot;
  }
}

// The longest title a file can have (64 bytes, all full-width) does not
// fit beside the page number: it ends in an ellipsis before it, and the
// number's corner of the page is as with a short title.
TEST_F(SheetCommandTest, ALongTitleLeavesThePageNumberClear) {
  std::string title;
  for (int i = 0; i < 4; ++i) title += "長い長い題名のファイルです";
  const std::string shortPdf = Out("short.pdf"), longPdf = Out("long.pdf"), person = "\n森川 健一 1963-07-21 M\n";
  std::ofstream(Out("short.bir"), std::ios::binary) << "TITLE=短い" << person;
  std::ofstream(Out("long.bir"), std::ios::binary) << "TITLE=" << title << person;
  ASSERT_EQ(RunCli("sheet " + Out("short.bir") + " --month 2025-03 -o " + shortPdf).status, 0);
  ASSERT_EQ(RunCli("sheet " + Out("long.bir") + " --month 2025-03 -o " + longPdf).status, 0);
  std::string text = PdfText(longPdf);
  EXPECT_NE(text.find("２０２５年３月 - 長い長い題名"), std::string::npos) << text;
  EXPECT_NE(text.find("…"), std::string::npos) << text;
  EXPECT_NE(text.find("1 / 1"), std::string::npos) << text;

  Poppler("pdftoppm -r 300 -f 1 -l 1 " + shortPdf + " " + Out("short"));
  Poppler("pdftoppm -r 300 -f 1 -l 1 " + longPdf + " " + Out("long"));
  Page shortPage = ReadPpm(Out("short-1.ppm")), longPage = ReadPpm(Out("long-1.ppm"));
  const int right = kA4.width - kavo::cli::PanelLeft(kA4);
  int differing = 0, inked = 0;
  for (int y = kavo::cli::kMargin * kDotsPerPixel; y < kavo::cli::BlockTop(0) * kDotsPerPixel; ++y)
    for (int x = (right - 32) * kDotsPerPixel; x < right * kDotsPerPixel; ++x) {
      differing += shortPage.At(x, y) != longPage.At(x, y);
      inked += shortPage.At(x, y) != 0xFFFFFFu;
    }
  EXPECT_GT(inked, 0) << "the page number lies in the corner looked at";
  EXPECT_EQ(differing, 0);
}

// Every dot of a chart at 300 dpi, 4 x 4 to a panel pixel, is the panel's.
void ExpectChartDotForDot(const Page& page, int left, int top, const platform::Pixels& chart, const std::string& who) {
  int wrong = 0;
  for (int y = 0; y < chart.height * kDotsPerPixel; ++y)
    for (int x = 0; x < chart.width * kDotsPerPixel; ++x)
      wrong += page.At(left * kDotsPerPixel + x, top * kDotsPerPixel + y) !=
               chart.rows[static_cast<size_t>(y / kDotsPerPixel) * static_cast<size_t>(chart.width) +
                          static_cast<size_t>(x / kDotsPerPixel)];
  EXPECT_EQ(wrong, 0) << who;
}

// The image objects of a PDF, masks left out: pdfimages lists every use.
size_t ImageCount(const std::string& pdf) {
  std::istringstream list(Poppler("pdfimages -list " + pdf));
  std::string line;
  std::set<std::string> objects;
  for (int row = 0; std::getline(list, line); ++row) {
    std::istringstream fields(line);
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    if (row >= 2 && field.size() > 10 && field[2] == "image") objects.insert(field[10]);
  }
  return objects.size();
}

// People born 21252 days apart (23 x 28 x 33) have the same three curves in
// every month; the others are one of each kind a chart has in March 2025.
TEST_F(SheetCommandTest, ChartsOfEveryKindPrintDotForDotAndAlikeOnesShareTheirImages) {
  struct Person {
    std::string name;
    int32_t birth;
    uint16_t sex;
  };
  using kavo::MakeDayNumber;
  const int32_t first = MakeDayNumber(1932, 6, 14);
  const std::vector<Person> people = {
      {"Alike1", first, 1},
      {"Alike2", first + 21252, 2},
      {"Alike3", first - 21252, 1},
      {"Alike4", first - 2 * 21252, 2},
      {"Alike5", first - 3 * 21252, 0},
      {"Triple", MakeDayNumber(1994, 5, 3), 1},      // a triple critical day on the 11th
      {"Pair", MakeDayNumber(1969, 9, 30), 2},       // the next one a pair
      {"Inside", MakeDayNumber(2025, 3, 5), 2},      // the curves start on the 5th
      {"After", MakeDayNumber(2025, 6, 1), 1},       // no curves
      {"Yesterday", MakeDayNumber(2025, 2, 22), 0},  // born the day before cell 0
  };
  auto lineOf = [](const Person& person) {
    const kavo::CalendarDate date = kavo::DateFromDayNumber(person.birth);
    const char* sexes[] = {"", " M", " F"};
    return person.name + " " + std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
           std::to_string(date.day) + sexes[person.sex] + "\r\n";
  };
  std::string lines;
  for (const Person& person : people) lines += lineOf(person);
  std::string file = Out("kinds.bir"), pdf = Out("kinds.pdf");
  std::ofstream(file, std::ios::binary) << lines;
  ASSERT_EQ(RunCli("sheet " + file + " --month 2025-03 --today 2025-03-11 -o " + pdf).status, 0);
  ASSERT_EQ(InfoField(Poppler("pdfinfo " + pdf), "Pages"), "2");
  Poppler("pdftoppm -r 300 " + pdf + " " + Out("kinds"));

  kavo::cli::PanelPictures pictures;
  pictures.ShowMonth(2025, 3, MakeDayNumber(2025, 3, 11));
  for (size_t i = 0; i < people.size(); ++i) {
    Page page = ReadPpm(Out("kinds-" + std::to_string(i / 5 + 1) + ".ppm"));
    const int top = kavo::cli::BlockTop(static_cast<int>(i % 5)) + kavo::cli::kNameLineHeight;
    ExpectChartDotForDot(page, kavo::cli::PanelLeft(kA4), top, pictures.Chart(people[i].birth, people[i].sex),
                         people[i].name);
  }

  std::ofstream(Out("one.bir"), std::ios::binary) << lineOf(people[0]);
  ASSERT_EQ(RunCli("sheet " + Out("one.bir") + " --month 2025-03 --today 2025-03-11 -o " + Out("one.pdf")).status, 0);
  std::ofstream(Out("alike.bir"), std::ios::binary) << lines.substr(0, lines.find("Triple"));
  ASSERT_EQ(RunCli("sheet " + Out("alike.bir") + " --month 2025-03 --today 2025-03-11 -o " + Out("alike.pdf")).status,
            0);
  EXPECT_EQ(ImageCount(Out("alike.pdf")), ImageCount(Out("one.pdf")) + 2)
      << "five people alike add only the grounds of a woman and of no sex";
}

TEST_F(SheetCommandTest, TwoHundredPeopleMakeAValidBoundedFile) {
  std::ostringstream lines;
  for (int i = 0; i < 200; ++i)
    lines << "P" << i << " " << 1930 + i % 90 << "-" << 1 + i % 12 << "-" << 1 + i % 28 << (i % 2 ? " M" : " F")
          << "\r\n";
  std::string file = Out("many.bir"), pdf = Out("many.pdf");
  std::ofstream(file, std::ios::binary) << lines.str();
  ASSERT_EQ(RunCli("sheet " + file + " --month 2025-03 -o " + pdf).status, 0);
  EXPECT_EQ(InfoField(Poppler("pdfinfo " + pdf), "Pages"), "40");
  // Every image is stored losslessly at one sample a panel pixel: even a
  // chart stored whole is about 5 KB a person.
  EXPECT_LT(std::filesystem::file_size(pdf), 2'000'000u);
  std::string text = PdfText("-f 40 -l 40 " + pdf);
  EXPECT_NE(text.find("P199"), std::string::npos);
}

TEST_F(SheetCommandTest, BadArgumentsUnreadableFilesAndUnwritableSheets) {
  const std::string sample = Sample();
  for (const std::string& arguments : std::vector<std::string>{
           "sheet", "sheet " + sample, "sheet -o x.pdf", "sheet " + sample + " -o",
           "sheet " + sample + " --month 2025-13 -o x.pdf", "sheet " + sample + " --month 1582-12 -o x.pdf",
           "sheet " + sample + " --today 2025-02-30 -o x.pdf", "sheet " + sample + " --paper a5 -o x.pdf",
           "sheet " + sample + " --frobnicate -o x.pdf"})
    EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
  EXPECT_EQ(RunCli("sheet " + sample + " -o " + Out("no/such/folder/x.pdf")).status, 1);
  EXPECT_EQ(RunCli("sheet " + sample + " " + Out("missing.bir") + " -o " + Out("partial.pdf")).status, 1);
  EXPECT_EQ(InfoField(Poppler("pdfinfo " + Out("partial.pdf")), "Pages"), "3") << "the readable file is still printed";
}

TEST_F(SheetCommandTest, AFileWithoutPeopleGivesOnePage) {
  std::string file = Out("empty.bir"), pdf = Out("empty.pdf");
  std::ofstream(file, std::ios::binary) << "TITLE=Nobody\r\n";
  ASSERT_EQ(RunCli("sheet " + file + " --month 2025-03 -o " + pdf).status, 0);
  std::string info = Poppler("pdfinfo " + pdf);
  EXPECT_EQ(InfoField(info, "Pages"), "1");
  EXPECT_EQ(InfoField(info, "Title"), "２０２５年３月 - Nobody");
}

}  // namespace
