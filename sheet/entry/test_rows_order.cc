/*
 * Puts entered samples in order by depth, then by data number, notes samples that share a key, and
 * writes the result back into the sheet. OrderTestRows keeps the rows its source accepts and
 * stably sorts their input indices by key. It returns the rows, each row's input index and a
 * duplicate report with a limited number of lines. StoreOrderedTestRows then joins those input
 * indices with the caller's origins to map each old test-table row to its new one. It overwrites
 * the test table from row 1 and rewrites every ColumnTable cell through that map, so origins must
 * describe the same input that was ordered.
 */
#include "sheet/entry/test_rows_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/text/cp932.h"
#include "common/text/records.h"

namespace farn6 {

namespace {

// Weight of the data number in Combined(): depth 1.5 with No. 2 gives 1.502.
constexpr double kDataNumberStep = 0.001;
constexpr int kMaxDuplicateLines = 6;
constexpr size_t kDepthReportLimit = 299;
constexpr double kDepthReportAbove = 0;
// A duplicate is reported only when Combined() is above the threshold. With 0, depth 0 / No. 1
// (0.001) is reported, but depth -1 / No. 4 (-0.996) is not.
constexpr double kColumnReportAbove = -9;

// Fields count from 1. A field past the end of a short row reads as a static empty string, so the
// returned reference stays valid.
const std::string& Field(const TestRow& row, int field) {
  static const std::string empty;
  const size_t i = static_cast<size_t>(field - 1);
  return i < row.size() ? row[i] : empty;
}

// Depth order takes any non-empty depth text, numeric or not. Column order needs a numeric depth.
bool Taken(const TestRow& row, TestRowsSource source) {
  const std::string& depth = Field(row, test_field::kDepth);
  return source == TestRowsSource::kByDepth ? !depth.empty() : IsNumeric(depth);
}

std::string DuplicateHeading(TestRowsSource source) {
  return source == TestRowsSource::kByDepth ? "同じ 深度・データNo.があります"
                                            : "同じ 深度・セルNo.があります";
}

}  // namespace

double TestRowKey::Combined() const {
  return depth + static_cast<double>(data_number) * kDataNumberStep;
}

TestRowKey KeyOf(std::string_view depth, std::string_view data_number) {
  return {ParseDouble(depth), ParseLong(data_number)};
}

int CompareKeys(const TestRowKey& a, const TestRowKey& b) {
  if (std::fabs(a.depth - b.depth) >= kSameKey) {
    return a.depth < b.depth ? -1 : 1;
  }
  if (a.data_number != b.data_number) {
    return a.data_number < b.data_number ? -1 : 1;
  }
  return 0;
}

TestRow TestRowOf(const TextTable& tests, int row) {
  TestRow fields;
  fields.reserve(SheetData::kTestFields);
  for (int f = 1; f <= SheetData::kTestFields; ++f) {
    fields.push_back(tests.Get(row, f));
  }
  return fields;
}

TestRowKey KeyOfRow(const TestRow& row) {
  return KeyOf(Field(row, test_field::kDepth),
               Field(row, test_field::kDataNumber));
}

OrderedTestRows OrderTestRows(const std::vector<TestRow>& rows,
                              TestRowsSource source) {
  OrderedTestRows out;
  std::vector<int> taken;
  // Only indices are sorted, so each output row still knows its input position for `source`.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (Taken(rows[static_cast<size_t>(i)], source)) taken.push_back(i);
  }
  // Keys are filled only for taken rows; the others keep the default key and are never read.
  std::vector<TestRowKey> keys(rows.size());
  for (int i : taken) keys[static_cast<size_t>(i)] = KeyOfRow(rows[i]);
  // Stable, so equal keys keep the order they were entered in.
  std::stable_sort(taken.begin(), taken.end(), [&](int a, int b) {
    return CompareKeys(keys[static_cast<size_t>(a)],
                       keys[static_cast<size_t>(b)]) < 0;
  });

  const bool by_depth = source == TestRowsSource::kByDepth;
  const double report_above = by_depth ? kDepthReportAbove : kColumnReportAbove;
  std::string lines;
  int line_count = 0;
  for (size_t n = 0; n < taken.size(); ++n) {
    const int i = taken[n];
    out.rows.push_back(rows[static_cast<size_t>(i)]);
    out.source.push_back(i);
    // Each sample that repeats the key of the one before is noted once.
    if (n == 0 || !SameKey(keys[static_cast<size_t>(taken[n - 1])],
                           keys[static_cast<size_t>(i)])) {
      continue;
    }
    if (keys[static_cast<size_t>(i)].Combined() <= report_above) continue;
    if (line_count >= kMaxDuplicateLines) continue;
    // The length is checked before a line is appended, so the text can pass 299 bytes by one line.
    if (by_depth && lines.size() > kDepthReportLimit) continue;
    const TestRow& row = rows[static_cast<size_t>(i)];
    lines += " " + Cp932ToUtf8(Field(row, test_field::kDepth)) +
             "m データNo.:" + Cp932ToUtf8(Field(row, test_field::kDataNumber)) +
             "\n";
    ++line_count;
  }
  if (line_count > 0) out.duplicates = DuplicateHeading(source) + "\n" + lines;
  return out;
}

void StoreOrderedTestRows(const OrderedTestRows& ordered,
                          const std::vector<int>& origins, SheetData& sheet) {
  TextTable& tests = sheet.tests;
  // New row number of every old test-table row; 0 when it was dropped.
  std::vector<int> new_row(static_cast<size_t>(tests.rows() + 1), 0);
  // Ordered rows beyond the table's row count are not written. Their old rows keep 0 in the map,
  // so columns lose them.
  const int count =
      std::min(static_cast<int>(ordered.rows.size()), tests.rows());
  for (int n = 0; n < count; ++n) {
    const size_t input = static_cast<size_t>(ordered.source[n]);
    // Origin 0, for a sample added since, records nothing because no column can name it yet.
    if (input < origins.size()) {
      const int origin = origins[input];
      if (origin >= 1 && origin <= tests.rows()) {
        new_row[static_cast<size_t>(origin)] = n + 1;
      }
    }
  }
  for (int row = 1; row <= tests.rows(); ++row) {
    if (row > count) {
      tests.ClearRow(row);
      continue;
    }
    const TestRow& fields = ordered.rows[static_cast<size_t>(row - 1)];
    for (int f = 1; f <= tests.fields(); ++f) {
      tests.Set(row, f, Field(fields, f));
    }
  }
  TextTable& columns = sheet.columns;
  for (int row = 1; row <= columns.rows(); ++row) {
    for (int f = 1; f <= columns.fields(); ++f) {
      const std::string& text = columns.Get(row, f);
      if (text.empty()) continue;
      const long old = ParseLong(text);
      // For example, a cell "7" whose old row 7 is now row 2 becomes "2". A number outside 1 ...
      // rows, or a row that was dropped, leaves the cell empty.
      const int renumbered = old >= 1 && old <= tests.rows()
                                 ? new_row[static_cast<size_t>(old)]
                                 : 0;
      columns.Set(row, f,
                  renumbered > 0 ? std::to_string(renumbered) : std::string());
    }
  }
}

}  // namespace farn6
