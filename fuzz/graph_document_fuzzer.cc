// The graph documents: any bytes read as a document of any kind without
// harm; what was read saves as each of the three kinds, and each saved
// document reads back as its kind and saves the same bytes again; a refused
// file changes no table.
#include <string>

#include "fuzz/fuzz_support.h"
#include "graph/model/graph_file.h"

namespace farn6 {
namespace {

constexpr ChartKind kKinds[] = {ChartKind::kSoilChart, ChartKind::kScatter,
                                ChartKind::kHistogram};

bool SameTables(const GraphTables& a, const GraphTables& b) {
  return a.soil == b.soil && a.scatter == b.scatter &&
         a.histogram == b.histogram;
}

// Saved as `kind`, read back both ways the program reads a file.
void CheckSavedAs(const GraphTables& tables, ChartKind kind) {
  const std::string written = FormatGraphDocument(tables, kind);
  for (const bool count_line_end : {true, false}) {
    GraphTables again;
    const GraphReadResult reread = ReadGraphDocumentText(
        written, again, ChartKind::kScatter, count_line_end);
    fuzz::Check(reread.kind == kind, "a saved document changed kind");
    fuzz::Check(FormatGraphDocument(again, kind) == written,
                "a saved document does not read back as saved");
  }
}

void Check(std::string_view input, bool count_line_end) {
  GraphTables tables;
  tables.soil.SetSetting(1, "before");
  tables.scatter.settings.Set(1, 1, "before");
  const GraphTables before = tables;
  const GraphReadResult read = ReadGraphDocumentText(
      input, tables, ChartKind::kSoilChart, count_line_end);
  if (!read.ok()) {
    fuzz::Check(SameTables(tables, before), "a refused file changed a table");
    return;
  }
  for (const ChartKind kind : kKinds) CheckSavedAs(tables, kind);
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = farn6::fuzz::AsText(data, size);
  farn6::Check(input, true);
  farn6::Check(input, false);
  return 0;
}
