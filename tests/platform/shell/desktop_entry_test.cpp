// Desktop entries: the Exec line's field codes and quoting, the keys that
// take an entry out, translated names, and where an entry is found and
// when it is not read at all.
#include "core/shell/desktop_entry.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/desktop_entry_lookup.h"
#include "tests/support/files_and_commands.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopEntry;
using platform::ExecArguments;
using Words = std::vector<std::string>;

// Sets the Exec line alone. Icon, name and location stay empty, so the codes %i, %c and %k have no
// value to give.
DesktopEntry EntryOf(const std::string& exec) {
  DesktopEntry entry;
  entry.exec = exec;
  return entry;
}

// The file name holds a space, and it must still arrive as one argument in every row. With no file
// code at all, as in "edit -w", the file is added at the end.
TEST(DesktopEntryTest, ExecLinesGiveTheirArgumentsForOneFile) {
  const struct {
    const char* name;
    const char* exec;
    std::vector<std::string> arguments;
  } rows[] = {
      {"a file code alone", "gedit %F", {"gedit", "/d/a b.bir"}},
      {"quoted arguments and their escapes",
       R"("my editor" "say \"hi\"" %u)",
       {"my editor", "say \"hi\"", "/d/a b.bir"}},
      {"a file code inside an argument", "edit --file=%f", {"edit", "--file=/d/a b.bir"}},
      {"other codes go, %% stays", "edit %i %c 100%% %f", {"edit", "100%", "/d/a b.bir"}},
      {"no file code: the file comes last", "edit -w", {"edit", "-w", "/d/a b.bir"}},
  };
  for (const auto& row : rows) EXPECT_EQ(ExecArguments(EntryOf(row.exec), "/d/a b.bir"), row.arguments) << row.name;
}

// The spaces around "=" are dropped and the two characters \s in the value become a space, which
// gives "edit %f". The Exec of the action group is ignored even though it comes first, and a text
// with only that group gives no entry.
TEST(DesktopEntryTest, OnlyTheMainGroupCounts) {
  auto entry = platform::ParseDesktopEntry(
      "[Desktop Action new]\nExec=other\n[Desktop Entry]\nExec = edit\\s%f\nTerminal=true\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->exec, "edit %f");
  EXPECT_TRUE(entry->terminal);
  EXPECT_FALSE(platform::ParseDesktopEntry("[Desktop Action new]\nExec=other\n"));
}

TEST(DesktopEntryTest, FieldCodesFollowTheDesktopEntryRules) {
  DesktopEntry entry;
  entry.icon = "accessories-text-editor";
  entry.name = "Editor";
  entry.location = "/a/e.desktop";
  const std::string file = "/d/a b.bir";
  // The file is given once: in "edit %f %F %u --also=%U" the first code takes it, the next two
  // words vanish, and "--also=" stays with nothing after it. Inside double quotes the file gets
  // single quotes of its own, because the shell will parse that string again.
  const struct {
    const char* name;
    const char* exec;
    Words arguments;
  } rows[] = {
      {"%i gives --icon and the icon", "edit %i %f", {"edit", "--icon", "accessories-text-editor", file}},
      {"%c gives the name, %k the entry's file",
       "edit --name=%c %k %f",
       {"edit", "--name=Editor", "/a/e.desktop", file}},
      {"one file however many file codes", "edit %f %F %u --also=%U", {"edit", file, "--also="}},
      {"a file code in quotes is quoted for a shell", "sh -c \"edit %f\"", {"sh", "-c", "edit '/d/a b.bir'"}},
      {"%% in quotes is a plain percent", "sh -c \"echo 100%% %f\"", {"sh", "-c", "echo 100% '/d/a b.bir'"}},
      {"a tab is part of a word", "edit\t-x %f", {"edit\t-x", file}},
      {"deprecated codes go", "edit %d %D %n %N %v %m %f", {"edit", file}},
  };
  for (const auto& row : rows) {
    entry.exec = row.exec;
    EXPECT_EQ(ExecArguments(entry, file), row.arguments) << row.name;
  }
  EXPECT_EQ(ExecArguments(EntryOf("edit %i %c %k %f"), file), (Words{"edit", file})) << "codes without values go";
}

// The encoding after the dot plays no part in the choice of name. ja_JP takes the exact
// translation, ja_KR has none and falls back to the language ja, and C takes the plain Name.
TEST(DesktopEntryTest, KeysAndTranslatedNamesAreRead) {
  const char* text =
      "[Desktop Entry]\nName=Editor\nName[ja]=エディタ\nName[ja_JP]=テキストエディタ\nName[de]=Editor DE\n"
      "Exec=edit\\t-x\\s%f\nTryExec=edit\nIcon=ed\nHidden=true\n";
  auto entry = platform::ParseDesktopEntry(text, "ja_JP.UTF-8");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, "テキストエディタ");
  EXPECT_EQ(entry->exec, "edit\t-x %f");
  EXPECT_EQ(entry->tryExec, "edit");
  EXPECT_EQ(entry->icon, "ed");
  EXPECT_TRUE(entry->hidden);
  EXPECT_EQ(platform::ParseDesktopEntry(text, "ja_KR.UTF-8")->name, "エディタ");
  EXPECT_EQ(platform::ParseDesktopEntry(text, "C")->name, "Editor");
}

// Runs the argument vector as the desktop would, without a shell of ours.
int RunWithoutShell(const Words& arguments) {
  // The pointers are borrowed from the arguments, which must stay alive until the exec, and the
  // null pointer ends the list as execvp requires.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit keeps the child from running the test program's exit
    // handlers and flushing buffers copied from the parent; 127 is the shell's usual status for a
    // command that was not found.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using kavo::test::ReadFile;

// A shell started by the entry gets the file as one word, whatever the name
// holds: it writes the word back, and nothing of the name ever runs.
TEST(DesktopEntryTest, HostileNamesStayOneWordForAShell) {
  const fs::path directory = fs::temp_directory_path() / ("kavo-hostile-" + std::to_string(getpid()));
  fs::create_directories(directory);
  const std::string out = (directory / "out").string(), ran = (directory / "INJECTED").string();
  // Each name with "touch" would create the INJECTED file if a shell ran that part. The others
  // would come back changed if quotes, backslashes, wildcards or variables were interpreted, or if
  // the %f inside a name were expanded again.
  const std::string names[] = {
      "x;touch " + ran + ";y.BIR",   "$(touch " + ran + ").BIR",           "`touch " + ran + "`.BIR",
      "it's \"quoted\" 'twice'.BIR", "a\nb;touch " + ran + ".BIR",         "'; touch " + ran + "; '.BIR",
      "\\'\\\"\\$HOME%f %%.BIR",     "-n $HOME & | > < * ? [a] ~ # !.BIR",
  };
  // The path of the output file is appended to these lines, and sh -c takes that extra word as $0,
  // the target of the redirection. %%s reaches printf as %s, so the name is data and not the
  // format.
  for (const char* exec : {R"(sh -c "printf '%%s' %f > \"\$0\"" )", R"(sh -c "printf %%s %F>\"\$0\"" )"}) {
    for (const std::string& name : names) {
      // Without this, a run that wrote nothing could pass on the output of the run before it.
      fs::remove(out);
      Words arguments = ExecArguments(EntryOf(exec + out), name);
      ASSERT_EQ(RunWithoutShell(arguments), 0) << exec << " on " << name;
      EXPECT_EQ(ReadFile(out), name) << exec;
      EXPECT_FALSE(fs::exists(ran)) << exec << " ran a part of " << name;
    }
  }
  fs::remove_all(directory);
}

// Points the two XDG variables at temporary folders, so the entries installed on the machine play
// no part. The home folder is searched before the system folder, and the tests rely on that order.
class DesktopEntryLookupTest : public testing::Test {
 protected:
  void SetUp() override {
    directory = fs::temp_directory_path() / ("kavo-entries-" + std::to_string(getpid()));
    fs::create_directories(directory / "home/applications/vendor");
    fs::create_directories(directory / "system/applications");
    const char* home = std::getenv("XDG_DATA_HOME");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // The values are copied before setenv is called, because changing the environment may
    // invalidate the pointers getenv returned.
    savedHome = home ? home : "";
    savedDirs = dirs ? dirs : "";
    setenv("XDG_DATA_HOME", (directory / "home").c_str(), 1);
    setenv("XDG_DATA_DIRS", (directory / "system").c_str(), 1);
  }
  void TearDown() override {
    // A variable that was unset and one that was empty are both saved as an empty string, so both
    // end up unset.
    savedHome.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", savedHome.c_str(), 1);
    savedDirs.empty() ? unsetenv("XDG_DATA_DIRS") : setenv("XDG_DATA_DIRS", savedDirs.c_str(), 1);
    fs::remove_all(directory);
  }
  std::string Exec(const std::string& id) {
    auto entry = platform::FindDesktopEntry(id, "C");
    return entry ? entry->exec : "none";
  }
  void Write(const fs::path& path, const std::string& exec) {
    std::ofstream(path) << "[Desktop Entry]\nExec=" << exec << "\n";
  }

  fs::path directory;
  std::string savedHome, savedDirs;
};

// "vendor-editor.desktop" can mean vendor/editor.desktop or a file with the dash in its name. The
// home folder wins with the first form although the system folder has the exact name.
TEST_F(DesktopEntryLookupTest, DashesAlsoNameSubFoldersAndTheFirstFolderWins) {
  Write(directory / "home/applications/vendor/editor.desktop", "vendor-edit");
  Write(directory / "system/applications/vendor-editor.desktop", "system-edit");
  Write(directory / "system/applications/plain.desktop", "plain-edit");
  EXPECT_EQ(Exec("vendor-editor.desktop"), "vendor-edit");
  EXPECT_EQ(Exec("plain.desktop"), "plain-edit");
  EXPECT_EQ(platform::FindDesktopEntry("plain.desktop", "C")->location,
            (directory / "system/applications/plain.desktop").string());
  EXPECT_EQ(Exec("missing.desktop"), "none");
}

// The Exec of the id's entry, looked up in a child process that has ten
// seconds for it: "hung" when it takes longer.
std::string ExecWithinTenSeconds(const std::string& id) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    auto entry = platform::FindDesktopEntry(id, "C");
    std::string exec = entry ? entry->exec : "none";
    [[maybe_unused]] ssize_t written = write(ends[1], exec.data(), exec.size());
    // Leaving by _exit keeps the child from returning into the test, where TearDown would delete
    // the folders the parent still uses.
    _exit(0);
  }
  // With the parent's write end closed, a child that dies without an answer gives end of file and
  // an empty string at once, not "hung" after ten seconds.
  close(ends[1]);
  pollfd answer{ends[0], POLLIN, 0};
  std::string exec = "hung";
  if (poll(&answer, 1, 10000) == 1) {
    char text[256];
    ssize_t count = read(ends[0], text, sizeof text);
    // A failed read returns -1; raised to 0 it gives an empty string instead of a huge length.
    exec.assign(text, static_cast<size_t>(std::max<ssize_t>(count, 0)));
  }
  // The kill comes before waitpid: until it is waited for, even a finished child keeps its process
  // id, so the signal cannot reach another process.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ends[0]);
  return exec;
}

// Links "a", "a-a", "a-a-a", … to their own folder make every split of
// "a-a-…-a-x.desktop" at its dashes a path to a folder: 2^40 of them here.
TEST_F(DesktopEntryLookupTest, LinksToTheirOwnFolderDoNotMultiplyTheSearch) {
  const fs::path home = directory / "home/applications", system = directory / "system/applications";
  std::string id, link = "a";
  for (int dashes = 0; dashes < 40; ++dashes, link += "-a") {
    // The target "." is relative to the folder that holds the link, so every link leads back to
    // home/applications. One pass adds one link and one dash to the id.
    fs::create_directory_symlink(".", home / link);
    id += "a-";
  }
  id += "x.desktop";
  EXPECT_EQ(ExecWithinTenSeconds(id), "none");
  Write(system / id, "system-edit");
  EXPECT_EQ(ExecWithinTenSeconds(id), "system-edit") << "the next folder still counts";
  // Every split now ends at this one file, since each link on the way leads back to its folder. It
  // wins over the system entry because home comes first.
  Write(home / "x.desktop", "through-links");
  EXPECT_EQ(ExecWithinTenSeconds(id), "through-links") << "an entry the links lead to is found";
}

// An id names a path below applications/ only: ".." or an empty name
// between dashes is no folder of it.
TEST_F(DesktopEntryLookupTest, AnIdNamesNothingOutsideItsApplicationsFolder) {
  // The file exists exactly where "../outside.desktop" would lead, so "none" shows that the id was
  // refused and not that nothing was there. Likewise vendor//editor.desktop would open the real
  // entry, as the system treats a double slash as one.
  Write(directory / "home/outside.desktop", "outside");
  EXPECT_EQ(Exec("..-outside.desktop"), "none");
  Write(directory / "home/applications/vendor/editor.desktop", "vendor-edit");
  EXPECT_EQ(Exec("vendor--editor.desktop"), "none");
  EXPECT_EQ(Exec("-vendor-editor.desktop"), "none");
}

// A FIFO would block the read, a link to a device would never end, a huge
// file is no desktop entry: each is passed over for the next folder.
TEST_F(DesktopEntryLookupTest, OnlySmallRegularFilesAreRead) {
  const fs::path home = directory / "home/applications", system = directory / "system/applications";
  ASSERT_EQ(mkfifo((home / "fifo.desktop").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", home / "zero.desktop");
  fs::create_directory(home / "folder.desktop");
  // The group and Exec come first and are valid, so reading only the start would give "huge". The
  // filler alone is as long as the limit, and the lines before it push the size over.
  std::ofstream(home / "huge.desktop") << "[Desktop Entry]\nExec=huge\n"
                                       << std::string(platform::kDesktopEntryLimit, '#');
  Write(home / "small.desktop", "small");
  // Each id is tried first with only the home item present, then with a system entry of the same
  // name, which shows that the home item is skipped without ending the search.
  for (const char* id : {"fifo.desktop", "zero.desktop", "folder.desktop", "huge.desktop"}) {
    EXPECT_EQ(Exec(id), "none") << id;
    Write(system / id, "fallback");
    EXPECT_EQ(Exec(id), "fallback") << id;
  }
  // An ordinary entry in the same home folder is still found, so the refusals above come from the
  // items themselves and not from the folder.
  EXPECT_EQ(Exec("small.desktop"), "small");
}

}  // namespace
