/*
 * Loads birthday files into the master list and brings the caption, the recorded file time and the
 * name lists into step with it. A change on disk travels through the message queue: WatchDataFile
 * posts PM_FILECHANGED, the window procedure answers with OfferReload, and a yes ends in
 * ReadDataFile.
 */
#include "app/data_file.h"

#include <cstring>

#include "app/main_window.h"
#include "data/birthday_file.h"
#include "data/person_lists.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"
#include "win16/clock.h"

namespace kavo {
namespace {

const char kEmptyDataMessage[] = "指定されたファイルが存在しないか、またはファイル内に有効な誕生日データがありません。";
const char kReloadQuestion[] = "データファイルの更新を検出しました。再読み込みしますか？";
const char kMessageCaption[] = "KAVO.EXE";

void RecordDataFileTime() { App().DataFileTime = FileModificationTime(App().DataPath); }

void ReportEmptyData() {
  if (SendMessage(App().MasterList, LB_GETCOUNT, 0, 0) == 0)
    MessageBox(App().MainWindow, kEmptyDataMessage, kMessageCaption, MB_OK | MB_ICONHAND);
}

// Only a title that is not empty and shorter than 40 bytes takes the mark.
void AppendAddSuffix(char* title) {
  constexpr char kAddSuffix[] = "…を追加";
  constexpr size_t kSuffixLimit = 40;
  size_t length = std::strlen(title);
  if (length > 0 && length < kSuffixLimit) std::strcat(title, kAddSuffix);
}

}  // namespace

void ReadStartUpDataFile() {
  AppState& app = App();
  LoadBirthdayFile(app.MasterList, app.CommandLinePath);
  ReportEmptyData();
  std::strcpy(app.DataPath, app.CommandLinePath);
  RecordDataFileTime();
  UpdateCaption();
}

void ReadDataFile(HWND mainWindow, DataFileRead read) {
  AppState& app = App();
  if (read != DataFileRead::kAdd) SendMessage(app.MasterList, LB_RESETCONTENT, 0, 0);
  LoadBirthdayFile(app.MasterList, app.DataPath);
  // The mark must go on after the load and before UpdateCaption, which builds the caption from
  // DataTitle.
  if (read == DataFileRead::kAdd) AppendAddSuffix(app.DataTitle);
  UpdateCaption();
  if (read != DataFileRead::kReload) {
    RecordDataFileTime();
    ReportEmptyData();
  }
  // Posted and not sent, so the refill runs as a message of its own after this one is done.
  PostMessage(mainWindow, WM_COMMAND, kCommandNoGenderSplit, 0);
}

void WatchDataFile(HWND mainWindow) {
  uint32_t now = FileModificationTime(App().DataPath);
  const AppState& app = App();
  if (app.DataFileTime != 0 && now != 0 && now != app.DataFileTime) PostMessage(mainWindow, PM_FILECHANGED, 0, 0);
  // Recorded even when a change was just found, so one change raises one question, whatever the
  // answer is.
  RecordDataFileTime();
}

void OfferReload(HWND mainWindow) {
  if (MessageBox(mainWindow, kReloadQuestion, kMessageCaption, MB_YESNO | MB_ICONQUESTION) == IDYES)
    ReadDataFile(mainWindow, DataFileRead::kReload);
}

}  // namespace kavo
