#include "tools/entries_command.h"

#include <cstdio>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "tools/cli_support.h"
#include "tools/line_diagnosis.h"
#include "tools/master_list.h"
#include "win16.h"

namespace kavo::cli {
namespace {

enum class Output { kPlain, kRaw, kJson };

struct Arguments {
  Output output = Output::kPlain;
  std::vector<std::string> files;
};

constexpr char kUsage[] = "usage: kavo-cli entries [--raw | --json] FILE [MORE_FILES...]";

Arguments ParseArguments(int argc, char** argv) {
  Arguments arguments;
  bool options = true;
  int outputs = 0;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--raw" || arg == "--json")) {
      arguments.output = arg == "--raw" ? Output::kRaw : Output::kJson;
      ++outputs;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      throw UsageError("entries: unknown option " + arg + "; " + kUsage);
    } else {
      arguments.files.push_back(arg);
    }
  }
  if (outputs > 1) throw UsageError("entries: --raw and --json exclude each other");
  if (arguments.files.empty()) throw UsageError(kUsage);
  return arguments;
}

struct LoadedFile {
  std::string path;  // as given, native
  FileDiagnosis diagnosis;
};

struct Entry {
  std::string text;  // as the master list holds it
  PersonSelection person;
  const LoadedFile* file = nullptr;  // where the entry came from, if known
  const DiagnosedLine* line = nullptr;
};

struct Report {
  std::string title;  // Shift-JIS
  std::vector<LoadedFile> files;
  std::vector<Entry> entries;
};

// Every file is diagnosed right after the reader has read it, so that its
// taken lines can be matched to the entries by sequence number.
Report LoadFiles(const std::vector<std::string>& paths) {
  Report report;
  report.files.reserve(paths.size());
  MasterData data = ReadIntoMasterList(paths, [&](const std::string& shiftJis, uint32_t first) {
    report.files.push_back({paths[report.files.size()], DiagnoseBirthdayFile(shiftJis, first)});
  });
  report.title = data.title;
  std::unordered_map<uint32_t, std::pair<const LoadedFile*, const DiagnosedLine*>> origins;
  for (const LoadedFile& file : report.files)
    for (const DiagnosedLine& line : file.diagnosis.lines)
      if (line.verdict == LineVerdict::kTaken) origins[line.sequence] = {&file, &line};
  for (const MasterEntry& read : data.entries) {
    Entry entry{read.text, read.person};
    if (auto found = origins.find(static_cast<uint32_t>(entry.person.sequence)); found != origins.end())
      std::tie(entry.file, entry.line) = found->second;
    report.entries.push_back(entry);
  }
  return report;
}

std::string NameOf(const Entry& entry) { return EntryName(entry.text); }

// A line's bytes in UTF-8 with its control bytes made visible, so that one
// line of output stays one line.
std::string Visible(const std::string& shiftJis) { return VisibleText(platform::ShiftJisToUtf8(shiftJis)); }

struct VerdictText {
  const char* code;
  const char* japanese;
};

VerdictText TextOf(LineVerdict verdict) {
  switch (verdict) {
    case LineVerdict::kTaken: return {"taken", "読み込み"};
    case LineVerdict::kEmpty: return {"empty", "空行"};
    case LineVerdict::kTitle: return {"title_line", "データ名の行"};
    case LineVerdict::kNoDate: return {"no_date", "日付がない"};
    case LineVerdict::kNoYear: return {"no_year", "年がない（1501 以上の数か、S45 のような元号の年）"};
    case LineVerdict::kNoMonth: return {"no_month", "月がない"};
    case LineVerdict::kNoDay: return {"no_day", "日がない"};
    case LineVerdict::kYearOutOfRange: return {"year_out_of_range", "年が範囲外（1583〜9999）"};
    case LineVerdict::kMonthOutOfRange: return {"month_out_of_range", "月が範囲外（1〜12）"};
    case LineVerdict::kDayOutOfRange: return {"day_out_of_range", "日が範囲外（1〜31）"};
    case LineVerdict::kAfterLimit: return {"after_limit", "32000 バイトの上限までに終わらない行"};
  }
  return {"", ""};
}

std::vector<VerdictText> NotesOf(const DiagnosedLine& line) {
  std::vector<VerdictText> notes;
  if (line.notes.cut) notes.push_back({"cut_at_127_bytes", "127 バイトで切られた"});
  if (line.notes.holdsLf) notes.push_back({"holds_lf", "LF を含む（行末は CR LF に）"});
  if (line.notes.lostFirstByte)
    notes.push_back({"first_byte_skipped", "前の行末が CR LF でなく、先頭の 1 バイトが読み飛ばされた"});
  return notes;
}

// "年 1582 が…" carries the number the reason is about.
std::string ReasonOf(const DiagnosedLine& line) {
  std::string reason = TextOf(line.verdict).japanese;
  auto number = [&](const char* what, unsigned value) {
    return std::string(what) + " " + std::to_string(value) + ": ";
  };
  if (line.verdict == LineVerdict::kYearOutOfRange) reason = number("年", line.year) + reason;
  if (line.verdict == LineVerdict::kMonthOutOfRange) reason = number("月", line.month) + reason;
  if (line.verdict == LineVerdict::kDayOutOfRange) reason = number("日", line.day) + reason;
  for (const VerdictText& note : NotesOf(line)) reason += "、" + std::string(note.japanese);
  return reason;
}

const char* SexJapanese(uint16_t sex) { return sex == kSexMale ? "男" : sex == kSexFemale ? "女" : "－"; }
const char* SexLetter(uint16_t sex) { return sex == kSexMale ? "M" : sex == kSexFemale ? "F" : "N"; }

std::string UnreadText(const FileDiagnosis& diagnosis) {
  long long unread = diagnosis.size - diagnosis.unreadFrom;
  std::string count = std::to_string(unread) + " バイト";
  return diagnosis.endedByNul ? "行末の次の NUL バイトでデータが終わり、後の " + count + "は読まれない"
                              : "32000 バイトの上限の後の " + count + "は読まれない";
}

void PrintPlain(const Report& report) {
  std::printf("データ名 %s\n", Visible(report.title).c_str());
  std::printf("名簿 %zu 人\n", report.entries.size());
  for (const Entry& entry : report.entries) {
    std::string origin = entry.file ? entry.file->path + ":" + std::to_string(entry.line->number) : "";
    if (entry.line)
      for (const VerdictText& note : NotesOf(*entry.line)) origin += "、" + std::string(note.japanese);
    std::printf("  %5d  %s %-9s  %s  %s  (%s)\n", entry.person.sequence, FormatIsoDate(entry.person.birth).c_str(),
                WeekdayName(entry.person.birth), SexJapanese(entry.person.sex), Visible(NameOf(entry)).c_str(),
                origin.c_str());
  }
  std::printf("読み込まれなかった行\n");
  for (const LoadedFile& file : report.files) {
    if (!file.diagnosis.readable) std::printf("  %s: 読めないファイル\n", file.path.c_str());
    for (const DiagnosedLine& line : file.diagnosis.lines)
      if (line.verdict != LineVerdict::kTaken)
        std::printf("  %s:%d: %s: %s\n", file.path.c_str(), line.number, ReasonOf(line).c_str(),
                    Visible(line.text).c_str());
    if (file.diagnosis.unreadFrom >= 0)
      std::printf("  %s: %s\n", file.path.c_str(), UnreadText(file.diagnosis).c_str());
  }
}

void PrintRaw(const Report& report) {
  std::fwrite(report.title.c_str(), 1, report.title.size() + 1, stdout);
  for (const Entry& entry : report.entries) std::fwrite(entry.text.c_str(), 1, entry.text.size() + 1, stdout);
}

std::string JsonNotes(const DiagnosedLine& line) {
  std::string json = "[";
  std::vector<VerdictText> notes = NotesOf(line);
  for (size_t i = 0; i < notes.size(); ++i) json += (i ? ", \"" : "\"") + std::string(notes[i].code) + "\"";
  return json + "]";
}

std::string JsonLine(const DiagnosedLine& line) {
  return "{\"line\": " + std::to_string(line.number) + ", \"reason\": \"" + TextOf(line.verdict).code +
         "\", \"notes\": " + JsonNotes(line) + ", \"text\": " + JsonString(platform::ShiftJisToUtf8(line.text)) + "}";
}

std::string JsonFile(const LoadedFile& file) {
  std::string json = "{\"path\": " + JsonString(platform::ValidUtf8(file.path)) +
                     ", \"readable\": " + (file.diagnosis.readable ? "true" : "false");
  json += ", \"bytes\": " + std::to_string(file.diagnosis.size);
  json += ", \"unread_from\": " + (file.diagnosis.unreadFrom >= 0 ? std::to_string(file.diagnosis.unreadFrom) : "null");
  json += ", \"not_taken\": [";
  bool first = true;
  for (const DiagnosedLine& line : file.diagnosis.lines) {
    if (line.verdict == LineVerdict::kTaken) continue;
    json += (first ? "" : ", ") + JsonLine(line);
    first = false;
  }
  return json + "]}";
}

std::string JsonEntry(const Entry& entry) {
  std::string json = "{\"sequence\": " + std::to_string(entry.person.sequence) +
                     ", \"name\": " + JsonString(platform::ShiftJisToUtf8(NameOf(entry)));
  json +=
      ", \"birth\": \"" + FormatIsoDate(entry.person.birth) + "\", \"weekday\": \"" + WeekdayName(entry.person.birth);
  json += "\", \"day_number\": " + std::to_string(entry.person.birth) + ", \"sex\": \"" + SexLetter(entry.person.sex) +
          "\"";
  if (entry.file)
    json += ", \"file\": " + JsonString(platform::ValidUtf8(entry.file->path)) +
            ", \"line\": " + std::to_string(entry.line->number) + ", \"notes\": " + JsonNotes(*entry.line);
  return json + "}";
}

void PrintJson(const Report& report) {
  std::string json = "{\"title\": " + JsonString(platform::ShiftJisToUtf8(report.title)) + ", \"entries\": [";
  for (size_t i = 0; i < report.entries.size(); ++i) json += (i ? ", " : "") + JsonEntry(report.entries[i]);
  json += "], \"files\": [";
  for (size_t i = 0; i < report.files.size(); ++i) json += (i ? ", " : "") + JsonFile(report.files[i]);
  std::printf("%s]}\n", json.c_str());
}

}  // namespace

int RunEntriesCommand(int argc, char** argv) {
  Arguments arguments = ParseArguments(argc, argv);
  Report report = LoadFiles(arguments.files);
  switch (arguments.output) {
    case Output::kPlain: PrintPlain(report); break;
    case Output::kRaw: PrintRaw(report); break;
    case Output::kJson: PrintJson(report); break;
  }
  int status = 0;
  for (const LoadedFile& file : report.files) {
    if (file.diagnosis.readable) continue;
    std::fprintf(stderr, "kavo-cli: entries: cannot read %s\n", file.path.c_str());
    status = 1;
  }
  return status;
}

}  // namespace kavo::cli
