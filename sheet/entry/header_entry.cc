/*
 * HeaderEntry is the header dialog's working copy of the sheet. The constructor copies the text
 * header lines, the water-level buffer and four numeric switches. Typing, the proposed date, an
 * import and a taken water choice change only this copy. Store writes back only the lines that
 * differ and reports whether any did. The water buffer goes back only after an import.
 */
#include "sheet/entry/header_entry.h"

#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/records.h"
#include "sheet/entry/bore_log_sheet.h"

namespace farn6 {

namespace {

// Without the half-width blanks around it.
std::string Trim(std::string_view text) {
  // Only half-width spaces are removed; tabs and other blanks stay.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

int SwitchOf(const SheetData& sheet, int line) {
  return static_cast<int>(ParseLong(sheet.Header(line)));
}

}  // namespace

int BoreLogStyleOf(const SheetData& sheet) {
  return SwitchOf(sheet, header::kBoringLogStyle);
}

HeaderEntry::HeaderEntry(const SheetData& sheet) {
  for (int line : kHeaderTextLines) header_.Set(line, 1, sheet.Header(line));
  for (int row = 1; row <= water_.rows(); ++row) {
    for (int field = 1; field <= water_.fields(); ++field)
      water_.Set(row, field, sheet.bore_log_header.Get(row, field));
  }
  switches_.multi_data = SwitchOf(sheet, header::kMultiData);
  switches_.bore_log_style = SwitchOf(sheet, header::kBoringLogStyle);
  switches_.title_frame = SwitchOf(sheet, header::kTitleFrame);
  switches_.sheet_form = SwitchOf(sheet, header::kSheetForm);
}

void HeaderEntry::SetLine(int line, std::string_view text) {
  header_.Set(line, 1, text);
}

void HeaderEntry::ProposeDate(int year, int month, int day) {
  // If any part of the date is filled, nothing is proposed, so a partly typed date is kept.
  for (int line : {header::kEra, header::kYear, header::kMonth, header::kDay})
    if (!Line(line).empty()) return;
  // Dates from May 2019 take the new era. For example, 2019-05 gives year 1, 2019-04 gives 平成 31,
  // and 2024 gives 6.
  const bool reiwa = year > 2019 || (year == 2019 && month >= 5);
  header_.Set(header::kEra, 1, Utf8ToCp932(reiwa ? "令和" : "平成"));
  header_.Set(header::kYear, 1, std::to_string(year - (reiwa ? 2018 : 1988)));
  header_.Set(header::kMonth, 1, std::to_string(month));
  header_.Set(header::kDay, 1, std::to_string(day));
}

const std::string& HeaderEntry::LeaveWaterLevel() {
  // A picked choice text is first replaced by its bare level, and only then is the below-ground
  // sign rule applied.
  TakeWaterChoice();
  header_.Set(header::kWaterLevel, 1,
              WaterLevelBelowGround(Line(header::kWaterLevel)));
  return Line(header::kWaterLevel);
}

void HeaderEntry::Import(const BoreLogFile& file) {
  PutBoreLogHeading(file.heading, header_);
  PutBoreLogWaterLevels(file, water_);
  imported_ = true;
}

bool HeaderEntry::TakeWaterChoice() {
  const std::vector<std::string> choices = WaterChoices();
  for (size_t i = 0; i < choices.size(); ++i) {
    // Only an exact match with a choice text "level  ( note )" counts as a taken choice; typed
    // levels pass through.
    if (choices[i] != Line(header::kWaterLevel)) continue;
    const int row = static_cast<int>(i) + 1;
    const std::string& note = water_.Get(row, 2);
    std::string condition = Trim(note);
    // A note containing either keyword is reduced to that keyword. When both appear, "泥水" wins
    // because it is checked last; otherwise the trimmed note is used.
    for (const char* kind : {"自然", "泥水"}) {
      const std::string cp932 = Utf8ToCp932(kind);
      if (FindCp932(note, cp932) != std::string::npos) condition = cp932;
    }
    header_.Set(header::kWaterLevel, 1,
                WaterLevelBelowGround(Trim(water_.Get(row, 1))));
    header_.Set(header::kWaterCondition, 1, condition);
    return true;
  }
  return false;
}

std::vector<std::string> HeaderEntry::WaterChoices() const {
  return WaterLevelChoices(water_);
}

bool HeaderEntry::Store(SheetData& sheet) const {
  bool changed = false;
  auto put = [&](int line, std::string_view text) {
    if (sheet.Header(line) == text) return;
    sheet.SetHeader(line, text);
    changed = true;
  };
  for (int line : kHeaderTextLines) put(line, Line(line));
  put(header::kMultiData, std::to_string(switches_.multi_data));
  put(header::kSheetForm, std::to_string(switches_.sheet_form));
  // These two switches are stored as "1" for any nonzero value and "0" otherwise. The two above
  // are stored as their numbers.
  put(header::kBoringLogStyle, switches_.bore_log_style != 0 ? "1" : "0");
  put(header::kTitleFrame, switches_.title_frame != 0 ? "1" : "0");
  // The water levels are a work buffer, not part of the saved sheet.
  if (!imported_) return changed;
  // Copying the buffer does not set `changed`, so an import that alters only the water levels
  // still returns false unless some header line also differs.
  for (int row = 1; row <= water_.rows(); ++row) {
    for (int field = 1; field <= water_.fields(); ++field)
      sheet.bore_log_header.Set(row, field, water_.Get(row, field));
  }
  return changed;
}

}  // namespace farn6
