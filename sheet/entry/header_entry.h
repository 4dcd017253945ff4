// The header dialog without its widgets: its own copy of the heading lines
// it shows, the four switches as numbers, the water-level choices of a
// bore-log import, and the write-back on OK. The document is not touched
// before Store.
#ifndef FARN6_SHEET_ENTRY_HEADER_ENTRY_H_
#define FARN6_SHEET_ENTRY_HEADER_ENTRY_H_

#include <string>
#include <string_view>
#include <vector>

#include "sheet/entry/bore_log_file.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Heading lines the dialog shows as texts.
inline constexpr int kHeaderTextLines[] = {header::kTitle1,
                                           header::kTitle2,
                                           header::kStation,
                                           header::kEra,
                                           header::kYear,
                                           header::kMonth,
                                           header::kDay,
                                           header::kEngineer,
                                           header::kDatumKind,
                                           header::kElevation,
                                           header::kLatitude,
                                           header::kLongitude,
                                           header::kWaterCondition,
                                           header::kWaterLevel,
                                           header::kSheetNote,
                                           header::kChartNote1,
                                           header::kChartNote2,
                                           header::kChartNote3,
                                           header::kVerticalHeading,
                                           header::kCompany,
                                           header::kMemo,
                                           header::kTopsoilSplit};

// The switches, each 0 for the first choice and 1 for the second.
struct HeaderSwitches {
  int multi_data = 0;      // line 11: 単数 / 複数
  int bore_log_style = 1;  // line 20: シンプル様式 / ＪＡＣＩＣ様式
  int title_frame = 0;     // line 28
  int sheet_form = 0;      // line 31: すべて / データ
};

// The integer value of heading line 20, as the view keeps it.
int BoreLogStyleOf(const SheetData& sheet);

class HeaderEntry {
 public:
  explicit HeaderEntry(const SheetData& sheet);

  // A shown line (one of kHeaderTextLines), CP932.
  const std::string& Line(int line) const { return header_.Get(line, 1); }
  void SetLine(int line, std::string_view text);

  // An empty arrangement date (era, year, month and day all empty) shows
  // the given day in its era: 令和 from 1 May 2019, 平成 before.
  void ProposeDate(int year, int month, int day);

  HeaderSwitches& switches() { return switches_; }
  const HeaderSwitches& switches() const { return switches_; }

  // The water-level field was left: a level without a sign is a depth
  // below ground and gets a "-"; a choice of the import is taken apart
  // (TakeWaterChoice). Returns the text the field shows.
  const std::string& LeaveWaterLevel();
  // When the water level holds one of WaterChoices: its level (signed as
  // a depth) stays in line 19 and its condition goes into line 18 ("自然"
  // or "泥水" when the note says so, else the note). True when taken.
  bool TakeWaterChoice();

  // The heading of a bore-log file into the title, station, datum kind,
  // elevation, latitude, longitude and topsoil lines; its water levels
  // become the choices (the level typed stays).
  void Import(const BoreLogFile& file);
  // "level  ( note )" of each water-level row, up to the first without one.
  std::vector<std::string> WaterChoices() const;

  // OK: the shown lines as they are, lines 11 and 31 as "%d", lines 20 and
  // 28 as "1" or "0", and the water levels of an import. True when that
  // changed the sheet.
  bool Store(SheetData& sheet) const;

 private:
  TextTable header_{SheetData::kHeaderFields, 1};
  TextTable water_{SheetData::kBoreLogHeaderRows,
                   SheetData::kBoreLogHeaderFields};
  HeaderSwitches switches_;
  bool imported_ = false;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_HEADER_ENTRY_H_
