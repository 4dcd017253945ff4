#include "graph/gather/gather_histogram.h"

#include "graph/gather/file_list.h"
#include "graph/gather/plot_gathering.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"

namespace farn6 {

GatherResult GatherHistogram(HistogramTables& histogram,
                             const SheetSource& source) {
  const int number = VariableNumberOf(histogram.settings.Get(
      histogram_setting::kVariableRow, histogram_setting::kVariable));
  if (!IsPickableVariable(number)) {
    GatherResult refused;
    refused.messages.push_back(Message::Numbered(grf_string::kBadVariables));
    return refused;
  }
  std::vector<ValueRange> ranges;
  return GatherPlot(histogram,
                    {{number},
                     histogram_file_field::kConditionKey,
                     histogram_file_field::kConditionLower,
                     histogram_file_field::kConditionUpper},
                    source, ranges);
}

}  // namespace farn6
