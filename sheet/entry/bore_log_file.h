// Bore-log files (.qbw, .jkw, .skw) as the entry dialogs import them: the
// kind named by line 1, then sections opened by "$$" lines, of which the
// heading, water levels, layers, N-values and samples are taken. Read only.
#ifndef FARN6_SHEET_ENTRY_BORE_LOG_FILE_H_
#define FARN6_SHEET_ENTRY_BORE_LOG_FILE_H_

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/message.h"

namespace farn6 {

enum class BoreLogKind {
  kNone = 0,
  kSimple = 500,  // simple style, versions 5-7 (.skw)
  kJacic = 501,   // JACIC style, versions 5-7 (.jkw)
  kQbore = 510,   // Qbore version 1 (.qbw)
};

inline constexpr BoreLogKind kAllBoreLogKinds[] = {
    BoreLogKind::kQbore, BoreLogKind::kJacic, BoreLogKind::kSimple};
inline constexpr BoreLogKind kVersion5To7BoreLogKinds[] = {
    BoreLogKind::kJacic, BoreLogKind::kSimple};

// Only this much of line 1 is searched for the magic.
inline constexpr size_t kBoreLogMagicSpan = 99;

// Section limits: data lines beyond them are ignored.
inline constexpr int kBoreLogHeadingLines = 60;
inline constexpr int kBoreLogWaterRows = 50, kBoreLogWaterFields = 4;
inline constexpr int kBoreLogLayerRows = 200, kBoreLogLayerFields = 11;
inline constexpr int kBoreLogNValueRows = 200, kBoreLogNValueFields = 7;
inline constexpr int kBoreLogSampleRows = 200, kBoreLogSampleFields = 3;

// Field numbers of a sample row.
namespace bore_log_sample {
inline constexpr int kDepth = 1, kDepthBottom = 2, kNumber = 3;
}  // namespace bore_log_sample

// The heading lines the sheet uses, each the whole line.
struct BoreLogHeading {
  std::string title = "-";    // line 1; "-" when the file has no heading
  std::string station;        // line 5
  std::string datum_kind;     // line 12
  std::string elevation;      // line 13
  std::string latitude;       // line 14
  std::string longitude;      // line 15
  std::string topsoil_split;  // line 49: always split the topsoil, "0"/"1"
};

using BoreLogWaterRow = std::array<std::string, kBoreLogWaterFields>;
using BoreLogLayerRow = std::array<std::string, kBoreLogLayerFields>;
using BoreLogNValueRow = std::array<std::string, kBoreLogNValueFields>;
using BoreLogSampleRow = std::array<std::string, kBoreLogSampleFields>;

// Rows are positional: row k of a section is element k - 1, an empty data
// line an empty row. Fields are numbered from 1 in the file, from 0 here.
struct BoreLogFile {
  BoreLogKind kind = BoreLogKind::kNone;
  BoreLogHeading heading;
  std::vector<BoreLogWaterRow> water;  // an empty field 4 reads "3"
  std::vector<BoreLogLayerRow> layers;
  std::vector<BoreLogNValueRow> nvalues;
  std::vector<BoreLogSampleRow> samples;  // depth, lower depth, number
};

// The kind named in the first kBoreLogMagicSpan bytes of `first_line`.
BoreLogKind ClassifyBoreLogLine(std::string_view first_line);

// Every section of a file's bytes; the kind from its first line (kNone
// when there is none; the sections are read all the same).
BoreLogFile ParseBoreLogText(std::string_view bytes);

struct BoreLogReadResult {
  std::optional<BoreLogFile> file;
  Messages messages;  // the one refusal when there is no file
};

// Reads a bore-log file of one of the `accepted` kinds. A file that cannot
// be read gives string 32790 with its path; another kind string 4013.
BoreLogReadResult ReadBoreLogFile(const std::filesystem::path& path,
                                  std::span<const BoreLogKind> accepted);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_BORE_LOG_FILE_H_
