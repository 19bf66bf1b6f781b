// How long the editor command waits for the desktop to name its text
// editor (xdg-mime): the window waits meanwhile, so a desktop that has not
// answered by then is passed over. Only the platform layer and its tests
// include this header.
#pragma once

namespace platform {

constexpr int kDesktopAnswerMs = 2000;

// Sets the wait, for the tests of a desktop that never answers.
void SetDesktopAnswerTime(int milliseconds);

}  // namespace platform
