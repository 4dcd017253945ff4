// The master files of the installation folder: engineers (M.mst), ground-
// material classes (B.mst), N-value remarks (Kjn.mst), item bitmaps
// (Dptn.mst), soil names with pattern numbers (WdtvxJG.mst, WdtvxCC.mst),
// line-drawing pattern colours (PtnvcJG.ndx), and the JACIC soil-name table
// that the programs keep in memory. All texts are CP932 bytes; files have
// CR LF line ends and are written whole, atomically. Fields that hold a
// comma or a double quote are written quoted, as in the data-sheet files;
// readers take whole lines and read both the quoted and the plain form.
// Writers refuse rows that would not read back as they are.
#ifndef FARN6_SHEET_REGISTRY_MASTER_FILES_H_
#define FARN6_SHEET_REGISTRY_MASTER_FILES_H_

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/message.h"

namespace farn6 {

// Line lengths (bytes, line end excluded) of the one-text-a-line lists and
// row limits of the registers.
inline constexpr size_t kEngineerLineForHeader = 123;
inline constexpr size_t kEngineerLineForRegister = 79;
inline constexpr int kMaxEngineers = 80;
inline constexpr int kMaxClasses = 330;
inline constexpr size_t kClassNameForEntry = 64;
inline constexpr size_t kClassSymbolForEntry = 16;
inline constexpr size_t kRemarkLine = 99;
inline constexpr size_t kItemBitmapLine = 119;
inline constexpr int kMaxSoilNameRows = 256;
inline constexpr int kMaxPatternColoursInTable = 110;
// The number written after the first heading of a soil-name master.
inline constexpr int kSoilNameFileNumber = 1000;

// Lines of a master file without their ends, each cut to `max_bytes` (never
// inside a double-byte character); nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadMasterLines(
    const std::filesystem::path& path, size_t max_bytes);

// "ファイルが見つかりません\n( %1 )" (string 32790) with the path.
Message MissingMasterMessage(const std::filesystem::path& path);

// The same master of the previous version: `path` with its last folder
// named "Farn6" (any case) replaced by "Farn5"; nullopt when it has none.
std::optional<std::filesystem::path> PreviousVersionPath(
    const std::filesystem::path& path);

// Readers below report `found` false for a file that cannot be opened and
// then hold no rows; callers decide whether that is shown (string 32790).

// ---- M.mst: one engineer name a line --------------------------------------

struct NameList {
  bool found = false;
  std::vector<std::string> names;
};

// Non-empty lines, cut to `max_line`, at most `max_count` of them.
NameList ReadEngineers(const std::filesystem::path& path,
                       size_t max_line = kEngineerLineForRegister,
                       int max_count = kMaxEngineers);
// Non-empty names, each followed by CR LF.
std::string FormatEngineers(const std::vector<std::string>& names);
bool WriteEngineers(const std::filesystem::path& path,
                    const std::vector<std::string>& names);

// ---- B.mst: class name, symbol --------------------------------------------

struct GroundClass {
  std::string name;  // a half-width space marks the printed line break
  std::string symbol;
  friend bool operator==(const GroundClass&, const GroundClass&) = default;
};

struct GroundClassList {
  bool found = false;
  std::vector<GroundClass> classes;
  // The lines after the first `max_count` classes, written back unchanged.
  std::vector<std::string> rest;
};

// Non-empty lines, at most `max_count` classes.
GroundClassList ReadGroundClasses(const std::filesystem::path& path,
                                  int max_count = kMaxClasses);
GroundClassList ParseGroundClasses(const std::vector<std::string>& lines,
                                   int max_count = kMaxClasses);
// Rows with an empty name are skipped; each line "name,symbol" + CR LF,
// then the `rest` lines.
std::string FormatGroundClasses(const std::vector<GroundClass>& classes,
                                const std::vector<std::string>& rest = {});
// False, writing nothing, when a field holds a line break.
bool WriteGroundClasses(const std::filesystem::path& path,
                        const std::vector<GroundClass>& classes,
                        const std::vector<std::string>& rest = {});
// What the test-data dialogs keep: 64 bytes of the name, 16 of the symbol.
GroundClass ClassForEntry(const GroundClass& cls);
// The printed lines of a class name: split at its first half-width space
// (the space itself is dropped); one line when there is none.
std::vector<std::string> SplitClassName(std::string_view name);

// ---- Kjn.mst and Dptn.mst: read-only lists --------------------------------

// Non-empty lines in file order.
NameList ReadNValueRemarks(const std::filesystem::path& path);
NameList ReadItemBitmapList(const std::filesystem::path& path);

// A Dptn.mst line "name【bitmap】": the name before "【" (which must follow
// the first character) and the bitmap name between the brackets.
struct ItemBitmapEntry {
  std::string name;
  std::string bitmap;
};
std::optional<ItemBitmapEntry> SplitItemBitmapEntry(std::string_view line);

// ---- WdtvxJG.mst / WdtvxCC.mst: soil names with pattern numbers -----------

// A pattern number as stored: "%ld.%d", the integer pattern number and one
// decimal digit with the annotation marks.
struct PatternNumber {
  long number = 0;
  int marks = 0;  // kDensityMark | kConsistencyMark
  friend bool operator==(const PatternNumber&, const PatternNumber&) = default;
};
inline constexpr int kDensityMark = 1;      // 密度
inline constexpr int kConsistencyMark = 2;  // 稠度

// Empty for a blank or non-numeric text; otherwise the integer part and the
// first digit after the point (0 when there is none).
std::optional<PatternNumber> ParsePatternNumber(std::string_view text);
// "%ld.%d"; empty for no number.
std::string FormatPatternNumber(const std::optional<PatternNumber>& number);

struct SoilNameRecord {
  bool heading = false;  // a group title: only `name` is used
  std::string name;
  std::string symbol;
  std::optional<PatternNumber> line_drawing;  // field 3
  std::optional<PatternNumber> bitmap;        // field 4
  // A heading's line after its title as read (", ,1000,"), written back
  // after it.
  std::string tail = {};
  friend bool operator==(const SoilNameRecord&,
                         const SoilNameRecord&) = default;
};

struct SoilNameMaster {
  bool found = false;
  std::vector<SoilNameRecord> records;
  // The lines the register does not show, written back unchanged: those
  // past its `max_rows` rows, or the "[終了" line and whatever follows it.
  std::vector<std::string> trailer;
};

// The register's view of the file: headings ("[" or "{") and records up to
// the "[終了" line or `max_rows` rows; lines of one character or less are
// skipped. A heading "title, ,N," shows as "title" with ", ,N," in `tail`.
SoilNameMaster ReadSoilNameMaster(const std::filesystem::path& path,
                                  int max_rows = kMaxSoilNameRows);
SoilNameMaster ParseSoilNameMaster(const std::vector<std::string>& lines,
                                   int max_rows = kMaxSoilNameRows);
// Records as "name,symbol,%ld.%d,%ld.%d,", headings as title and tail; a
// first heading without a tail gets ", ,1000,"; then the trailer.
std::string FormatSoilNameMaster(const SoilNameMaster& master);
// The first row (index into `records`; records.size() for the trailer)
// that would not read back as it is: a record with "[", "{" or a line
// break, a heading without a bracket, marks beyond one digit. nullopt when
// the whole master reads back.
std::optional<size_t> UnwritableSoilNameRow(const SoilNameMaster& master);
// False, writing nothing, when UnwritableSoilNameRow finds a row.
bool WriteSoilNameMaster(const std::filesystem::path& path,
                         const SoilNameMaster& master);

// The simple-style pick list of the soil-name dialog: records only (headings
// skipped, "[終了" ends), the name and the bitmap number text (field 4).
struct SimpleSoilName {
  std::string name;
  std::string pattern;
};
struct SimpleSoilNameList {
  bool found = false;
  std::vector<SimpleSoilName> names;
};
SimpleSoilNameList ReadSimpleSoilNames(const std::filesystem::path& path);

// ---- The JACIC soil-name table in memory -----------------------------------

enum class JacicNumbering { kLineDrawing = 3, kBitmap = 4 };

struct JacicEntry {
  std::string name;
  std::string symbol;
  long code = -1;  // -1 when the chosen number is empty
  int marks = 0;
  int group = 0;  // 1 base names, 2 "り" modifiers, 3 "質" modifiers
};

struct JacicSoilNameList {
  int file_number = 0;              // field 3 of the first "[第" heading
  std::vector<JacicEntry> entries;  // at most 256, groups in file order
  // Entries of group g are entries[begin[g] .. end[g]); g = 1 to 3.
  std::array<int, 4> begin{};
  std::array<int, 4> end{};
  int GroupSize(int g) const { return end[g] - begin[g]; }
};

// One numbering of WdtvxJG.mst: a "[第" heading opens the next group (1 to
// 3), other lines of three or more bytes in groups 1 to 3 are entries,
// "[終了" ends the load. Other headings are skipped.
JacicSoilNameList ParseJacicSoilNames(const std::vector<std::string>& lines,
                                      JacicNumbering numbering);

struct JacicSoilNameTable {
  JacicSoilNameList line_drawing;  // field 3: the graph program's analysis
  JacicSoilNameList bitmap;        // field 4: the JACIC soil-name dialog
};

// Loads both numberings. A file that cannot be read empties the table and
// gives string 32790 with its path.
std::optional<Message> LoadJacicSoilNameTable(const std::filesystem::path& path,
                                              JacicSoilNameTable& table);

// ---- PtnvcJG.ndx: line-drawing patterns and their colours ------------------

struct PatternColourRow {
  std::string number;  // pattern number; a heading holds its title
  std::string colour;  // "0x%06x", red in the low byte
  std::string default_colour;
  std::string label;       // abbreviated display
  std::string example;     // example of use
  bool IsHeading() const;  // holds "[" or "{"
  friend bool operator==(const PatternColourRow&,
                         const PatternColourRow&) = default;
};

struct PatternColourList {
  bool found = false;
  std::vector<PatternColourRow> rows;
};

// Lines of more than one byte, five comma fields each.
PatternColourList ReadPatternColours(const std::filesystem::path& path);
PatternColourList ParsePatternColours(const std::vector<std::string>& lines);
// Each row's five cells, each followed by a comma, and CR LF.
std::string FormatPatternColours(const std::vector<PatternColourRow>& rows);
// False, writing nothing, when a cell holds a line break.
bool WritePatternColours(const std::filesystem::path& path,
                         const std::vector<PatternColourRow>& rows);

// A colour text read with automatic base ("0x.." hex, leading 0 octal,
// else decimal); nullopt when it holds no number.
std::optional<uint32_t> ParseColour(std::string_view text);
// "0x%06x".
std::string FormatColour(uint32_t colour);

// The colour table the boring column draws with: numeric pattern numbers
// and their colours, headings skipped, at most 110 entries.
struct PatternColour {
  long number = 0;
  uint32_t colour = 0;
};
std::vector<PatternColour> PatternColourTable(
    const std::vector<std::string>& lines);

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_MASTER_FILES_H_
