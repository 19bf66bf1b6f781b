/*
 * Puts a run of the program under the test's control, with a pinned clock, a host that counts
 * repaints, prepared answers to message boxes and a spy in front of five panels. Start installs
 * clock, host and answers before the program starts, because start-up can already show a box, and
 * hooks the panels once they exist. The actions pump the queue afterwards, so that follow-up
 * messages are done before a test looks. A window procedure has no pointer to the fixture, so the
 * spy's data live at file level and are reset between tests.
 */
#include "tests/app/program_fixture.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/controls/listbox_model.h"
#include "core/host.h"
#include "core/windows/window_table.h"
#include "panels/panel_messages.h"
#include "win16/clock.h"

namespace kavo {
namespace {

std::vector<PanelMessage>* recorded = nullptr;
std::map<HWND, WNDPROC> panelProcs;  // each spied panel's own procedure

// Stands between a panel and its window procedure and notes PM_SETPERSON.
LRESULT SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PM_SETPERSON && recorded) recorded->push_back({hwnd, wParam, lParam});
  return panelProcs[hwnd](hwnd, message, wParam, lParam);
}

// Counts into the fixture's own map, so it must not outlive the fixture. The accessibility answer
// is copied, so a test has to set accessibilityListens_ before Start.
class CountingHost : public platform::Host {
 public:
  CountingHost(std::map<HWND, int>& paints, bool listens) : paints_(paints), listens_(listens) {}
  void SurfacePresented(HWND hwnd) override { ++paints_[hwnd]; }
  bool AccessibilityActive() override { return listens_; }

 private:
  std::map<HWND, int>& paints_;
  bool listens_;
};

std::vector<PanelMessage> spied;
CountingHost* host = nullptr;

}  // namespace

void ProgramTest::TearDown() {
  // Windows go first, while panelProcs still holds the procedures that SpyProc passes their last
  // messages to.
  if (IsWindow(program_.mainWindow)) DestroyWindow(program_.mainWindow);
  MSG msg;
  // Empties the queue without dispatching, so that no leftover message or WM_QUIT reaches the next
  // test.
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
  }
  if (program_.mainWindow) EndProgram(program_);
  for (HWND hwnd : platform::AllWindows()) DestroyWindow(hwnd);
  // The host is detached before it is deleted, so the platform never holds a dead pointer.
  platform::SetHost(nullptr);
  delete host;
  host = nullptr;
  platform::SetMessageBoxResponder(nullptr);
  platform::PinCurrentTime(0);
  recorded = nullptr;
  panelProcs.clear();
  App() = AppState{};
  if (!directory_.empty()) std::filesystem::remove_all(directory_);
}

std::string ProgramTest::WriteBirthdayFile(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return WriteBytes(name, bytes);
}

std::string ProgramTest::WriteBytes(const std::string& name, const std::string& bytes) {
  if (directory_.empty()) {
    // A name of its own, made at once: a parameterised test's name holds a
    // '/', and two runs of the tests must not share a folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "kavo-app-XXXXXX").string();
    // mkdtemp puts the unique name into pattern itself, which is why the folder is taken from
    // there.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder: " << pattern;
    directory_ = pattern;
  }
  std::string path = directory_ + "/" + name;
  // The temporary stream is closed at the end of this statement, so the bytes are on file when the
  // path is returned. An existing file is replaced.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

void ProgramTest::Start(const std::string& commandLine) {
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  platform::PinCurrentTime(1797735600);  // 2026-12-20 12:00 in Japan
  host = new CountingHost(paints_, accessibilityListens_);
  platform::SetHost(host);
  // boxAnswer_ is read anew for each box, so a test may change it after Start.
  platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& request) {
    boxes_.push_back(request.text);
    return boxAnswer_;
  });
  // Lasts for the whole test process: the first start passes 0 as the previous instance, later
  // ones 1, as the window classes exist by then.
  static bool classesRegistered = false;
  // StartProgram gets a writable, null-terminated copy of the command line.
  std::vector<char> tail(commandLine.begin(), commandLine.end());
  tail.push_back('\0');
  program_ = StartProgram(1, classesRegistered ? 1 : 0, tail.data(), SW_SHOWNORMAL);
  classesRegistered = true;
  ASSERT_NE(program_.mainWindow, 0);
  const AppState& app = App();
  for (HWND panel :
       {app.Charts[0], app.Charts[1], app.Charts[2], app.CompatibilityPanels[0], app.CompatibilityPanels[1]}) {
    platform::Window* window = platform::FindWindowRecord(panel);
    // The panel's own procedure must be saved before the spy replaces it.
    panelProcs[panel] = window->proc;
    window->proc = SpyProc;
  }
  spied.clear();
  recorded = &spied;
  Pump();
}

void ProgramTest::Pump() {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    // The quit message is used up here and later messages stay queued.
    if (msg.message == WM_QUIT) break;
    if (TranslateAccelerator(program_.mainWindow, program_.accelerators, &msg)) continue;
    DispatchMessage(&msg);
  }
}

void ProgramTest::Command(WORD id, LPARAM lParam) {
  SendMessage(program_.mainWindow, WM_COMMAND, id, lParam);
  Pump();
}

void ProgramTest::UserSelects(ListPosition position, int index) {
  platform::UserSelectsListEntry(App().NameLists[position], index);
  Pump();
}

std::vector<PanelMessage> ProgramTest::TakePanelMessages() {
  // Hands over the messages and forgets them, so the next call gives only newer ones.
  std::vector<PanelMessage> messages = spied;
  spied.clear();
  return messages;
}

int ProgramTest::PaintsOf(HWND hwnd) const {
  auto found = paints_.find(hwnd);
  return found == paints_.end() ? 0 : found->second;
}

std::string ProgramTest::Caption() const {
  // Large enough for the longest caption, 83 bytes and the closing null.
  char text[100];
  GetWindowText(program_.mainWindow, text, sizeof text);
  return text;
}

}  // namespace kavo
