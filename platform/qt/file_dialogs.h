// The open-file dialog as a QFileDialog (Qt's own, the same on every
// desktop): the record's title, its filters with patterns that match in
// any case, the proposal selected in its directory, the default suffix,
// and only existing files when they must exist; modal to the owner's
// window. It is read-only: it deletes, renames, moves and makes nothing.
// It never waits: the core's own nested loop runs while it is
// open.
#pragma once

#include <QFileDialog>

#include <functional>
#include <optional>

#include "qt/open_dialogs.h"
#include "win16/commdlg.h"

namespace platform::qt {

class FileDialogs {
 public:
  int Open(const OpenFileRequest& request, const std::function<void(std::optional<OpenFileAnswer>)>& answered);
  void Close(int dialog) { open_.Close(dialog); }

 private:
  OpenDialogs open_;
};

// A filter as QFileDialog takes it: the description, then the patterns in
// any case in parentheses, which the dialog does not show.
QString QtNameFilter(const FileFilter& filter);

}  // namespace platform::qt
