#include "sheet/entry/header_entry.h"

#include "common/text/records.h"
#include "sheet/entry/bore_log_sheet.h"

namespace farn6 {

namespace {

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

const std::string& HeaderEntry::LeaveWaterLevel() {
  header_.Set(header::kWaterLevel, 1,
              WaterLevelBelowGround(Line(header::kWaterLevel)));
  return Line(header::kWaterLevel);
}

void HeaderEntry::Import(const BoreLogFile& file) {
  PutBoreLogHeading(file.heading, header_);
  PutBoreLogWaterLevels(file, water_);
  imported_ = true;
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
  put(header::kBoringLogStyle, switches_.bore_log_style != 0 ? "1" : "0");
  put(header::kTitleFrame, switches_.title_frame != 0 ? "1" : "0");
  // The water levels are a work buffer, not part of the saved sheet.
  if (!imported_) return changed;
  for (int row = 1; row <= water_.rows(); ++row) {
    for (int field = 1; field <= water_.fields(); ++field)
      sheet.bore_log_header.Set(row, field, water_.Get(row, field));
  }
  return changed;
}

}  // namespace farn6
