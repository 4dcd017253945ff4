#include "sheet/registry/name_register.h"

#include <algorithm>
#include <cstdio>

#include "common/text/cp932.h"
#include "common/text/csv_codec.h"
#include "sheet/registry/master_files.h"
#include "sheet/registry/register_string_ids.h"

namespace farn6 {
namespace {

namespace ids = register_string;

// CP932 texts of the reports.
constexpr std::string_view kSameData =
    "\x93\xaf\x82\xb6\x83\x66\x81\x5b\x83\x5e\x82\xaa\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb7";  // 同じデータがあります
constexpr std::string_view kRowAnd = "\x8d\x73\x96\xda\x82\xc6";  // 行目と
constexpr std::string_view kRowOf = "\x8d\x73\x96\xda";           // 行目
constexpr std::string_view kWideSpace = "\x81\x40";               // 　
constexpr std::string_view kMore = " \x81\x45\x81\x45\x81\x45";  // " ・・・"
constexpr std::string_view kCrLf = "\r\n";

constexpr int kEngineerNotes = 6;
constexpr size_t kEngineerReportBytes = 300;
constexpr int kClassNotes = 5;
constexpr size_t kPreviousLine = 99;
constexpr size_t kNamesShown = 3;

std::string RowPair(int row, int earlier) {
  char text[32];
  std::snprintf(text, sizeof text, "%2d", row);
  std::string out = text;
  out += kRowAnd;
  std::snprintf(text, sizeof text, "%2d", earlier);
  return out + text + std::string(kRowOf);
}

bool SameRow(const RowListModel& list, NameRegisterKind kind, int a, int b) {
  return list.Cell(a, 1) == list.Cell(b, 1) &&
         (kind == NameRegisterKind::kEngineers ||
          list.Cell(a, 2) == list.Cell(b, 2));
}

}  // namespace

std::string DuplicateReport(const RowListModel& list, NameRegisterKind kind) {
  const bool classes = kind == NameRegisterKind::kClasses;
  std::string notes;
  int count = 0;
  bool more = false;
  for (int row = 1; row <= list.LastUsedRow(); ++row) {
    if (list.Cell(row, 1).empty()) continue;
    for (int earlier = 1; earlier < row; ++earlier) {
      if (!SameRow(list, kind, row, earlier)) continue;
      const bool room = classes ? count < kClassNotes
                                : count < kEngineerNotes &&
                                      notes.size() < kEngineerReportBytes;
      if (!room) {
        more = true;
        continue;
      }
      ++count;
      notes += RowPair(row, earlier) + " [" + list.Cell(row, 1);
      if (classes) notes += " - " + list.Cell(row, 2);
      notes += "]" + std::string(kWideSpace) + std::string(kCrLf);
    }
  }
  if (count == 0) return {};
  if (classes && more) notes += kMore;
  return Cp932ToUtf8(std::string(kSameData) + std::string(kCrLf) + notes);
}

PreviousVersionAdd AddFromPreviousVersion(
    RowListModel& list, NameRegisterKind kind,
    const std::filesystem::path& previous) {
  PreviousVersionAdd result;
  const auto lines = ReadMasterLines(previous, kPreviousLine);
  if (!lines) return result;
  result.found = true;
  const bool classes = kind == NameRegisterKind::kClasses;
  std::vector<std::string> added;
  int n = 0;
  for (const std::string& line : *lines) {
    if (line.size() <= 1) continue;
    ++n;
    const std::vector<std::string> fields = SplitCsvRecord(line, 2);
    const std::string& name = fields[0];
    const std::string symbol = classes ? fields[1] : std::string();
    if (name == "**") continue;
    const int used = list.LastUsedRow();
    bool listed = false;
    for (int row = 1; row <= used && !listed; ++row) {
      listed = list.Cell(row, 1) == name &&
               (!classes || list.Cell(row, 2) == symbol);
    }
    if (listed) continue;
    if (used >= list.row_count()) break;
    const int at = std::min(n, used + 1);
    for (int r = list.row_count(); r > at; --r) list.SetRow(r, list.Row(r - 1));
    list.SetRow(at, classes ? std::vector<std::string>{name, symbol}
                            : std::vector<std::string>{name});
    added.push_back(name);
  }
  result.added = static_cast<int>(added.size());
  if (added.empty()) {
    result.message = Message::Numbered(ids::kNothingAdded);
    return result;
  }
  result.message =
      Message::Numbered(ids::kAddedCount, std::to_string(result.added));
  std::string names;
  for (size_t i = 0; i < std::min(added.size(), kNamesShown); ++i) {
    names += added[i] + "\n";
  }
  if (added.size() > kNamesShown) names += kMore;
  result.names = Cp932ToUtf8(names);
  list.MarkModified();
  return result;
}

}  // namespace farn6
