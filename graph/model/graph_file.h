// The graph documents: the soil chart (.gfd), the scatter plot (.gfs) and
// the histogram (.gfh). CP932 text, CR LF line ends, a magic first line,
// sections opened by "$$" lines, and at the end the chart's gathered data
// line for line, so a document draws again without its data sheets.
#ifndef FARN6_GRAPH_MODEL_GRAPH_FILE_H_
#define FARN6_GRAPH_MODEL_GRAPH_FILE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/message.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

inline constexpr std::string_view kSoilChartMagic = "$$_GRKAPRA300";
inline constexpr std::string_view kScatterMagic = "$$_GPKAPRA300";
inline constexpr std::string_view kHistogramMagic = "$$_GHKAPRA300";

// The kind a first line names: 3 to 61 bytes long and holding
// "$$_GRKAPRA3", "$$_GPKAPRA3" or "$$_GHKAPRA3", tested in that order.
// `first_line` is the line as read with its end (CR LF or LF) when present;
// the Open command counts that end (count_line_end true), the loading of the
// command line, recent files and dropped files does not.
std::optional<ChartKind> RecognizeGraphDocument(std::string_view first_line,
                                                bool count_line_end);

// Section parsers over the lines of a whole file (ends removed, line 0 the
// magic) into tables the caller has emptied.
void ParseSoilChartDocument(const std::vector<std::string>& lines,
                            SoilChartTables& soil);
void ParseScatterDocument(const std::vector<std::string>& lines,
                          ScatterTables& scatter);
void ParseHistogramDocument(const std::vector<std::string>& lines,
                            HistogramTables& histogram);

// The document of one kind as bytes. Fields are joined by "," and encoded
// only where a comma, a double quote or "$$" would break the record, so
// every text reads back unchanged; the gathered data follow verbatim.
std::string FormatSoilChartDocument(const SoilChartTables& soil);
std::string FormatScatterDocument(const ScatterTables& scatter);
std::string FormatHistogramDocument(const HistogramTables& histogram);
std::string FormatGraphDocument(const GraphTables& tables, ChartKind kind);

struct GraphReadResult {
  std::optional<ChartKind> kind;  // the kind read; empty when refused
  Messages messages;
  bool ok() const { return kind.has_value(); }
};

// Recognises the kind and replaces that kind's tables (and only those) with
// the file's. A file that is no graph document gives the message of
// `current` (the chart shown) and, like a file that cannot be opened
// (string 4014 with the path), changes nothing.
GraphReadResult ReadGraphDocumentText(std::string_view bytes,
                                      GraphTables& tables, ChartKind current,
                                      bool count_line_end);
GraphReadResult ReadGraphDocumentFile(const std::filesystem::path& path,
                                      GraphTables& tables, ChartKind current,
                                      bool count_line_end);

// "土性図データファイルではありません\n" and its scatter and histogram
// counterparts (UTF-8).
std::string_view NotAGraphDocumentText(ChartKind current);

}  // namespace farn6

#endif  // FARN6_GRAPH_MODEL_GRAPH_FILE_H_
