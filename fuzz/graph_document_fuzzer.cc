// The graph documents: any bytes read as a document of any kind without
// harm; a document written from what was read reads back as the same kind
// and writes the same bytes again; a refused file changes no table.
#include <string>

#include "fuzz/fuzz_support.h"
#include "graph/model/graph_file.h"

namespace farn6 {
namespace {

bool SameTables(const GraphTables& a, const GraphTables& b) {
  return a.soil == b.soil && a.scatter == b.scatter &&
         a.histogram == b.histogram;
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
  const std::string written = FormatGraphDocument(tables, *read.kind);
  GraphTables again;
  const GraphReadResult reread =
      ReadGraphDocumentText(written, again, ChartKind::kScatter, true);
  fuzz::Check(reread.kind == read.kind, "a written document changed kind");
  fuzz::Check(FormatGraphDocument(again, *read.kind) == written,
              "a written document does not read back as written");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = farn6::fuzz::AsText(data, size);
  farn6::Check(input, true);
  farn6::Check(input, false);
  return 0;
}
