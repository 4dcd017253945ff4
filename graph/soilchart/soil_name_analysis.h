// The line-drawing pattern codes of the boring layers' soil names: each
// name is taken apart against the JACIC soil-name table the way the data
// sheet composes it (a "り" mixture in the units, a "質" quality in the
// tens, a base soil above them, "A・B互層" as 90000 + A + B / 100), giving
// the code, its mark digit and a composed symbol. Texts are CP932 bytes.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_NAME_ANALYSIS_H_
#define FARN6_GRAPH_SOILCHART_SOIL_NAME_ANALYSIS_H_

#include <string>
#include <string_view>

#include "graph/model/graph_tables.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

// Work fields of the boring layers, rebuilt at every document update and
// never saved.
namespace layer_work_field {
inline constexpr int kNameCode = 12;       // "%ld.%d" of the soil name
inline constexpr int kAuxiliaryCode = 13;  // "%ld.%d" of the auxiliary name
inline constexpr int kNameSymbol = 14;     // symbol composed for the name
}  // namespace layer_work_field

struct SoilNameAnalysis {
  long code = 0;
  int marks = 0;  // kDensityMark | kConsistencyMark
  std::string symbol;
  friend bool operator==(const SoilNameAnalysis&,
                         const SoilNameAnalysis&) = default;
};

// One name against `table` (the line-drawing numbering).
SoilNameAnalysis AnalyseSoilName(const JacicSoilNameList& table,
                                 std::string_view name);

// Fields 12 to 14 of every present layer (rows from 1 while the depth is
// numeric); empty for an empty name and in every other row.
void AnalyseLayerNames(SoilChartTables& soil, const JacicSoilNameList& table);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_NAME_ANALYSIS_H_
