// Gathering a document's data again from its listed files, without any
// dialog: what the command line does to bring a saved chart up to date
// with changed data sheets.
#ifndef FARN6_GRAPH_GATHER_REGATHER_H_
#define FARN6_GRAPH_GATHER_REGATHER_H_

#include <vector>

#include "common/text/message.h"
#include "graph/gather/gather_result.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

struct RegatherResult {
  // The data lines were replaced; false when the settings were refused
  // (4017) and the document stays as it was.
  bool gathered = false;
  Messages messages;                // missing files (4014), 4021, 4017
  std::vector<GatheredFile> files;  // per listed file: read, samples

  int samples() const;
};

// The gathering of `kind` over `tables`: listed files are read through
// `source` (the disk when unset), a file that cannot be read is reported
// and skipped. The soil chart first reads its boring file's layers again.
// The scatter plot's regressions and the histogram's class counts are the
// caller's to recompute from the new data.
RegatherResult Regather(GraphTables& tables, ChartKind kind,
                        const SheetSource& source = {});

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_REGATHER_H_
