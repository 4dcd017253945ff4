// The graph program's document: the tables of all three chart kinds, the
// chart kind shown, and the document path, with the Open, Save and Save As
// commands past their file dialogs, and whether it changed since it was
// made, loaded or saved.
#ifndef FARN6_GRAPH_APP_GRAPH_DOCUMENT_H_
#define FARN6_GRAPH_APP_GRAPH_DOCUMENT_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/install/install_context.h"
#include "common/text/message.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

struct GraphDocumentResult {
  bool ok = false;
  bool needs_save_as = false;  // Save: the path is not of the chart's kind
  std::filesystem::path path;  // the document path after the command
  Messages messages;
};

// A file-dialog filter: description (UTF-8) and patterns ("*.gfd;*.gfs").
using FileFilter = std::pair<std::string, std::string>;

// "gfd", "gfs" or "gfh".
std::string_view GraphExtension(ChartKind kind);
// The filters of the Open dialog for the chart shown (any graph document
// can be opened) and of the Save As dialog (that chart's kind only).
std::vector<FileFilter> GraphOpenFilters(ChartKind kind);
std::vector<FileFilter> GraphSaveFilters(ChartKind kind);

// The Open dialog's folder memory in the installation folder.
inline constexpr std::string_view kGraphOpenFolderMemory = "FileV.ndx";

class GraphDocument {
 public:
  explicit GraphDocument(InstallContext& install) : install_(install) {}
  GraphDocument(const GraphDocument&) = delete;
  GraphDocument& operator=(const GraphDocument&) = delete;

  GraphTables tables;
  ChartKind kind = ChartKind::kSoilChart;
  std::filesystem::path path;  // empty when untitled
  // Set by a dialog's OK that changed the tables and by every gathering;
  // cleared by New, a load and a save.
  bool modified = false;

  // New: empties the tables of the chart shown, its gathered data too (a
  // new chart shows nothing); the other charts stay.
  void New();

  // The layout fields of the scatter plot and the histogram that are empty
  // take their defaults, so that their dialogs open filled in. A document
  // that has them all is left as it is.
  void ApplyLayoutDefaults();

  // The folder the Open dialog starts in.
  std::filesystem::path OpenStartFolder() const;
  // Open after the file dialog: the first line is recognised counting its
  // line end. A graph document of any kind is read and the chart kind
  // follows it; the folder memory then keeps its folder. A refused file
  // changes nothing.
  GraphDocumentResult Open(const std::filesystem::path& chosen);
  // Command line, recent files, dropped files: the same without the folder
  // memory, the first line counted without its end.
  GraphDocumentResult LoadFromFrameworkPath(const std::filesystem::path& file);

  // Save: to the document path when its name ends in the chart's extension
  // (any case); otherwise needs_save_as is set and nothing is written.
  bool SaveGoesToDocumentPath() const;
  GraphDocumentResult Save();
  // Save As with the chosen path: a trailing "." is dropped, the chart's
  // extension added when there is none; another extension is refused (the
  // scatter plot also takes "txt").
  GraphDocumentResult SaveAs(const std::filesystem::path& chosen);

 private:
  GraphDocumentResult Load(const std::filesystem::path& file,
                           bool count_line_end);
  GraphDocumentResult Write(const std::filesystem::path& target);

  InstallContext& install_;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_GRAPH_DOCUMENT_H_
