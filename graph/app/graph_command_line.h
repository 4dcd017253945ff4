// What `grf` does without a window besides exporting pages: a document's
// contents as JSON (`--info`) and a document read and written again as
// Save As writes it (`--convert`).
#ifndef FARN6_GRAPH_APP_GRAPH_COMMAND_LINE_H_
#define FARN6_GRAPH_APP_GRAPH_COMMAND_LINE_H_

#include <filesystem>
#include <string>
#include <string_view>

#include "graph/app/graph_document.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

// `text` (UTF-8) as a JSON string, quotes included.
std::string JsonString(std::string_view utf8);

// {"kind", "files": [{"path", "survey", "point", "condition"}],
// "variables": {...}, "results": {...}} of the document's chart kind, UTF-8,
// ended by a line break. See the README for the keys.
std::string GraphInfoJson(const GraphDocument& document);

struct GraphCommandResult {
  bool ok = false;
  std::string error;  // UTF-8, when refused
};

// Reads `in` as the window loads a file and writes `out` as Save As does
// (its extension must be that of the document's kind; none adds it). A
// refusal writes nothing.
GraphCommandResult ConvertGraphDocument(const std::filesystem::path& in,
                                        const std::filesystem::path& out);

struct RegatherCommandResult {
  bool ok = false;  // something was gathered and the document written
  // A listed file could not be read: the data lack it. `in` itself is then
  // never overwritten; another `out` is written, and `error` says so.
  bool incomplete = false;
  std::string report;  // UTF-8 lines for stderr: skipped files, messages
  std::string error;   // UTF-8, when refused or incomplete
};

// `grf --regather`: reads the data sheets listed in `in` again with its
// stored conditions and variables, recomputes what the document keeps of
// them (fits, classes) and writes it to `out` (may be `in`) as Save As
// does. Listed files are found as the window finds them: drive-letter
// cells through the drive folders, relative ones from the document's
// folder, a file no longer where its cell says by its name in that folder.
// Nothing gathered: refused, nothing written.
RegatherCommandResult RegatherGraphDocument(const std::filesystem::path& in,
                                            const std::filesystem::path& out,
                                            const GraphSettings& settings);

// An output named on the command line that starts with "-" is taken for a
// mistyped option and refused (a file so named is given as "./-x").
bool LooksLikeOption(std::string_view word);

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_GRAPH_COMMAND_LINE_H_
