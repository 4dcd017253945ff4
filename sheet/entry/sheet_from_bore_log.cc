/*
 * Builds a new data sheet from a bore-log file with no window. FillSheetFromBoreLog puts the
 * heading, water level, layers, N-values and samples into the sheet, then sorts the samples by
 * depth and gives each one its own sheet column. WriteSheetFromBoreLog reads the file first and
 * checks the target next. Only then does it make the sheet and write it, so a refused input or
 * target leaves nothing on disk. Anything that did not fit comes back as warnings, not errors.
 */
#include "sheet/entry/sheet_from_bore_log.h"

#include <system_error>

#include "common/text/message.h"
#include "common/text/records.h"
#include "common/text/string_table.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/entry/bore_log_sheet.h"
#include "sheet/entry/test_rows_order.h"
#include "sheet/model/column_assignment.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// The samples of the file in file order, while their depth is numeric,
// each with data number 1; false when the table filled up first.
bool AppendSamples(const TextTable& bore_log_columns, TextTable& tests) {
  // Counts the rows filled in `tests`. `source` walks the file's sample rows, so the two can only
  // differ once the table is full.
  int row = 0;
  for (int source = 1; source <= bore_log_columns.rows(); ++source) {
    const std::string& depth =
        bore_log_columns.Get(source, bore_log_sample::kDepth);
    // The first sample with a non-numeric depth ends the list, even if numeric ones follow it.
    if (!IsNumeric(depth)) break;
    // Full table: the samples already copied stay, and the caller turns false into the
    // too-many-samples warning.
    if (row == tests.rows()) return false;
    ++row;
    tests.Set(row, test_field::kSampleNumber,
              bore_log_columns.Get(source, bore_log_sample::kNumber));
    tests.Set(row, test_field::kDepth, depth);
    tests.Set(row, test_field::kDepthBottom,
              bore_log_columns.Get(source, bore_log_sample::kDepthBottom));
    tests.Set(row, test_field::kDataNumber, "1");
  }
  return true;
}

// Samples sharing depth and data number stay; the report names them.
std::string SortSamples(SheetData& sheet) {
  std::vector<TestRow> rows;
  // Takes rows up to the first wholly empty one. AppendSamples fills from row 1 without gaps, so
  // this picks up every appended sample.
  for (int row = 1; row <= sheet.tests.rows(); ++row) {
    if (!sheet.tests.RowHasAnyField(row)) break;
    rows.push_back(TestRowOf(sheet.tests, row));
  }
  const OrderedTestRows ordered = OrderTestRows(rows, TestRowsSource::kByDepth);
  // Every sample is new: no column refers to it yet.
  StoreOrderedTestRows(ordered, std::vector<int>(rows.size(), 0), sheet);
  return ordered.duplicates;
}

// Falls back to the path as given when it cannot be made absolute. The caller then checks that
// path's own parent.
fs::path Absolute(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute;
}

}  // namespace

// An `out` that does not exist yet makes `equivalent` fail with an error, which reads as not the
// same file.
std::string TargetProblem(const fs::path& bore_log, const fs::path& out) {
  std::error_code ec;
  if (fs::equivalent(bore_log, out, ec))
    return "OUT is the bore-log file, which is only ever read: " + out.string();
  if (fs::is_directory(out, ec)) return "OUT is a folder: " + out.string();
  // Made absolute first because a bare name such as "x.shw" has an empty parent_path, and an empty
  // path is no folder.
  const fs::path folder = Absolute(out).parent_path();
  if (!fs::is_directory(folder, ec))
    return "the folder of OUT does not exist: " + out.string();
  return {};
}

std::vector<std::string> FillSheetFromBoreLog(const BoreLogFile& file,
                                              SheetData& sheet) {
  std::vector<std::string> warnings;
  // PutBoreLogWaterLevels must run before the water-level header is read. That header is taken
  // from row 1, column 1 of the table it fills.
  PutBoreLogHeading(file.heading, sheet.header);
  PutBoreLogWaterLevels(file, sheet.bore_log_header);
  sheet.SetHeader(header::kWaterLevel,
                  WaterLevelBelowGround(sheet.bore_log_header.Get(1, 1)));
  sheet.SetHeader(header::kBoringLogStyle,
                  file.kind == BoreLogKind::kSimple ? "0" : "1");
  sheet.SetHeader(header::kMultiData, "0");

  PutBoreLogLayers(file, sheet.layers);
  PutBoreLogNValues(file, sheet.nvalues);

  PutBoreLogSamples(file, sheet.bore_log_columns);
  // Emptied so that AppendSamples starts at row 1 and no test row from the new sheet stays behind.
  sheet.tests.Clear();
  if (!AppendSamples(sheet.bore_log_columns, sheet.tests))
    warnings.push_back(LoadString(sht_string::kTooManySamples));
  // Sorted before the columns are assigned, so the assignment sees the samples in depth order.
  std::string duplicates = SortSamples(sheet);
  if (!duplicates.empty()) warnings.push_back(std::move(duplicates));
  StoreColumnSlots(
      AutoAssignColumns(sheet.tests, /*multiple=*/false, SheetData::kColumns),
      sheet.columns);
  return warnings;
}

SheetFromBoreLogResult WriteSheetFromBoreLog(const fs::path& bore_log,
                                             const fs::path& out,
                                             SheetInstallation& installation) {
  SheetFromBoreLogResult result;
  BoreLogReadResult read = ReadBoreLogFile(bore_log, kAllBoreLogKinds);
  if (!read.file) {
    result.error = read.messages.empty() ? "cannot read " + bore_log.string()
                                         : MessageText(read.messages.front());
    // Only the not-a-bore-log message gets the path appended. Other read messages are passed on as
    // they stand.
    if (!read.messages.empty() &&
        read.messages.front().id == sht_string::kNotABoreLogFile)
      result.error += ": " + bore_log.string();
    return result;
  }
  // Checked after the read, so an unreadable input is reported before a bad target.
  result.error = TargetProblem(bore_log, out);
  if (!result.error.empty()) return result;

  // Made only after both checks pass, so a refusal creates no sheet and writes no file.
  SheetDocument document(installation);
  for (const Message& message : document.New())
    result.warnings.push_back(MessageText(message));
  for (std::string& warning : FillSheetFromBoreLog(*read.file, document.data))
    result.warnings.push_back(std::move(warning));

  std::error_code why;
  if (!WriteSheetFile(out, document.data, why)) {
    result.error = MessageText(Message::Numbered(sht_string::kSaveFailed)) +
                   ": " + out.string() + ": " + why.message();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace farn6
