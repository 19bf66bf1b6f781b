// The static control: texts, icons and frames of dialogs. Its state is the
// window's own (text, style); the host draws it. Here is how its text
// falls into lines.
#include <string_view>

#include "core/dialogs/dialog_model.h"
#include "core/host.h"
#include "core/kernel/shift_jis.h"
#include "core/resources/icons.h"
#include "win16/resources.h"

namespace platform {
namespace {

// Full-width closing punctuation, which never begins a line: 、。，．）」』】！？
// (Shift-JIS; this file is not compiled as Shift-JIS).
bool IsClosingPunctuation(std::string_view character) {
  static constexpr std::string_view kClosing[] = {"\x81\x41", "\x81\x42", "\x81\x43", "\x81\x44", "\x81\x6A",
                                                  "\x81\x76", "\x81\x78", "\x81\x7A", "\x81\x49", "\x81\x48"};
  for (std::string_view closing : kClosing)
    if (character == closing) return true;
  return false;
}

// Halves towards minus infinity, so that centring rounds to the left.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

bool IsLineFeed(char byte) { return byte == '\r' || byte == '\n'; }

// Walks a text character by character with the widths of the system font.
class TextWalker {
 public:
  explicit TextWalker(std::string_view text) : text_(text), tabWidth_(8 * SystemDialogBaseUnits().x) {}

  std::string_view CharAt(size_t i) const { return text_.substr(i, CharLength(text_, i)); }
  size_t Next(size_t i) const { return i + CharLength(text_, i); }

  // Where the pen stands after the character at i.
  int Advance(int x, size_t i) const {
    if (text_[i] == '\t') return tabWidth_ > 0 ? (x / tabWidth_ + 1) * tabWidth_ : x;
    return x + CurrentHost().MeasureText(CharAt(i)).width;
  }

  // A soft break may come after a blank and on either side of a
  // double-byte character, but never before a space or closing punctuation.
  bool MayBreakBetween(size_t previous, size_t i) const {
    if (text_[i] == ' ' || IsClosingPunctuation(CharAt(i))) return false;
    bool afterBlank = text_[previous] == ' ' || text_[previous] == '\t';
    return afterBlank || CharAt(i).size() == 2 || CharAt(previous).size() == 2;
  }

  // The end of the line that starts at begin: a line feed, the end of the
  // text, or the soft break before the first character that would pass
  // the width.
  size_t LineEnd(size_t begin, int width) const {
    int x = 0;
    size_t lastBreak = std::string_view::npos;
    for (size_t previous = begin, i = begin; i < text_.size(); previous = i, i = Next(i)) {
      if (IsLineFeed(text_[i])) return i;
      if (i > begin && MayBreakBetween(previous, i)) lastBreak = i;
      x = Advance(x, i);
      if (x > width && i > begin) return text_[i] == ' ' || lastBreak == std::string_view::npos ? i : lastBreak;
    }
    return text_.size();
  }

 private:
  std::string_view text_;
  int tabWidth_;
};

// Appends the runs of the line [begin, end), split at its TABs, and gives
// its width. Spaces at the end of a line are not part of it.
int AppendLineRuns(const TextWalker& walker, std::string_view text, size_t begin, size_t end, int y,
                   std::vector<TextRun>& runs) {
  while (end > begin && text[end - 1] == ' ') --end;
  int x = 0;
  TextRun run{0, y, {}};
  for (size_t i = begin; i < end; i = walker.Next(i)) {
    bool tab = text[i] == '\t';
    if (tab && !run.text.empty()) runs.push_back(run);
    if (!tab) run.text.append(walker.CharAt(i));
    x = walker.Advance(x, i);
    if (tab) run = TextRun{x, y, {}};
  }
  if (!run.text.empty()) runs.push_back(run);
  return x;
}

// The start of the line after the one that ends at end: past a line feed
// (CR LF counts as one), or past the spaces at a soft break.
size_t NextLineStart(std::string_view text, size_t end) {
  if (end < text.size() && text[end] == '\r') ++end;
  if (end < text.size() && text[end] == '\n') return end + 1;
  if (end > 0 && IsLineFeed(text[end - 1])) return end;
  while (end < text.size() && text[end] == ' ') ++end;
  return end;
}

}  // namespace

std::vector<TextRun> LayoutStaticText(std::string_view text, int width, bool centred) {
  std::vector<TextRun> runs;
  TextWalker walker(text);
  int lineHeight = CurrentHost().MeasureText("").height;
  int y = 0;
  for (size_t begin = 0; begin < text.size(); y += lineHeight) {
    size_t end = walker.LineEnd(begin, width);
    size_t first = runs.size();
    int lineWidth = AppendLineRuns(walker, text, begin, end, y, runs);
    if (centred)
      for (size_t k = first; k < runs.size(); ++k) runs[k].x += FloorHalf(width - lineWidth);
    begin = NextLineStart(text, end);
  }
  return runs;
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowRecord(hwnd);
  if (message != WM_CREATE || !window || (window->style & 0x0F) != SS_ICON)
    return DefWindowProc(hwnd, message, wParam, lParam);
  auto state = std::make_unique<StaticState>();
  state->icon = LoadIcon(window->instance, window->text.c_str());
  if (const Icon* icon = FindIcon(state->icon))
    MoveWindow(hwnd, window->x, window->y, icon->image.width, icon->image.height, FALSE);
  window->control = std::move(state);
  return 0;
}

HICON StaticIcon(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  const auto* state = window ? dynamic_cast<const StaticState*>(window->control.get()) : nullptr;
  return state ? state->icon : 0;
}

}  // namespace platform
