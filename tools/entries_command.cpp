/*
 * Lists the people that birthday files yield, together with the lines that yielded nobody and why.
 * LoadFiles reads all files into one master list, diagnoses each read, and ties every entry to its
 * line through the sequence number where a match exists. The resulting Report is then printed in
 * one of three forms: text for people, the list's own bytes, or JSON. An unreadable file does not
 * stop the others; it stays in the Report and makes the exit status 1 at the end.
 */
#include "tools/entries_command.h"

#include <cstdio>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "tools/cli_support.h"
#include "tools/line_diagnosis.h"
#include "tools/master_list.h"
#include "tools/terminal_text.h"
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
  // Becomes false at the first "--", after which each argument is a file, even one that starts
  // with a dash.
  bool options = true;
  int outputs = 0;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--raw" || arg == "--json")) {
      arguments.output = arg == "--raw" ? Output::kRaw : Output::kJson;
      // Each occurrence counts, so the same option given twice is refused as well.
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

// One file as read and diagnosed. A file that could not be read is kept too, so that the printed
// forms can name it.
struct LoadedFile {
  std::string path;  // as given, native
  FileDiagnosis diagnosis;
  std::string cannotRead;  // the line for standard error, if the file could not be read
};

// The two pointers are set together or both stay null, so a test of one covers the other. They
// lead into the files of the Report that holds the entry.
struct Entry {
  std::string text;  // as the master list holds it
  PersonSelection person;
  const LoadedFile* file = nullptr;  // where the entry came from, if known
  const DiagnosedLine* line = nullptr;
};

// Entries point into files and into the lines of their diagnoses, so files must not grow or change
// once entries are filled. Moving a Report keeps the pointers good, as the vectors hand over their
// storage; in a copy they would still lead to the original.
struct Report {
  std::string title;  // Shift-JIS
  std::vector<LoadedFile> files;
  std::vector<Entry> entries;
};

// Every file is diagnosed from the reader's own read of it, so that its
// taken lines can be matched to the entries by sequence number, and the
// lines, the notes, the encoding and the size all come from the bytes the
// entries came from.
Report LoadFiles(const std::vector<std::string>& paths) {
  Report report;
  report.files.reserve(paths.size());
  // The callback runs for a file while its read is at hand. Passing on firstSequence makes the
  // diagnosis number its taken lines as the master list numbers its entries.
  MasterData data = ReadIntoMasterList(paths, [&](const FileRead& file) {
    report.files.push_back({file.path, DiagnoseBirthdayRead(file.read, file.firstSequence),
                            file.read.readable ? "" : CannotReadLine("entries", file)});
  });
  report.title = data.title;
  // Built only after all files are in the vector, because the addresses taken here must stay
  // valid. Lines that were not taken are left out, as no entry belongs to them.
  std::unordered_map<uint32_t, std::pair<const LoadedFile*, const DiagnosedLine*>> origins;
  for (const LoadedFile& file : report.files)
    for (const DiagnosedLine& line : file.diagnosis.lines)
      if (line.verdict == LineVerdict::kTaken) origins[line.sequence] = {&file, &line};
  for (const MasterEntry& read : data.entries) {
    Entry entry{read.text, read.person};
    // An entry without a matching line is still listed, only without its origin.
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

// A path as plain output shows it.
std::string Shown(const LoadedFile& file) { return VisibleText(file.path); }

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

// An empty list means that the line has nothing remarkable. Taken lines can have notes as well as
// the others, so both the entries and the lines not taken are printed with them.
std::vector<VerdictText> NotesOf(const DiagnosedLine& line) {
  std::vector<VerdictText> notes;
  if (line.notes.cut) notes.push_back({"cut_at_127_bytes", "127 バイトで切られた"});
  if (line.notes.lostFirstByte)
    notes.push_back({"first_byte_skipped", "前の行末が CR LF でも LF でもなく、先頭の 1 バイトが読み飛ばされた"});
  return notes;
}

// "年 1582 が…" carries the number the reason is about.
std::string ReasonOf(const DiagnosedLine& line) {
  // Builds the text from the inside out: the verdict, then the number in front of it, then the
  // notes behind. Month 13 gives "月 13: 月が範囲外（1〜12）", and a cut line adds "、127 バイトで切られた" to that.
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

VerdictText TextOf(Replaced what) {
  switch (what) {
    case Replaced::kNotInCp932: return {"not_in_shift_jis", "Shift-JIS にない文字"};
    case Replaced::kUnpairedSurrogate: return {"unpaired_surrogate", "対のないサロゲート"};
    case Replaced::kNoCharacter: return {"no_character", "文字にならないバイト"};
  }
  return {"", ""};
}

// U+20BB7 for a character or a surrogate, 0xFF for a byte.
std::string CodeOf(const ReplacedCharacter& replaced) {
  // The longest text, "U+" with eight hexadecimal digits and the final null, takes 11 bytes.
  // Shorter codes are padded to four digits, so 0xE9 as a character is U+00E9.
  char code[16];
  if (replaced.what == Replaced::kNoCharacter)
    std::snprintf(code, sizeof code, "0x%02X", replaced.code);
  else
    std::snprintf(code, sizeof code, "U+%04X", replaced.code);
  return code;
}

// A character that Shift-JIS lacks, in UTF-8.
std::string Utf8Of(uint32_t character) {
  // The length also picks the bits that mark the first byte; kLeads[0] only fills the place of a
  // length that does not occur. U+20BB7 needs 4 bytes: the top bits give F0, then shifts of 12, 6
  // and 0 give A0, AE and B7. With length 1 the shift starts at -6 and the loop does not run.
  const int length = character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  constexpr unsigned kLeads[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  std::string out(1, static_cast<char>(kLeads[length] | character >> (6 * (length - 1))));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
    out += static_cast<char>(0x80 | (character >> shift & 0x3F));
  return out;
}

// "U+20BB7 𠮷 (Shift-JIS にない文字)"; a control character, such as
// U+202E, as its escape only.
std::string ReplacedText(const ReplacedCharacter& replaced) {
  std::string text = CodeOf(replaced);
  // Only this case has a character to show; an unpaired surrogate and a stray byte have no UTF-8
  // form.
  if (replaced.what == Replaced::kNotInCp932) text += " " + VisibleText(Utf8Of(replaced.code));
  return text + " (" + TextOf(replaced.what).japanese + ")";
}

// "読めないファイル", and why when the reader tells.
std::string UnreadableText(const FileDiagnosis& diagnosis) {
  std::string text = "読めないファイル";
  // An encoding that is recognised but not read explains the failure. Otherwise the text gives no
  // reason, and the line for standard error comes from CannotReadLine.
  if (!IsReadableEncoding(diagnosis.encoding))
    text += std::string("（") + NamesOf(diagnosis.encoding).text + " は誕生日ファイルの文字コードではない）";
  return text;
}

// Call it only when unreadFrom is 0 or more, as PrintPlain does, since the count is the difference
// to the file's size: 32010 bytes read up to 32000 leave 10.
std::string UnreadText(const FileDiagnosis& diagnosis) {
  long long unread = diagnosis.size - diagnosis.unreadFrom;
  std::string count = std::to_string(unread) + " バイト";
  return diagnosis.endedByNul ? "行末の次の NUL バイトでデータが終わり、後の " + count + "は読まれない"
                              : "32000 バイトの上限の後の " + count + "は読まれない";
}

// Prints the title, the encodings, the people, the replaced characters and last what was not
// taken. Text from files and paths passes through Visible or Shown, so that a control character in
// it cannot break up the output.
void PrintPlain(const Report& report) {
  std::printf("データ名 %s\n", Visible(report.title).c_str());
  for (const LoadedFile& file : report.files)
    if (file.diagnosis.readable)
      std::printf("文字コード %s  (%s)\n", NamesOf(file.diagnosis.encoding).text, Shown(file).c_str());
  std::printf("名簿 %zu 人\n", report.entries.size());
  for (const Entry& entry : report.entries) {
    // The line is used after a test of the file alone, because LoadFiles sets both or neither.
    std::string origin = entry.file ? Shown(*entry.file) + ":" + std::to_string(entry.line->number) : "";
    if (entry.line)
      for (const VerdictText& note : NotesOf(*entry.line)) origin += "、" + std::string(note.japanese);
    // The weekday is padded to 9 columns, the length of "Wednesday", so that the columns after it
    // line up.
    std::printf("  %5d  %s %-9s  %s  %s  (%s)\n", entry.person.sequence, FormatIsoDate(entry.person.birth).c_str(),
                WeekdayName(entry.person.birth), SexJapanese(entry.person.sex), Visible(NameOf(entry)).c_str(),
                origin.c_str());
  }
  // The heading is printed only if some file has a replaced character, which takes a pass over all
  // files first. The heading of the lines not taken needs no such pass, as it is printed in any
  // case.
  bool anyReplaced = false;
  for (const LoadedFile& file : report.files) anyReplaced = anyReplaced || !file.diagnosis.replaced.empty();
  if (anyReplaced) std::printf("〓 になった文字\n");
  for (const LoadedFile& file : report.files)
    for (const ReplacedCharacter& replaced : file.diagnosis.replaced)
      std::printf("  %s:%d: %s\n", Shown(file).c_str(), replaced.line, ReplacedText(replaced).c_str());
  std::printf("読み込まれなかった行\n");
  for (const LoadedFile& file : report.files) {
    if (!file.diagnosis.readable)
      std::printf("  %s: %s\n", Shown(file).c_str(), UnreadableText(file.diagnosis).c_str());
    for (const DiagnosedLine& line : file.diagnosis.lines)
      if (line.verdict != LineVerdict::kTaken)
        std::printf("  %s:%d: %s: %s\n", Shown(file).c_str(), line.number, ReasonOf(line).c_str(),
                    Visible(line.text).c_str());
    // A negative unreadFrom means that no part of the file was left unread; 0 is a valid position.
    if (file.diagnosis.unreadFrom >= 0)
      std::printf("  %s: %s\n", Shown(file).c_str(), UnreadText(file.diagnosis).c_str());
  }
}

void PrintRaw(const Report& report) {
  // The size + 1 includes the null byte that c_str() guarantees, so each string ends with one:
  // "AB" is written as three bytes. fwrite is used because printf would stop before that null. The
  // bytes stay in Shift-JIS, and an empty title still gives its null.
  std::fwrite(report.title.c_str(), 1, report.title.size() + 1, stdout);
  for (const Entry& entry : report.entries) std::fwrite(entry.text.c_str(), 1, entry.text.size() + 1, stdout);
}

std::string JsonNotes(const DiagnosedLine& line) {
  std::string json = "[";
  std::vector<VerdictText> notes = NotesOf(line);
  for (size_t i = 0; i < notes.size(); ++i) json += (i ? ", \"" : "\"") + std::string(notes[i].code) + "\"";
  return json + "]";
}

// The verdict's code goes in without escaping because TextOf returns fixed words of plain letters
// and underscores. The line's text can hold anything and has to pass through JsonString.
std::string JsonLine(const DiagnosedLine& line) {
  return "{\"line\": " + std::to_string(line.number) + ", \"reason\": \"" + TextOf(line.verdict).code +
         "\", \"notes\": " + JsonNotes(line) + ", \"text\": " + JsonString(platform::ShiftJisToUtf8(line.text)) + "}";
}

std::string JsonReplaced(const ReplacedCharacter& replaced) {
  std::string json = "{\"line\": " + std::to_string(replaced.line) + ", \"reason\": \"" + TextOf(replaced.what).code +
                     "\", \"code\": \"" + CodeOf(replaced) + "\"";
  // The key is left out for surrogates and bytes, so a reader of the JSON has to expect it
  // missing.
  if (replaced.what == Replaced::kNotInCp932) json += ", \"character\": " + JsonString(Utf8Of(replaced.code));
  return json + "}";
}

std::string JsonFile(const LoadedFile& file) {
  std::string json = "{\"path\": " + JsonString(platform::ValidUtf8(file.path)) +
                     ", \"readable\": " + (file.diagnosis.readable ? "true" : "false");
  // A UTF-32 file is told by its mark, though not read.
  if (file.diagnosis.readable || !IsReadableEncoding(file.diagnosis.encoding))
    json += ", \"encoding\": \"" + std::string(NamesOf(file.diagnosis.encoding).code) + "\"";
  // A negative size or position becomes null instead of a number.
  json += ", \"bytes\": " + (file.diagnosis.size >= 0 ? std::to_string(file.diagnosis.size) : "null");
  json += ", \"unread_from\": " + (file.diagnosis.unreadFrom >= 0 ? std::to_string(file.diagnosis.unreadFrom) : "null");
  json += ", \"replaced\": [";
  for (size_t i = 0; i < file.diagnosis.replaced.size(); ++i)
    json += (i ? ", " : "") + JsonReplaced(file.diagnosis.replaced[i]);
  json += "], \"not_taken\": [";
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
  // The quote opened before the weekday is closed by the next statement, so the two must stay
  // together.
  json +=
      ", \"birth\": \"" + FormatIsoDate(entry.person.birth) + "\", \"weekday\": \"" + WeekdayName(entry.person.birth);
  json += "\", \"day_number\": " + std::to_string(entry.person.birth) + ", \"sex\": \"" + SexLetter(entry.person.sex) +
          "\"";
  // An entry of unknown origin has none of these three keys, rather than null values.
  if (entry.file)
    json += ", \"file\": " + JsonString(platform::ValidUtf8(entry.file->path)) +
            ", \"line\": " + std::to_string(entry.line->number) + ", \"notes\": " + JsonNotes(*entry.line);
  return json + "}";
}

// The whole document is put together in memory and written by one call, as a single line.
void PrintJson(const Report& report) {
  std::string json = "{\"title\": " + JsonString(platform::ShiftJisToUtf8(report.title)) + ", \"entries\": [";
  for (size_t i = 0; i < report.entries.size(); ++i) json += (i ? ", " : "") + JsonEntry(report.entries[i]);
  json += "], \"files\": [";
  for (size_t i = 0; i < report.files.size(); ++i) json += (i ? ", " : "") + JsonFile(report.files[i]);
  std::printf("%s]}\n", json.c_str());
}

}  // namespace

// The report is printed even when files could not be read, and the messages for those go to
// standard error afterwards. The status is 1 if at least one file failed, even though the others
// were listed in full.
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
    std::fputs(file.cannotRead.c_str(), stderr);
    status = 1;
  }
  return status;
}

}  // namespace kavo::cli
