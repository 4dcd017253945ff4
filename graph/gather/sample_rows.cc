#include "graph/gather/sample_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/gather/nvalue_conversion.h"
#include "graph/gather/variable_catalogue.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace {

// A bottom depth at or below this is no bottom depth.
constexpr double kNoBottomDepth = 0.000001;

std::string Fixed2(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

}  // namespace

std::optional<double> NumericValue(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  // "-" or "." alone pass the numeric-text test; sheets use them for "not
  // tested", which must not become a zero on the chart.
  for (;;) {
    if (text.starts_with(' ') || text.starts_with('\t')) {
      text.remove_prefix(1);
    } else if (text.starts_with("\x81\x40")) {  // "　"
      text.remove_prefix(2);
    } else {
      break;
    }
  }
  const std::string s(text);
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (std::find_if(s.c_str(), static_cast<const char*>(end),
                   [](char c) { return c >= '0' && c <= '9'; }) == end)
    return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

SampleRows SampleRows::FromSheetText(std::string_view bytes) {
  SampleRows rows;
  // The sheet reader takes whole lines, so a long test row stays one row.
  ParseCurrentVersion(SplitLinesKeepingEnds(bytes), rows.sheet_);
  rows.Count();
  return rows;
}

SampleRows SampleRows::FromExternalText(std::string_view bytes) {
  SampleRows rows;
  int row = 0;
  for (const std::string& line : SplitLines(bytes)) {
    if (++row > SheetData::kSamples) break;
    const std::vector<std::string> fields =
        SplitCsvRecord(line, SheetData::kTestFields);
    for (int f = 1; f <= SheetData::kTestFields; ++f)
      rows.sheet_.tests.Set(row, f, fields[f - 1]);
  }
  rows.Count();
  return rows;
}

void SampleRows::Count() {
  nvalue_count_ = 0;
  while (nvalue_count_ < SheetData::kNValues &&
         IsNumeric(sheet_.nvalues.Get(nvalue_count_ + 1, nvalue_field::kDepth)))
    ++nvalue_count_;
  test_count_ = 0;
  for (int r = SheetData::kSamples; r >= 1; --r) {
    if (IsNumeric(sheet_.tests.Get(r, test_field::kDepth))) {
      test_count_ = r;
      break;
    }
  }
}

void SampleRows::SetElevation(std::string_view cell) {
  elevation_ = NumericValue(cell);
}

int SampleRows::row_count() const {
  return std::max(nvalue_count_, test_count_);
}

const std::string& SampleRows::NValueField(int j, int field) const {
  return sheet_.nvalues.Get(j, field);
}

const std::string& SampleRows::TestField(int j, int field) const {
  return sheet_.tests.Get(j, field);
}

std::optional<double> SampleRows::BottomDepth(int j) const {
  if (j < 1 || j > test_count_) return std::nullopt;
  const std::optional<double> top =
      NumericValue(TestField(j, test_field::kDepth));
  if (!top) return std::nullopt;
  const double bottom =
      NumericValue(TestField(j, test_field::kDepthBottom)).value_or(0);
  return bottom <= kNoBottomDepth ? *top : bottom;
}

std::optional<double> SampleRows::MeanDepth(int j) const {
  const std::optional<double> bottom = BottomDepth(j);
  if (!bottom) return std::nullopt;
  return (*NumericValue(TestField(j, test_field::kDepth)) + *bottom) * 0.5;
}

std::optional<double> SampleRows::NValueDepth(int j) const {
  if (j < 1 || j > nvalue_count_) return std::nullopt;
  const std::optional<double> depth =
      NumericValue(NValueField(j, nvalue_field::kDepth));
  const std::optional<NValueReading> reading =
      ReadNValue(NValueField(j, nvalue_field::kNValue));
  if (!depth || !reading) return std::nullopt;
  return farn6::NValueDepth(*depth, *reading);
}

std::optional<double> SampleRows::Value(int number, int j) const {
  if (number == variable::kSequence) return j;
  if (number >= variable::kFirstTestField &&
      number <= variable::kLastTestField) {
    if (j < 1 || j > test_count_) return std::nullopt;
    return NumericValue(TestField(j, number));
  }
  std::optional<double> depth;
  switch (number) {
    case variable::kNValue: {
      if (j < 1 || j > nvalue_count_) return std::nullopt;
      return NValueOf(NValueField(j, nvalue_field::kNValue));
    }
    case variable::kNValueDepth:
      return NValueDepth(j);
    case variable::kNValueElevation:
      depth = NValueDepth(j);
      break;
    case variable::kMeanDepth:
      return MeanDepth(j);
    case variable::kMeanElevation:
      depth = MeanDepth(j);
      break;
    default:
      return std::nullopt;
  }
  if (!depth || !elevation_) return std::nullopt;
  return *elevation_ - *depth;
}

std::string SampleRows::Text(int number, int j) const {
  const std::optional<double> value = Value(number, j);
  if (!value) return {};
  if (number == variable::kSequence) return std::to_string(j);
  if (number >= variable::kFirstTestField && number <= variable::kLastTestField)
    return TestField(j, number);
  if (number == variable::kNValue) return NValueField(j, nvalue_field::kNValue);
  return Fixed2(*value);
}

}  // namespace farn6
