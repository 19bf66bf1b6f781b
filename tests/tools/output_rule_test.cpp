// The rule of every command that writes a file (render, sheet): the output
// is never an input, a file is replaced whole or not at all, a device, a
// FIFO or "-" is written straight, anything else is refused, and nothing is
// touched when no input can be read. Each case runs in a folder of its own
// with a copy of the sample file as F.BIR; devices are nodes made there
// with mknod, never the machine's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/cli_run.h"

namespace {

struct OutputRow {
  std::string name;
  std::string prepare;  // shell lines run in the folder first
  std::string run;      // the shell line of the run; $CMD is kavo-cli and the command
  int status;
  std::string message;  // a part of standard error; empty: nothing is said
  std::string check;    // a shell condition on the folder afterwards
  bool sheetOnly = false;
  bool needsRoot = false;  // mknod
};

// What the checks share: drawn FILE holds a PNG or a PDF, kept FILE is the
// sample's bytes, and no_temporary finds no hidden file left in the folder.
constexpr char kCheckFunctions[] =
    "drawn() { head -c 5 \"$1\" | grep -aqe PNG -e %PDF; }; kept() { cmp -s \"$1\" \"$SAMPLE\"; }; "
    "no_temporary() { [ -z \"$(ls -A | grep '^[.]')\" ]; }; ";

// A pipe takes the output; the status is the command's, not cat's.
constexpr char kIntoPipe[] = "{ $CMD F.BIR -o %s; echo $? > ../status; } | cat > got; exit $(cat ../status)";

std::string IntoPipe(const std::string& output) {
  std::string line = kIntoPipe;
  return line.replace(line.find("%s"), 2, output);
}

// clang-format off
const OutputRow kRows[] = {
    {"InputAsOutput", "", "$CMD F.BIR -o F.BIR", 2, "is the birthday file F.BIR", "kept F.BIR"},
    {"LinkToTheInput", "ln -s F.BIR link.out", "$CMD F.BIR -o link.out", 2, "is the birthday file", "kept F.BIR && test -L link.out"},
    {"SecondNameOfTheInput", "ln F.BIR hard.out", "$CMD F.BIR -o ./hard.out", 2, "is the birthday file", "kept F.BIR"},
    {"SecondInput", "cp F.BIR G.BIR", "$CMD F.BIR G.BIR -o G.BIR", 2, "is the birthday file G.BIR", "kept G.BIR", true},
    {"UnreadableInputKeepsTheOutput", "echo old > old.out", "$CMD missing.bir -o old.out", 1, "cannot read missing.bir",
     "[ \"$(cat old.out)\" = old ] && no_temporary"},
    {"OutputBeforeAnUnreadableInput", "", "$CMD -o F.BIR family.pdf", 1, "cannot read family.pdf", "kept F.BIR && no_temporary"},
    {"ReplacesTheFileALinkNames", "echo old > old.out && ln -s old.out link.out", "$CMD F.BIR -o link.out", 0, "",
     "test -L link.out && drawn old.out && no_temporary"},
    {"KeepsTheModeOfTheFileReplaced", "echo old > old.out && chmod 600 old.out", "$CMD F.BIR -o old.out", 0, "",
     "drawn old.out && [ $(stat -c %a old.out) = 600 ]"},
    {"WritesACharacterDevice", "mknod null.out c 1 3", "$CMD F.BIR -o null.out", 0, "",
     "test -c null.out && [ $(stat -c %t:%T null.out) = 1:3 ]", false, true},
    {"AFullDeviceFails", "mknod full.out c 1 7", "$CMD F.BIR -o full.out", 1, "cannot write full.out: No space left on device",
     "test -c full.out", false, true},
    {"WritesAFifo", "mkfifo out.fifo", "timeout 60 cat out.fifo > got & $CMD F.BIR -o out.fifo; s=$?; wait; exit $s", 0, "",
     "test -p out.fifo && drawn got"},
    {"DashIsStandardOutput", "", IntoPipe("-"), 0, "", "drawn got && ! test -e ./-"},
    {"LinkToStandardOutput", "ln -s /proc/self/fd/1 stdout.out", IntoPipe("stdout.out"), 0, "",
     "drawn got && test -L stdout.out"},
    {"RefusesAFolder", "mkdir folder.out", "$CMD F.BIR -o folder.out", 1, "cannot write folder.out: it is a folder",
     "[ -z \"$(ls -A folder.out)\" ] && no_temporary"},
    // A block device of no driver (42 is for samples), so that no disk is ever in reach.
    {"RefusesABlockDevice", "mknod block.out b 42 0", "$CMD F.BIR -o block.out", 1, "it is a block device",
     "test -b block.out", false, true},
    {"RefusesANameInAMissingFolder", "", "$CMD F.BIR -o no/such/out", 1, "No such file or directory", "! test -e no"},
    // A write past the limit fails like a write to a full disk.
    {"AFailedWriteKeepsTheOldFile", "$CMD F.BIR -o old.out && cp old.out good",
     "(ulimit -f 16; exec $CMD F.BIR --month 2025-01 -o old.out)", 1, "cannot write old.out: File too large",
     "cmp -s old.out good && no_temporary"},
};
// clang-format on

struct OutputCase {
  std::string name;
  std::string command;
  OutputRow row;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

std::vector<OutputCase> Cases() {
  std::vector<OutputCase> cases;
  for (const char* command : {"render", "sheet"})
    for (const OutputRow& row : kRows)
      if (!row.sheetOnly || std::string(command) == "sheet")
        cases.push_back({command + ("_" + row.name), command, row});
  return cases;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class OutputRuleTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OutputRuleTest, FollowsTheRule) {
  const OutputCase& c = GetParam();
  if (c.row.needsRoot && geteuid() != 0) GTEST_SKIP() << "mknod needs root";
  kavo::test::TempFolder logs, temp;
  const std::string folder = temp.Path("run");
  const std::string sample = std::string(std::getenv("KAVO_SOURCE_DIR")) + "/examples/KAVO.BIR";
  const std::string setting = "cd " + folder + " && SAMPLE=" + Quoted(sample) +
                              " && CMD=" + Quoted(std::string(KAVO_CLI_PATH) + " " + c.command) + " && " +
                              kCheckFunctions;
  ASSERT_EQ(RunShell("mkdir " + folder + " && cp " + Quoted(sample) + " " + folder + "/F.BIR").status, 0);
  if (!c.row.prepare.empty()) {
    ASSERT_EQ(RunShell(setting + c.row.prepare).status, 0) << c.row.prepare;
  }

  CliResult run = RunShell(setting + "(" + c.row.run + ") 2>" + logs.Path("stderr"));
  std::string errors = ReadFile(logs.Path("stderr"));
  EXPECT_EQ(run.status, c.row.status) << errors;
  if (c.row.message.empty()) {
    EXPECT_EQ(errors, "");
  } else {
    EXPECT_NE(errors.find(c.row.message), std::string::npos) << errors;
  }
  EXPECT_EQ(errors.find('\n'), errors.empty() ? std::string::npos : errors.size() - 1) << "one line: " << errors;
  EXPECT_EQ(RunShell(setting + c.row.check).status, 0) << c.row.check;
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputRuleTest, ::testing::ValuesIn(Cases()), kavo::test::RowName());

// The month (1 to 9 of 2025) that a sheet's first page is headed with; 0
// when the file holds no such sheet.
int SheetMonth(const std::string& pdf) {
  const char* const kFullWidthDigits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string text = RunShell("pdftotext -l 1 " + pdf + " - 2>/dev/null").out;
  for (int month = 1; month <= 9; ++month)
    if (text.find(std::string("２０２５年") + kFullWidthDigits[month - 1] + "月") != std::string::npos) return month;
  return 0;
}

// Sheets written at once to one output each rename a whole file of their
// own: what is left is one of them, complete, and nothing beside it.
TEST(OutputRuleTest, RunsAtOnceLeaveOneWholeFile) {
  kavo::test::TempFolder temp;
  const std::string sheet = std::string(KAVO_CLI_PATH) + " sheet " + std::getenv("KAVO_SOURCE_DIR") +
                            "/examples/KAVO.BIR --today 2025-01-01 --month 2025-0";
  std::string runs;
  for (int month = 1; month <= 9; ++month) runs += sheet + std::to_string(month) + " -o same.pdf & ";
  ASSERT_EQ(RunShell("cd " + temp.path() + " || exit 1; " + runs + "wait").status, 0);
  int month = SheetMonth(temp.Path("same.pdf"));
  ASSERT_NE(month, 0) << "no sheet in the file";
  EXPECT_EQ(RunShell("pdfinfo " + temp.Path("same.pdf") + " >/dev/null 2>&1").status, 0);
  // The same month alone makes a file of the same size: the dates in it
  // have a fixed width.
  ASSERT_EQ(RunShell(sheet + std::to_string(month) + " -o " + temp.Path("alone.pdf")).status, 0);
  EXPECT_EQ(ReadFile(temp.Path("same.pdf")).size(), ReadFile(temp.Path("alone.pdf")).size());
  EXPECT_EQ(RunShell("ls -A " + temp.path()).out, "alone.pdf\nsame.pdf\n");
}

}  // namespace
