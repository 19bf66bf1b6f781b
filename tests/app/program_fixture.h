// Runs the program's start-up under the null host on a birthday file of
// the test's own, answers its message boxes, and records the panel
// messages and repaints that follow.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/startup.h"
#include "state/app_state.h"
#include "win16.h"

namespace kavo {

struct PanelMessage {
  HWND panel;
  WPARAM wParam;
  LPARAM lParam;
};

class ProgramTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Writes the lines (each ended by CR LF) to a file in a scratch folder
  // and returns its path.
  std::string WriteBirthdayFile(const std::string& name, const std::vector<std::string>& lines);
  // Writes the bytes as they are.
  std::string WriteBytes(const std::string& name, const std::string& bytes);
  // Starts the program on the command line, as if today were 20 Dec 2026.
  void Start(const std::string& commandLine);
  // Dispatches what the queue holds, as the message loop would.
  void Pump();
  void Command(WORD id, LPARAM lParam = 0);
  // A click on entry index of the name list at position.
  void UserSelects(ListPosition position, int index);
  std::vector<PanelMessage> TakePanelMessages();
  int PaintsOf(HWND hwnd) const;
  void ForgetPaints() { paints_.clear(); }
  std::string Caption() const;

  StartedProgram program_{};
  std::vector<std::string> boxes_;  // texts of the message boxes shown
  int boxAnswer_ = 1;
  bool accessibilityListens_ = false;  // the host's answer to IsAccessibilityActive
  std::map<HWND, int> paints_;
  std::string directory_;
};

}  // namespace kavo
