// The pattern panel of the soil-name registers without its widgets: the
// line-drawing pattern table with its colours (PtnvcJG.ndx), the bitmap
// list of a pattern folder, the picked pattern and what its preview shows.
#ifndef FARN6_SHEET_REGISTRY_PATTERN_REGISTER_H_
#define FARN6_SHEET_REGISTRY_PATTERN_REGISTER_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "sheet/registry/soil_register.h"

namespace farn6 {

// ---- Bitmap patterns -------------------------------------------------------

// The bitmap list: the "*.bmp" files of `folder` (names sorted regardless of
// ASCII case), then the drawn entries of the style ("j10000" ... "j10004",
// or "c801" ... "c812").
std::vector<std::string> ListPatternBitmaps(const std::filesystem::path& folder,
                                            SoilRegisterStyle style);
// The number after the style's letter ("J"/"j" or "C"/"c") of a list entry;
// nullopt when the name holds no such letter followed by a digit.
std::optional<long> BitmapEntryNumber(std::string_view entry,
                                      SoilRegisterStyle style);
// Bitmap pattern n: "J" + n + ".bmp" (or "C") in `folder`, found regardless
// of case.
std::filesystem::path PatternBitmapPath(const std::filesystem::path& folder,
                                        SoilRegisterStyle style, long number);
// The simple style's pattern 0 is a cavity ("0は空洞" beside the number).
bool IsCavityPattern(SoilRegisterStyle style, long number);

// What a preview shows: a pattern the library draws, a bitmap file, or
// nothing for an unknown number.
struct PatternPreview {
  enum class Kind { kNone, kDrawn, kBitmapFile };
  Kind kind = Kind::kNone;
  long type = 0;                   // kDrawn: the library's pattern type
  std::filesystem::path file;      // kBitmapFile
  std::optional<uint32_t> colour;  // line drawings: the table's colour
};
// A line-drawing number is drawn by the library; a bitmap number shows its
// file, or the library's figure when there is no file but the library
// knows the number.
PatternPreview LineDrawingPreview(long number,
                                  std::optional<uint32_t> colour = {});
PatternPreview BitmapPreview(const std::filesystem::path& folder,
                             SoilRegisterStyle style, long number);

// ---- The line-drawing pattern table ----------------------------------------

namespace pattern_colour_column {
inline constexpr int kNumber = 1, kColour = 2, kDefault = 3, kLabel = 4,
                     kExample = 5;
inline constexpr int kCount = 5;
}  // namespace pattern_colour_column

class PatternColourEditor {
 public:
  static constexpr int kRows = 256;

  // Reads the table; a missing file gives string 32790 in open_messages().
  explicit PatternColourEditor(std::filesystem::path table);

  const std::filesystem::path& path() const { return path_; }
  const Messages& open_messages() const { return open_messages_; }
  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }

  // The panel: the picked number (1005), colour code (1013), default colour
  // (1014, hidden). The colour code is typed freely.
  const std::string& number() const { return number_; }
  const std::string& colour() const { return colour_; }
  const std::string& default_colour() const { return default_colour_; }
  void set_colour(std::string text) { colour_ = std::move(text); }
  int picked() const { return picked_; }

  // A click on a table row: its number, colour and default colour into the
  // panel; 4018 for a heading or empty row.
  std::optional<Message> Pick(int row);
  // The colour code as a colour reference (automatic base); nullopt when it
  // holds no number.
  std::optional<uint32_t> CurrentColour() const;
  // The colour chooser's answer as "0x%06x".
  void SetChosenColour(uint32_t colour);
  // "既定色": the default colour into the colour code; 32791 when it is
  // not numeric.
  std::optional<Message> UseDefaultColour();
  // "↑上書き": the colour code into the picked row; 4004 without one.
  std::optional<Message> OverwriteColour();
  // "すべて既定色": every pattern row takes its default colour.
  void AllDefaultColours();
  // The preview of the picked row with the panel's colour.
  PatternPreview Preview() const;

  bool modified() const { return list_.modified(); }
  std::vector<PatternColourRow> ListedRows() const;
  // OK: writes the table when it was changed and its text differs from
  // what was read; 4015 with the path when it cannot be written.
  RegisterStore Store();

 private:
  std::filesystem::path path_;
  Messages open_messages_;
  RowListModel list_;
  std::string read_text_;
  std::string number_, colour_, default_colour_;
  int picked_ = 0;
};

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_PATTERN_REGISTER_H_
