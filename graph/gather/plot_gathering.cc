#include "graph/gather/plot_gathering.h"

#include <array>
#include <climits>

#include "common/text/csv_codec.h"
#include "common/text/records.h"
#include "graph/gather/file_list.h"
#include "graph/gather/sample_rows.h"
#include "graph/gather/search_condition.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"

namespace farn6 {

namespace {

bool KeyNeedsElevation(const SearchCondition& condition) {
  const std::optional<int> key = ConditionKey(condition.key);
  return key && NeedsElevation(*key);
}

ConditionResult Evaluate(const SearchCondition& condition,
                         const SampleRows& rows, int j) {
  const std::optional<int> key = ConditionKey(condition.key);
  return EvaluateCondition(condition, key ? rows.Value(*key, j) : std::nullopt);
}

}  // namespace

int VariableNumberOf(std::string_view text) {
  if (!IsNumeric(text)) return 0;
  const long number = ParseLong(text);
  return number < 0 || number > INT_MAX ? 0 : static_cast<int>(number);
}

GatherResult GatherPlot(PlotTables& plot, const PlotGatherLayout& layout,
                        const SheetSource& source,
                        std::vector<ValueRange>& ranges) {
  GatherResult result;
  ranges.assign(layout.variables.size(), ValueRange());
  std::array<SearchCondition, kCommonConditions> common;
  for (int c = 0; c < kCommonConditions; ++c)
    common[c] = CommonCondition(plot.conditions, c + 1);

  std::vector<std::string> data;
  int block = 0;
  for (int row = 1; row <= PlotTables::kFiles; ++row) {
    if (!FileRowInUse(plot.files, row)) continue;
    data.push_back("$$Z" + std::to_string(++block));
    GatheredFile& file = result.files.emplace_back();
    std::string bytes;
    if (ReadListedFile(source, plot.files.Get(row, plot_file_field::kPath),
                       file.path, bytes,
                       result.messages) != SourceOutcome::kRead) {
      file.unreadable = true;
      continue;
    }
    file.read = true;
    SampleRows rows = IsExternalFileRow(plot.files, row)
                          ? SampleRows::FromExternalText(bytes)
                          : SampleRows::FromSheetText(bytes);
    rows.SetElevation(plot.files.Get(row, plot_file_field::kElevation));

    const SearchCondition own{plot.files.Get(row, layout.key_cell),
                              plot.files.Get(row, layout.lower_cell),
                              plot.files.Get(row, layout.upper_cell),
                              {}};
    if (!rows.has_elevation()) {
      bool needed = KeyNeedsElevation(own);
      for (const SearchCondition& c : common) needed |= KeyNeedsElevation(c);
      for (int v : layout.variables) needed |= NeedsElevation(v);
      if (needed) {
        result.messages.push_back(Message::Numbered(grf_string::kNoElevation)
                                      .WithDetail(PathForMessage(file.path)));
        continue;
      }
    }

    std::vector<std::string> texts(layout.variables.size());
    for (int j = 1; j <= rows.row_count(); ++j) {
      std::array<ConditionResult, kCommonConditions> slots;
      for (int c = 0; c < kCommonConditions; ++c)
        slots[c] = Evaluate(common[c], rows, j);
      if (!PassesConditionSlots(Evaluate(own, rows, j), slots)) continue;
      bool complete = true;
      for (size_t v = 0; v < texts.size(); ++v) {
        texts[v] = rows.Text(layout.variables[v], j);
        complete &= !texts[v].empty();
      }
      if (!complete) continue;
      std::string line;
      for (size_t v = 0; v < texts.size(); ++v) {
        if (v > 0) line.push_back(',');
        line += EncodeCsvField(texts[v]);
        // An N-value text counts by its blow count here.
        if (const std::optional<double> value = NumericValue(texts[v])) {
          ranges[v].Add(*value);
          if (v == 0) file.y.Add(*value);
          if (v == 1) file.x.Add(*value);
        }
      }
      data.push_back(std::move(line));
      ++file.samples;
    }
  }
  data.push_back("$$END");
  // An empty list clears what an earlier gathering left.
  if (block == 0) data.clear();
  plot.data = std::move(data);
  result.gathered = true;
  return result;
}

}  // namespace farn6
