/*
 * Loads birthday files made of chosen bytes and checks the entries that reach the list box and the
 * title left in App().DataTitle. One table holds line ends and size limits, another the title
 * rules, and both go through the same load as the single tests. The sequence counter runs on from
 * one load to the next, so no test expects a fixed number: each takes the first number from the
 * result or looks at NextSequenceNumber() before it loads. The other tests cover what a load
 * shares with its surroundings, such as entries already in the list, an old title, a full list and
 * the file on disk. The last one calls the line scanner directly, without a list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/birthday_file.h"
#include "state/app_state.h"
#include "tests/data/data_test_support.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/row_name.h"

namespace kavo {
namespace {

using testing::Entry;
using testing::LoadBytes;
using testing::LoadResult;

using kavo::test::ReadFile;

TEST(LoadBirthdayFileTest, FamilyAndFriendsFixture) {
  LoadResult result = LoadBytes(ReadFile(testing::FixturePath("family_and_friends.bir")));
  const uint32_t n = result.firstNumber;
  const std::vector<std::string> expected = {
      Entry("Yamada Taro \t717438\tM\t", n),  Entry("Ito Akiko \t725796\tF\t", n + 1),
      Entry("山田花子 \t719438\tF\t", n + 2), Entry("名無しのゴンベ\t726826\tN\t", n + 3),
      Entry("Mori 0 \t721113\tF\t", n + 4),   Entry("Ueda \t728733\tM\t", n + 5),
  };
  EXPECT_EQ(result.entries, expected);
  EXPECT_EQ(result.title, "Family and friends");
}

struct FileCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> heads;  // entries without their sequence numbers
};

// Keeps the message of a failing row short, since some rows hold more than 32000 bytes.
void PrintTo(const FileCase& row, std::ostream* out) { *out << row.name; }

std::string Repeat(const std::string& text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

std::vector<std::string> WithLast(std::vector<std::string> heads, const std::string& last) {
  heads.push_back(last);
  return heads;
}

// 20 bytes a line with CR LF.
const std::string kLine20 = "Abcdefghi 1990 1 1\r\n";
const std::string kHead20 = "Abcdefghi \t726468\tN\t";

// A CR or a NUL ends a line and skips the byte after it, whatever that is; an LF ends a line and
// skips nothing. So in "A 1990 1 1\rB 1991 2 2\r" the B is lost and the second person has no name.
// CR NUL or NUL NUL ends the data. For the limit, 1599 lines fill 31980 bytes: "Abcdefghij 1990 1
// 1" adds 19, so its CR or LF is the last of the 32000 bytes and still closes the line. With an x
// added, the CR falls outside and the line is dropped.
const FileCase kFileCases[] = {
    {"LastLineWithoutLineEnd", "A 1990 1 1\r\nB 1991 2 2", {"A \t726468\tN\t", "B \t726865\tN\t"}},
    {"CrAloneSwallowsTheFirstByteOfTheNextLine",
     "A 1990 1 1\rB 1991 2 2\r",
     {"A \t726468\tN\t", "名無しのゴンベ\t726865\tN\t"}},
    {"LfAloneEndsALineAndSkipsNothing", "A 1990 1 1\nB 1991 2 2\n", {"A \t726468\tN\t", "B \t726865\tN\t"}},
    {"LfEndsTheLineInsideAToken", "A 1990 1 2\nB 3\n", {"A \t726469\tN\t"}},
    {"LastLineAfterLfWithoutLineEnd", "A 1990 1 1\nB 1991 2 2", {"A \t726468\tN\t", "B \t726865\tN\t"}},
    {"EmptyLinesBetweenLfs", "\n\nA 1990 1 1\n\n\nB 1991 2 2\n", {"A \t726468\tN\t", "B \t726865\tN\t"}},
    {"MixedLineEnds",
     "A 1990 1 1\r\nB 1991 2 2\nC 1992 3 3\r\n",
     {"A \t726468\tN\t", "B \t726865\tN\t", "C \t727260\tN\t"}},
    {"NulAfterLfIsAnEmptyLineAndSkipsTheNextByte",
     std::string("A 1990 1 1\n\0xB 1991 2 2\n", 24),
     {"A \t726468\tN\t", "B \t726865\tN\t"}},
    {"LfThenTwoNulsEndsTheData", std::string("A 1990 1 1\n\0\0B 1991 2 2\n", 24), {"A \t726468\tN\t"}},
    {"CrAfterLfIsALineEndOfItsOwn", "A 1990 1 1\n\rxB 1991 2 2\r\n", {"A \t726468\tN\t", "B \t726865\tN\t"}},
    {"LfLineOf200BytesIsReadFor127",
     std::string(120, 'x') + " 1990 1 1" + std::string(71, 'y') + "\nB 1991 2 2\n",
     {"B \t726865\tN\t"}},
    {"EmptyAndDelimiterLinesChangeNothing", "\r\n , \r\nA 1990 1 1\r\n", {"A \t726468\tN\t"}},
    {"DoubleQuotesOnlySeparate", "\"Ito Akiko,\" 1990 1 1\r\n", {"Ito Akiko \t726468\tN\t"}},
    {"NulEndsALineAndSkipsTheNextByte",
     std::string("A 1990 1 1\0xB 1991 2 2\r\n\0", 25),
     {"A \t726468\tN\t", "B \t726865\tN\t"}},
    {"TerminatorThenNulEndsTheData", std::string("A 1990 1 1\r\0B 1991 2 2\r\n", 24), {"A \t726468\tN\t"}},
    {"LineOf200BytesIsReadFor127",
     std::string(120, 'x') + " 1990 1 1" + std::string(71, 'y') + "\r\nB 1991 2 2\r\n",
     {"B \t726865\tN\t"}},
    {"TitleLineWithADateIsAPerson", "TITLE=Birthdays 2024 1 1\r\n", {"TITLE=Birthdays \t738886\tN\t"}},
    {"FileOfExactly32000BytesKeepsItsClosedLines", Repeat(kLine20, 1600), std::vector<std::string>(1600, kHead20)},
    {"LineOpenAtByte32000IsDropped", Repeat(kLine20, 1599) + "Abcdefghij 1990 1 1x" + "\r\nC 1990 1 1\r\n",
     std::vector<std::string>(1599, kHead20)},
    {"BytesAfter32000AreNeverRead", Repeat(kLine20, 1600) + "Late 1990 1 1\r\n",
     std::vector<std::string>(1600, kHead20)},
    {"TerminatorAtTheLastByteCounts", Repeat(kLine20, 1599) + "Abcdefghij 1990 1 1\r\nLate 1990 1 1\r\n",
     WithLast(std::vector<std::string>(1599, kHead20), "Abcdefghij \t726468\tN\t")},
    {"LfAtTheLastByteCounts", Repeat(kLine20, 1599) + "Abcdefghij 1990 1 1\nLate 1990 1 1\r\n",
     WithLast(std::vector<std::string>(1599, kHead20), "Abcdefghij \t726468\tN\t")},
};

class LoadBirthdayFileCaseTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(LoadBirthdayFileCaseTest, GivesTheEntries) {
  const FileCase& c = GetParam();
  LoadResult result = LoadBytes(c.bytes);
  std::vector<std::string> expected;
  // A line that gives no entry takes no number, so the numbers stay consecutive even where the
  // file has empty or rejected lines between people.
  for (size_t i = 0; i < c.heads.size(); ++i)
    expected.push_back(Entry(c.heads[i], result.firstNumber + static_cast<uint32_t>(i)));
  EXPECT_EQ(result.entries, expected);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadBirthdayFileCaseTest, ::testing::ValuesIn(kFileCases), kavo::test::RowName());

// The title "[<path>]" is a placeholder for the path in brackets, because the temporary folder is
// known only when the test runs.
struct TitleCase {
  const char* name;
  std::string bytes;
  std::string title;
};

void PrintTo(const TitleCase& row, std::ostream* out) { *out << row.name; }

// A line is a title only if it begins with TITLE= in capitals and does not parse as a person. That
// is why "TITLE=Birthdays 2024 1 1" leaves "Old" in place. Among several title lines the last one
// counts, an empty title is kept as empty, and the text is cut after 64 bytes.
const TitleCase kTitleCases[] = {
    {"NoTitleLineGivesTheBracketedPath", "A 1990 1 1\r\n", "[<path>]"},
    {"EmptyFileGivesTheBracketedPath", "", "[<path>]"},
    {"EmptyTitle", "TITLE=\r\n", ""},
    {"LowerCaseIsNoTitle", "title=Family\r\n", "[<path>]"},
    {"NotAtTheStartIsNoTitle", " TITLE=Family\r\n", "[<path>]"},
    {"LaterTitleWins", "TITLE=First\r\nTITLE=Second\r\n", "Second"},
    {"TitleWithADateIsNoTitle", "TITLE=Old\r\nTITLE=Birthdays 2024 1 1\r\n", "Old"},
    {"TitleCutAt64Bytes", "TITLE=" + std::string(64, 't') + std::string(30, 'u') + "\r\n", std::string(64, 't')},
    {"ShiftJisTitleKeepsItsBytes", "TITLE=家族と友人\r\n", "家族と友人"},
};

class DataTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DataTitleTest, IsSet) {
  const TitleCase& c = GetParam();
  // Calls LoadBirthdayFile itself rather than LoadBytes, because the expected title may contain
  // the path of the file.
  testing::TempFolder folder;
  std::string path = folder.Write("t.bir", c.bytes);
  testing::ListBox list;
  LoadBirthdayFile(list.handle(), path.c_str());
  std::string expected = c.title == "[<path>]" ? "[" + path + "]" : c.title;
  EXPECT_EQ(std::string(App().DataTitle), expected);
}

INSTANTIATE_TEST_SUITE_P(Titles, DataTitleTest, ::testing::ValuesIn(kTitleCases), kavo::test::RowName());

// The file name alone has 84 bytes, so the path is over the limit wherever the temporary folder
// lies. The brackets come on top of the 60 bytes, which makes a title of 62.
TEST(LoadBirthdayFileTest, BracketedPathKeepsItsFirst60Bytes) {
  testing::TempFolder folder;
  std::string path = folder.Write(std::string(80, 'p') + ".bir", "");
  testing::ListBox list;
  LoadBirthdayFile(list.handle(), path.c_str());
  EXPECT_EQ(std::string(App().DataTitle), "[" + path.substr(0, 60) + "]");
}

TEST(LoadBirthdayFileTest, WhatCannotBeOpenedAppendsNothingAndEmptiesTheTitle) {
  testing::TempFolder folder;
  const std::string fifo = folder.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A file that doesn't exist, a folder, a FIFO and a device. An ordinary blocking open of a FIFO
  // waits for a writer, and none comes here, so a loader that tried it would hang; /dev/zero would
  // give bytes without end.
  for (const std::string& path : {folder.path() + "/missing.bir", folder.path(), fifo, std::string("/dev/zero")}) {
    testing::ListBox list;
    SendMessage(list.handle(), LB_ADDSTRING, 0, FarPointer("kept"));
    // The old title is put back in each round, so an empty title afterwards shows that this load
    // cleared it.
    std::strcpy(App().DataTitle, "old title");
    LoadBirthdayFile(list.handle(), path.c_str());
    EXPECT_STREQ(App().DataTitle, "") << path;
    EXPECT_EQ(list.Entries(), std::vector<std::string>{"kept"}) << path;
  }
}

TEST(LoadBirthdayFileTest, AppendsAfterWhatTheListHoldsAndNumbersAnew) {
  testing::TempFolder folder;
  std::string path = folder.Write("three.bir", "A 1990 1 1\r\nB 1990 1 2\r\nC 1990 1 3\r\n");
  testing::ListBox list;
  // Looking at the next number does not take it, so the first entry of the first load gets exactly
  // n.
  const uint32_t n = NextSequenceNumber();
  LoadBirthdayFile(list.handle(), path.c_str());
  LoadBirthdayFile(list.handle(), path.c_str());
  std::vector<std::string> entries = list.Entries();
  ASSERT_EQ(entries.size(), 6u);
  // The second load appends three more entries and goes on with n + 3. The tab in the compared
  // ending keeps a longer number from matching, as 112 would match 12.
  for (uint32_t i = 0; i < 6; ++i) EXPECT_TRUE(entries[i].ends_with("\t" + std::to_string(n + i))) << entries[i];
}

TEST(LoadBirthdayFileTest, EntryThatAFullListRefusesIsLostWithItsNumber) {
  testing::TempFolder folder;
  std::string path = folder.Write("two.bir", "A 1990 1 1\r\nB 1990 1 2\r\n");
  testing::ListBox list;
  // The list holds at most 32767 entries, so this leaves room for just one of the two people.
  for (int i = 0; i < 32766; ++i) SendMessage(list.handle(), LB_ADDSTRING, 0, FarPointer("x"));
  const uint32_t n = NextSequenceNumber();
  LoadBirthdayFile(list.handle(), path.c_str());
  EXPECT_EQ(SendMessage(list.handle(), LB_GETCOUNT, 0, 0), 32767);
  EXPECT_EQ(list.Entries().back(), Entry("A \t726468\tN\t", n));
  // B was numbered before the list refused it, so the counter has moved by two although only one
  // entry was added.
  EXPECT_EQ(NextSequenceNumber(), n + 2);
}

TEST(LoadBirthdayFileTest, TheFileIsLeftAsItWas) {
  testing::TempFolder folder;
  const std::string bytes = "A 1990 1 1\r\n";
  std::string path = folder.Write("keep.bir", bytes);
  // The status is compared as well as the bytes, because the bytes alone would not show a file
  // rewritten with the same contents.
  struct stat before, after;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  testing::ListBox list;
  LoadBirthdayFile(list.handle(), path.c_str());
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST(ScanBirthdayDataTest, TellsWhereTheDataEnd) {
  BirthdayBuffer buffer;
  // The copy below writes through this pointer, so the test must stop here if it is null.
  ASSERT_NE(buffer.bytes(), nullptr);
  std::string bytes = "A\r\nBB\r";
  std::copy(bytes.begin(), bytes.end(), buffer.bytes());
  std::vector<int> starts;
  BirthdayDataEnd end = ScanBirthdayData(buffer.bytes(), TextEncoding::kShiftJis,
                                         [&](const BirthdayDataLine& line) { starts.push_back(line.start); });
  // CR LF takes bytes 1 and 2, so BB starts at 3. Its CR is byte 5, which puts the end of the data
  // at 6, and the -1 tells that no line was left open.
  EXPECT_EQ(starts, (std::vector<int>{0, 3}));
  EXPECT_EQ(end.position, 6);
  EXPECT_EQ(end.openLineStart, -1);
}

}  // namespace
}  // namespace kavo
