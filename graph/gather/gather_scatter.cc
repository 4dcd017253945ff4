#include "graph/gather/gather_scatter.h"

#include "graph/gather/file_list.h"
#include "graph/gather/plot_gathering.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"

namespace farn6 {

namespace {
constexpr std::string_view kNoRange = "_";
}  // namespace

ScatterGathering GatherScatter(ScatterTables& scatter,
                               const SheetSource& source) {
  using namespace scatter_setting;
  ScatterGathering result;
  const int y = VariableNumberOf(scatter.settings.Get(kYAxisRow, kVariable));
  const int x = VariableNumberOf(scatter.settings.Get(kXAxisRow, kVariable));
  if (!IsPickableVariable(y) || !IsPickableVariable(x)) {
    result.messages.push_back(Message::Numbered(grf_string::kBadVariables));
    return result;
  }
  std::vector<ValueRange> ranges;
  static_cast<GatherResult&>(result) =
      GatherPlot(scatter,
                 {{y, x},
                  scatter_file_field::kConditionKey,
                  scatter_file_field::kConditionLower,
                  scatter_file_field::kConditionUpper},
                 source, ranges);
  result.y = ranges[0];
  result.x = ranges[1];
  scatter.settings.Set(kYAxisRow, kDataMin, result.y.MinText(kNoRange));
  scatter.settings.Set(kYAxisRow, kDataMax, result.y.MaxText(kNoRange));
  scatter.settings.Set(kXAxisRow, kDataMin, result.x.MinText(kNoRange));
  scatter.settings.Set(kXAxisRow, kDataMax, result.x.MaxText(kNoRange));
  return result;
}

}  // namespace farn6
