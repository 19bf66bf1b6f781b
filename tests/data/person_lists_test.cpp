/*
 * Fills a master list box, has the upper, middle and lower name lists built from it, and checks
 * which entries each list holds and which person it selects. The master list must be filled first,
 * because RefillNameLists copies from it by the two sex filters and then stores the three
 * selections in App(). Upper and lower share one filter and the middle has its own. The later
 * tests use FillNameList and ReadSelection directly, to check how the sex letter and the numbers
 * are found in the text of an entry.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/person_lists.h"
#include "state/app_state.h"
#include "tests/data/data_test_support.h"
#include "tests/support/row_name.h"

namespace kavo {
namespace {

// A comparable and printable copy of the fields under test. The sequence is signed here, so the
// number 4294967295 shows as -1.
struct SelectionFields {
  int32_t sequence;
  int32_t birth;
  uint16_t sex;
  bool operator==(const SelectionFields&) const = default;
};

SelectionFields Fields(const PersonSelection& s) { return {s.sequence, s.birth, s.sex}; }

// GoogleTest prints the values of a failed comparison with this operator; it stands in the
// namespace of its type so that it can be found.
std::ostream& operator<<(std::ostream& out, const SelectionFields& s) {
  return out << "{" << s.sequence << ", " << s.birth << ", " << s.sex << "}";
}

class PersonListsTest : public ::testing::Test {
 protected:
  // Only appends, so a test that fills the master list more than once must empty it in between.
  void Fill(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) SendMessage(master.handle(), LB_ADDSTRING, 0, FarPointer(entry.c_str()));
  }
  // Sets every handle and filter anew, because App() outlives the fixture while the list boxes of
  // an earlier test are destroyed with it.
  void Refill(uint8_t upperLower, uint8_t middle) {
    AppState& app = App();
    app.MasterList = master.handle();
    app.NameLists[kUpper] = upper.handle();
    app.NameLists[kMiddle] = middle_.handle();
    app.NameLists[kLower] = lower.handle();
    app.UpperLowerFilter = upperLower;
    app.MiddleFilter = middle;
    RefillNameLists();
  }
  testing::ListBox master, upper, middle_, lower;
  // A reference into App(), not a copy, so the tests see what the latest refill stored.
  PersonSelection (&selections)[3] = App().Selections;
};

// Sex letters M, F, N, M, F, M with sequence numbers 11..16.
const std::vector<std::string> kMixed = {
    "A \t700001\tM\t11", "B \t700002\tF\t12", "C \t700003\tN\t13",
    "D \t700004\tM\t14", "E \t700005\tF\t15", "G \t700006\tM\t16",
};

// Each list selects a different row, the upper its first, the middle its second and the lower its
// third. With all lists alike, that gives three different people.
TEST_F(PersonListsTest, NoSplitSelectsTheFirstThreeEntries) {
  Fill(kMixed);
  Refill(kSexNotGiven, kSexNotGiven);
  EXPECT_EQ(upper.Entries(), kMixed);
  EXPECT_EQ(middle_.Entries(), kMixed);
  EXPECT_EQ(lower.Entries(), kMixed);
  EXPECT_EQ(Fields(selections[0]), (SelectionFields{11, 700001, kSexMale}));
  EXPECT_EQ(Fields(selections[1]), (SelectionFields{12, 700002, kSexFemale}));
  EXPECT_EQ(Fields(selections[2]), (SelectionFields{13, 700003, kSexNotGiven}));
}

// The males are 11, 14 and 16 and the females 12 and 15. The second row of the middle list is
// therefore 15, and the third of the lower is 16. Entry 13 has the letter N and appears in none of
// the lists.
TEST_F(PersonListsTest, MaleFemaleMaleModeLeavesOutTheUnknown) {
  Fill(kMixed);
  Refill(kSexMale, kSexFemale);
  const std::vector<std::string> males = {kMixed[0], kMixed[3], kMixed[5]};
  EXPECT_EQ(upper.Entries(), males);
  EXPECT_EQ(middle_.Entries(), (std::vector<std::string>{kMixed[1], kMixed[4]}));
  EXPECT_EQ(lower.Entries(), males);
  EXPECT_EQ(selections[0].sequence, 11) << "first male";
  EXPECT_EQ(selections[1].sequence, 15) << "second female";
  EXPECT_EQ(selections[2].sequence, 16) << "third male";
}

TEST_F(PersonListsTest, FemaleMaleFemaleModeWithTooFewEntries) {
  Fill(kMixed);
  Refill(kSexFemale, kSexMale);
  EXPECT_EQ(selections[0].sequence, 12);
  EXPECT_EQ(selections[1].sequence, 14);
  // The third row does not exist, so the record is all zeros and the list box has no selection,
  // rather than falling back to an earlier row.
  EXPECT_EQ(Fields(selections[2]), (SelectionFields{0, 0, 0})) << "only two females";
  EXPECT_EQ(SendMessage(lower.handle(), LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(PersonListsTest, ShortListsGiveZeroRecords) {
  struct Case {
    const char* name;
    size_t entries;
    std::vector<int32_t> sequences;
  };
  const Case cases[] = {{"empty", 0, {0, 0, 0}}, {"one", 1, {11, 0, 0}}, {"two", 2, {11, 12, 0}}};
  for (const Case& c : cases) {
    // Without this the entries of the previous round would stay and the counts would add up.
    SendMessage(master.handle(), LB_RESETCONTENT, 0, 0);
    Fill(std::vector<std::string>(kMixed.begin(), kMixed.begin() + static_cast<long>(c.entries)));
    Refill(kSexNotGiven, kSexNotGiven);
    std::vector<int32_t> sequences;
    for (const PersonSelection& s : selections) sequences.push_back(s.sequence);
    EXPECT_EQ(sequences, c.sequences) << c.name;
    EXPECT_EQ(lower.Entries().size(), c.entries) << c.name;
  }
}

// The one female is in the middle list, but that list selects its second row, so the record stays
// zero.
TEST_F(PersonListsTest, SingleFemaleInMaleFemaleModeHasNoMiddleSelection) {
  Fill({"F1 \t700001\tF\t5"});
  Refill(kSexMale, kSexFemale);
  EXPECT_EQ(middle_.Entries().size(), 1u);
  EXPECT_EQ(Fields(selections[1]), (SelectionFields{0, 0, 0}));
}

TEST_F(PersonListsTest, FillEmptiesTheNameListFirst) {
  // Brings the list to its limit of 32767 entries. Had the old entries stayed, there would be no
  // room for the new ones.
  for (int i = 0; i < 32767; ++i) SendMessage(upper.handle(), LB_ADDSTRING, 0, FarPointer("x"));
  Fill(kMixed);
  FillNameList(master.handle(), upper.handle(), kSexNotGiven);
  EXPECT_EQ(upper.Entries(), kMixed);
}

TEST_F(PersonListsTest, ChoosingTheSameEntryGivesTheSameSequenceNumber) {
  Fill(kMixed);
  Refill(kSexNotGiven, kSexNotGiven);
  // Row 0 of the middle list is the person the upper list has selected, so both must give 11: the
  // sequence number identifies a person whichever list the choice is made in.
  SendMessage(middle_.handle(), LB_SETCURSEL, 0, 0);
  EXPECT_EQ(ReadSelection(middle_.handle()).sequence, selections[0].sequence);
}

struct EntryCase {
  const char* name;
  std::string text;
  SelectionFields fields;
};

void PrintTo(const EntryCase& row, std::ostream* out) { *out << row.name; }

// Fields are split at runs of tabs. A number may have leading spaces and a sign and ends at the
// first byte that is no digit, so "12x5" is 12. It wraps at 32 bits: 4294967297 becomes 1. The sex
// must be exactly M or F, so "Male" and "m" count as not given, and a field that isn't there reads
// as zero or not given.
const EntryCase kEntryCases[] = {
    {"Plain", "Yamada Taro \t717438\tM\t1", {1, 717438, kSexMale}},
    {"DefaultNameFemale", "名無しのゴンベ\t726826\tF\t4294967295", {-1, 726826, kSexFemale}},
    {"RunOfTabsIsOneSeparation", "A\t\t700001\t\tN\t\t\t7", {7, 700001, kSexNotGiven}},
    {"LeadingSpacesAndSign", "A\t  +12\tF\t -3", {-3, 12, kSexFemale}},
    {"DigitsUpToTheFirstOtherByte", "A\t12x5\tM\t9y", {9, 12, kSexMale}},
    {"SexLetterMustBeExact", "A\t1\tMale\t2", {2, 1, kSexNotGiven}},
    {"LowerCaseLetterIsNotGiven", "A\t1\tm\t2", {2, 1, kSexNotGiven}},
    {"MissingFields", "A\t5", {0, 5, kSexNotGiven}},
    {"NameOnly", "A", {0, 0, kSexNotGiven}},
    {"Wraps32Bits", "A\t4294967297\tM\t1", {1, 1, kSexMale}},
    {"LongestEntry", std::string(128, 'n') + "\t3652059\tM\t4294967295", {-1, 3652059, kSexMale}},
};

class ReadSelectionTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadSelectionTest, ReadsTheNumbers) {
  const EntryCase& c = GetParam();
  testing::ListBox master, list;
  SendMessage(master.handle(), LB_ADDSTRING, 0, FarPointer(c.text.c_str()));
  // The filter for no given sex copies every entry, so the text reaches the list whatever its sex
  // field holds.
  FillNameList(master.handle(), list.handle(), kSexNotGiven);
  ASSERT_EQ(list.Entries(), std::vector<std::string>{c.text}) << "copied whole";
  // ReadSelection reads the selected entry, so the row has to be chosen first.
  SendMessage(list.handle(), LB_SETCURSEL, 0, 0);
  EXPECT_EQ(Fields(ReadSelection(list.handle())), c.fields);
}

INSTANTIATE_TEST_SUITE_P(Entries, ReadSelectionTest, ::testing::ValuesIn(kEntryCases), kavo::test::RowName());

// The names here are themselves M, F and MF. Only a letter with a tab on both sides counts, so
// "M\t1\tF\t1" is a female, and the entry with N goes into neither list.
TEST(FillNameListTest, SexComesFromTheTabLetterTabBytes) {
  testing::ListBox master, males, females;
  for (const char* text : {"M\t1\tF\t1", "F\t2\tM\t2", "MF\t3\tN\t3"})
    SendMessage(master.handle(), LB_ADDSTRING, 0, FarPointer(text));
  FillNameList(master.handle(), males.handle(), kSexMale);
  FillNameList(master.handle(), females.handle(), kSexFemale);
  EXPECT_EQ(males.Entries(), std::vector<std::string>{"F\t2\tM\t2"});
  EXPECT_EQ(females.Entries(), std::vector<std::string>{"M\t1\tF\t1"});
}

}  // namespace
}  // namespace kavo
