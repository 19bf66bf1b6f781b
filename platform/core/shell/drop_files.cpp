// Drop handles: the native paths of the files of one drop, until
// DragFinish.
#include "core/shell/drop_files.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "core/windows/message_queue.h"
#include "core/windows/window_table.h"
#include "win16/native_text.h"

namespace platform {
namespace {

constexpr UINT kCountQuery = 0xFFFF;

std::map<HDROP, std::vector<std::string>>& Drops() {
  static std::map<HDROP, std::vector<std::string>> drops;
  return drops;
}

HDROP FreeDropHandle() {
  // Gives the lowest handle not in use. Zero is kept to mean that none is free.
  for (HDROP handle = 1; handle != 0; ++handle)
    if (!Drops().count(handle)) return handle;
  return 0;
}

Window* DropTarget(HWND hwnd) {
  for (Window* window = FindWindowRecord(hwnd); window; window = FindWindowRecord(window->parent))
    if (window->acceptsFiles) return window;
  return nullptr;
}

}  // namespace

bool AcceptsDroppedFiles(HWND hwnd) { return DropTarget(hwnd) != nullptr; }

bool FilesDropped(HWND hwnd, const std::vector<std::string>& nativePaths) {
  Window* target = DropTarget(hwnd);
  HDROP drop = FreeDropHandle();
  if (!target || nativePaths.empty() || !drop) return false;
  Drops()[drop] = nativePaths;
  PostInputMessage(target->handle, WM_DROPFILES, drop, 0);
  return true;
}

}  // namespace platform

using namespace platform;

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  if (Window* window = FindWindowRecord(hwnd)) window->acceptsFiles = accept != FALSE;
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
  auto found = Drops().find(drop);
  if (found == Drops().end()) return 0;
  const std::vector<std::string>& paths = found->second;
  if (index == kCountQuery) return static_cast<UINT>(paths.size());
  if (index >= paths.size()) return 0;
  if (!buffer) return static_cast<UINT>(std::min<size_t>(Utf8ToShiftJis(paths[index]).size(), 0xFFFF));
  if (size == 0) return 0;
  // Adopted only now: two dropped paths can share one Shift-JIS form
  // (a😀.BIR and a😁.BIR are both a?.BIR), and the name handed out must
  // open its own file, not the one dropped last.
  const std::string name = AdoptNativePath(paths[index]);
  size_t copied = std::min<size_t>(name.size(), size - 1u);
  std::memcpy(buffer, name.data(), copied);
  buffer[copied] = '\0';
  return static_cast<UINT>(copied);
}

// An unknown handle is ignored. An erased one can be given to a later drop.
void DragFinish(HDROP drop) { Drops().erase(drop); }
