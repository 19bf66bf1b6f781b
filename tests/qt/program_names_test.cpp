// Every window of the program as assistive tools see it: the main window
// by its caption, each name list by its place, each button and panel by its
// window text.
#include <gtest/gtest.h>

#include <map>

#include "program_picture.h"

namespace kavo::test {
namespace {

TEST(ProgramNamesTest, EveryChildIsNamedByItsWindowTextOrPlace) {
  const std::map<std::string, std::string> expected = {
      {"NAMELIST_0", "NAMELIST_0"},
      {"NAMELIST_1", "上の名簿"},
      {"NAMELIST_2", "中の名簿"},
      {"NAMELIST_3", "下の名簿"},
      {"今月に戻る(&B)", "今月に戻る(B)"},
      {"前月(&V)", "前月(V)"},
      {"前年(&C)", "前年(C)"},
      {"翌月(&N)", "翌月(N)"},
      {"翌年(&M)", "翌年(M)"},
      {"リズムチャート上", "リズムチャート上"},
      {"リズムチャート中", "リズムチャート中"},
      {"リズムチャート下", "リズムチャート下"},
      {"日付上", "日付上"},
      {"日付下", "日付下"},
      {"相性率上", "相性率上"},
      {"相性率下", "相性率下"},
  };
  const ProgramPicture& shown = ShowProgramOnce();
  ASSERT_EQ(shown.children.size(), expected.size());
  for (const ShownWindow& child : shown.children) {
    auto name = expected.find(child.text.toStdString());
    ASSERT_NE(name, expected.end()) << "a window of the text " << child.text.toStdString();
    EXPECT_EQ(child.accessibleName.toStdString(), name->second);
  }
}

TEST(ProgramNamesTest, TheMainWindowIsNamedByItsCaption) {
  const ProgramPicture& shown = ShowProgramOnce();
  EXPECT_EQ(shown.caption.toStdString(), "２０２５年６月 - わが家と友だち");
  EXPECT_EQ(shown.accessibleName.toStdString(), shown.caption.toStdString());
}

}  // namespace
}  // namespace kavo::test
