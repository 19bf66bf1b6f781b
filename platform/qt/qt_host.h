// The Qt host: mirrors every window of the core with Qt widgets (top-level
// windows with the layer's menu bar, windows of the program's own classes
// as their surfaces, list boxes and push buttons as Qt controls, dialogs
// with their static controls), shows message boxes and the open-file
// dialog, waits on Qt's event loop, and feeds the user's input back to the
// core. One lives
// for the program's run, installed with platform::SetHost.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

#include "core/host.h"

namespace platform::qt {

class InputRouter;
class MessageBoxes;
class FileDialogs;

class QtHost final : public Host {
 public:
  QtHost();
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  void WindowCreated(HWND hwnd) override;
  void WindowDestroyed(HWND hwnd) override;
  void GeometryChanged(HWND hwnd) override;
  void TextChanged(HWND hwnd) override;
  void VisibilityChanged(HWND hwnd) override;
  void FocusChanged(HWND hwnd) override;
  void ControlChanged(HWND hwnd) override;
  void SurfacePresented(HWND hwnd) override;
  void AccessibleTextChanged(HWND hwnd) override;
  bool AccessibilityActive() override;
  void MenuBarChanged(HWND hwnd) override;
  void OpenMenuBarItem(HWND hwnd, int position) override;
  bool WaitForInput() override;
  void DeliverKey(HWND hwnd, DWORD messageTime) override;
  int OpenMessageBox(const MessageBoxRequest& request, const std::function<void(int)>& answered) override;
  void CloseMessageBox(int box) override;
  int OpenFileDialog(const OpenFileRequest& request,
                     const std::function<void(std::optional<OpenFileAnswer>)>& answered) override;
  void CloseFileDialog(int dialog) override;
  TextExtent MeasureText(std::string_view shiftJis) override;
  void DrawTextLine(Surface& surface, const TextPlacement& placement, std::string_view shiftJis) override;
  ScreenSize Screen() override;

  // Off-screen nobody can answer: every box then takes its first button at
  // once, and its text goes to standard error.
  void AnswerMessageBoxesAtOnce(bool atOnce) { answerAtOnce_ = atOnce; }
  // Runs `then` from the event loop once the first top-level window that
  // is no dialog has its first frame on the screen.
  void WhenMainWindowShown(std::function<void()> then) { whenMainWindowShown_ = std::move(then); }

 private:
  std::unique_ptr<InputRouter> keys_;
  std::unique_ptr<MessageBoxes> messageBoxes_;
  std::unique_ptr<FileDialogs> fileDialogs_;
  int waiting_ = 0;  // nesting of WaitForInput
  bool answerAtOnce_ = false;
  std::function<void()> whenMainWindowShown_;
  QPointer<QWidget> awaitingFirstFrame_;  // shown, not yet drawn ahead
};

}  // namespace platform::qt
