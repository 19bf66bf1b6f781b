// WM_NAME in a form that a window manager reading only it shows: Latin-1
// as it is, anything else as compound text.
#include <gtest/gtest.h>

#include "qt/legacy_window_name.h"
#include "tests/support/row_name.h"

namespace kavo::test {
namespace {

struct NameRow {
  const char* name;
  const char* caption;  // UTF-8
  QByteArray bytes;
  bool compoundText;
};

void PrintTo(const NameRow& row, std::ostream* out) { *out << row.name; }

class LegacyWindowNameTest : public testing::TestWithParam<NameRow> {};

TEST_P(LegacyWindowNameTest, EncodesTheCaption) {
  const NameRow& row = GetParam();
  platform::qt::LegacyName name = platform::qt::EncodeLegacyName(QString::fromUtf8(row.caption));
  EXPECT_EQ(name.bytes.toHex(' ').toStdString(), row.bytes.toHex(' ').toStdString());
  EXPECT_EQ(name.compoundText, row.compoundText);
}

// clang-format off
const NameRow kNames[] = {
    {"Ascii",        "KAVO.EXE",          "KAVO.EXE",                                    false},
    {"Latin1",       "Café",              "Caf\xe9",                                     false},
    {"Japanese",     "２月 - 家",         "\x1b$)B\xa3\xb2\xb7\xee - \xb2\xc8",           true},
    {"HalfWidthKana", "ｶﾎﾞﾗ",             "\x1b)I\xb6\xce\xde\xd7",                      true},
    {"LatinAmongKanji", "é年é",           "\xe9\x1b$)B\xc7\xaf\x1b-A\xe9",               true},
    {"NoJapaneseForm", "€年",             "?\x1b$)B\xc7\xaf",                            true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Names, LegacyWindowNameTest, testing::ValuesIn(kNames), RowName());

}  // namespace
}  // namespace kavo::test
