// The main window's data file: the first read at start-up, every later read
// (open, add, drop, and the reload after a change on disk), the message
// when a read leaves the master list empty, and the file watch that looks
// for a change when the main window is activated.
#pragma once

#include "win16.h"

namespace kavo {

// What a read of the data file does with the master list's entries.
enum class DataFileRead {
  kReplace,  // open and drop: the file's entries alone
  kAdd,      // add: the file's entries after them, the title marked
  // the reload after a change: the file's entries alone; the time stays as
  // the file watch recorded it, and empty data give no message
  kReload,
};

// Reads the command-line path into the master list while the main window is
// created; the name lists are filled from it once they are made.
void ReadStartUpDataFile();

// Reads the file at the application state's DataPath, updates the caption,
// and posts the gender mode without split, which refills the name lists.
void ReadDataFile(HWND mainWindow, DataFileRead read);

// Posts PM_FILECHANGED to the main window when the file's time is known,
// was known before and differs from it; then records the time.
void WatchDataFile(HWND mainWindow);

// Asks whether to read the changed file again, and does so on yes.
void OfferReload(HWND mainWindow);

}  // namespace kavo
