/*
 * Builds the soil chart's heading from a data sheet's header, copies it to and from the chart's
 * heading settings lines, and reads it from a listed boring file. ReadBoringHeading finds the row
 * of the No.-th file in use and reads it through the SheetSource. It parses the file with the
 * current sheet reader and passes the sheet to HeadingFromSheet. StoreHeading and StoredHeading
 * map the same ten fields onto the same setting numbers, so a stored heading reads back equal.
 */
#include "graph/gather/boring_heading.h"

#include <algorithm>

#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/gather/file_list.h"
#include "graph/model/grf_string_ids.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace {

// Water levels the header dialog stores as codes.
constexpr std::string_view kNoWater = "@N", kWaterNotFound = "@M";
constexpr std::string_view kGroundLevelPrefix = "GL.";

std::string WaterLevelText(const std::string& stored) {
  // Only the two codes are replaced by CP932 words; any other text, empty included, passes through
  // as stored.
  if (stored == kNoWater) return Utf8ToCp932("無し");
  if (stored == kWaterNotFound) return Utf8ToCp932("認められず");
  return stored;
}

}  // namespace

BoringHeading HeadingFromSheet(const SheetData& sheet) {
  BoringHeading h;
  h.title1 = sheet.Header(header::kTitle1);
  h.title2 = sheet.Header(header::kTitle2);
  h.point = sheet.Header(header::kStation);
  // A sheet without a date or a ground height shows none, not bare dots.
  const std::string& era = sheet.Header(header::kEra);
  const std::string& year = sheet.Header(header::kYear);
  const std::string& month = sheet.Header(header::kMonth);
  const std::string& day = sheet.Header(header::kDay);
  // Once any part is present, every part adds its dot, so era "H" and month "3" alone give
  // "H.3..".
  if (!era.empty() || !year.empty() || !month.empty() || !day.empty()) {
    for (const std::string* part : {&era, &year, &month, &day}) {
      h.date += *part;
      // No dot follows the era, so era and year run together: "R", "5", "4", "1" give "R5.4.1.".
      if (part != &era) h.date += ".";
    }
  }
  h.engineer = sheet.Header(header::kEngineer);
  std::string height = sheet.Header(header::kDatumKind);
  height += sheet.Header(header::kElevation);
  // Datum kind and elevation are joined first, so either one alone still gets brackets.
  if (!height.empty()) h.ground_height = "(" + height + ")";
  h.condition = sheet.Header(header::kWaterCondition);
  h.water_level = WaterLevelText(sheet.Header(header::kWaterLevel));
  h.water_prefix = std::string(kGroundLevelPrefix);
  // Only the exact text "1" turns the split on.
  h.topsoil_split = sheet.Header(header::kTopsoilSplit) == "1";
  return h;
}

void StoreHeading(SoilChartTables& soil, const BoringHeading& h) {
  using namespace heading_setting;
  soil.SetSetting(kTitle1, h.title1);
  soil.SetSetting(kTitle2, h.title2);
  soil.SetSetting(kPoint, h.point);
  soil.SetSetting(kGroundHeight, h.ground_height);
  soil.SetSetting(kDate, h.date);
  soil.SetSetting(kEngineer, h.engineer);
  soil.SetSetting(kWaterPrefix, h.water_prefix);
  soil.SetSetting(kWaterLevel, h.water_level);
  soil.SetSetting(kWaterCondition, h.condition);
  // Written as "1" or "0" so that StoredHeading reads back the same bool.
  soil.SetSetting(kTopsoilSplit, h.topsoil_split ? "1" : "0");
}

BoringHeading StoredHeading(const SoilChartTables& soil) {
  using namespace heading_setting;
  BoringHeading h;
  h.title1 = soil.Setting(kTitle1);
  h.title2 = soil.Setting(kTitle2);
  h.point = soil.Setting(kPoint);
  h.ground_height = soil.Setting(kGroundHeight);
  h.date = soil.Setting(kDate);
  h.engineer = soil.Setting(kEngineer);
  h.water_prefix = soil.Setting(kWaterPrefix);
  h.water_level = soil.Setting(kWaterLevel);
  h.condition = soil.Setting(kWaterCondition);
  h.topsoil_split = soil.Setting(kTopsoilSplit) == "1";
  return h;
}

HeadingRead ReadBoringHeading(const TextTable& files, std::string_view number,
                              const SheetSource& source) {
  HeadingRead read;
  const int in_use = FilesInUse(files);
  // Any parsed value below 1 becomes 1.
  const long no = std::max(ParseLong(number), 1L);
  // A No. beyond the list is put back to the first file.
  read.number = std::to_string(no > in_use && in_use > 0 ? 1 : no);
  if (in_use == 0) {
    read.messages.push_back(Message::Numbered(grf_string::kNoFile));
    return read;
  }
  // Tested after the empty-list case, so an empty list gets only the no-file message; the heading
  // stays empty in both cases.
  if (no > in_use) {
    read.messages.push_back(Message::Numbered(grf_string::kBadBoringFileNo));
    return read;
  }
  int row = 0;
  // Only rows in use are counted, and the loop stops once the no-th one is found; since no ≤
  // in_use here, a row is always found.
  for (int r = 1, seen = 0; r <= files.rows() && row == 0; ++r) {
    if (FileRowInUse(files, r) && ++seen == no) row = r;
  }
  std::filesystem::path path;
  std::string bytes;
  // On any outcome other than a read, the heading stays empty and the messages ReadListedFile
  // gathered are returned.
  if (ReadListedFile(source, files.Get(row, soil_file_cell::kPath), path, bytes,
                     read.messages) != SourceOutcome::kRead)
    return read;
  SheetData sheet;
  // The parsed sheet is local and only its header is used.
  ParseCurrentVersion(SplitLinesKeepingEnds(bytes), sheet);
  read.heading = HeadingFromSheet(sheet);
  return read;
}

}  // namespace farn6
