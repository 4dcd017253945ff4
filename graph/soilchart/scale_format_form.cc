/*
 * Loads the soil chart's settings lines into maps keyed by control id: box texts, check states,
 * and radio choices keyed by each group's first id. The dialog edits these maps and then writes
 * them back. The constructor parses each stored value and substitutes a fallback when it is out of
 * range. SetStandard overwrites every field with fixed defaults. Check refuses the first bad box,
 * and Store, called after Check, writes every field back as text. start_depth and overlap parse
 * the same boxes Store writes.
 */
#include "graph/soilchart/scale_format_form.h"

#include <string>

#include "common/text/common_string_ids.h"
#include "common/text/records.h"
#include "graph/soilchart/soil_chart_paging.h"

namespace farn6 {

namespace {

using namespace scale_format;

// Sample depths placed automatically, automatic side, below the data.
constexpr int kStandardTop = 0, kStandardBottom = 0, kStandardSide = 0,
              kStandardPlace = 2;
// What a stored place out of its group's range opens as: the places every
// settings load fills in.
constexpr int kFilledTop = 0, kFilledBottom = 0, kFilledSide = 2,
              kFilledPlace = 2;

// Pairs a check box with the settings line holding its "1" or "0", so the constructor, SetStandard
// and Store all walk the one kChecks table.
struct CheckLine {
  int id;
  int line;
};
constexpr CheckLine kChecks[] = {
    {kTitleFrame, soil_line::kTitleFrame},
    {kLayerElevations, soil_line::kLayerElevations},
    {kUnderlineToClass, soil_line::kUnderlineToMaterial},
    {kStaffHeading, soil_line::kStaffHeading},
    {kSampleElevations, soil_line::kSampleElevations}};

// Keeps the parsed line only within 0 to count - 1; with count 4 a stored "3" opens as 3, while
// "4" or "-1" opens as the fallback.
int StoredChoice(const SoilChartTables& soil, int line, int count,
                 int fallback) {
  const long value = ParseLong(soil.Setting(line));
  return value >= 0 && value < count ? static_cast<int>(value) : fallback;
}

}  // namespace

ScaleFormatForm::ScaleFormatForm(const SoilChartTables& soil,
                                 std::string_view company_name) {
  // A stored scale of 9 or less opens as the default scale, e.g. a stored 5 shows the default
  // while 200 stays 200.
  const long scale = ParseLong(soil.Setting(soil_line::kDepthScale));
  texts_[kScale] =
      std::to_string(scale <= kSmallestShownScale ? kDefaultDepthScale : scale);
  // The depths pass through ParseLong, so the box shows the parsed number, not the raw stored
  // text.
  texts_[kStartDepth] =
      std::to_string(ParseLong(soil.Setting(soil_line::kStartDepth)));
  texts_[kOverlap] =
      std::to_string(ParseLong(soil.Setting(soil_line::kOverlapDepth)));
  const std::string& company = soil.Setting(soil_line::kCompanyName);
  // The fallback name lands in the box, so Store writes it into the settings after OK.
  texts_[kCompany] = company.empty() ? std::string(company_name) : company;
  // Only an exact "1" opens checked; any other stored text opens unchecked.
  for (const CheckLine& c : kChecks)
    checks_[c.id] = soil.Setting(c.line) == "1";
  SetChoice(kSampleTop,
            StoredChoice(soil, soil_line::kTopDepthLabel, 4, kFilledTop));
  SetChoice(kSampleBottom,
            StoredChoice(soil, soil_line::kBottomDepthLabel, 4, kFilledBottom));
  // An out-of-range stored side opens as 2, while "標準の設定" sets the side to 0.
  SetChoice(kConditionSide,
            StoredChoice(soil, soil_line::kConditionSide, 4, kFilledSide));
  SetChoice(kConditionPlace,
            StoredChoice(soil, soil_line::kConditionPlace, 3, kFilledPlace));
}

// Ids never set read as a static empty string, so this const reader never inserts into the map as
// the non-const overload does.
const std::string& ScaleFormatForm::text(int id) const {
  static const std::string kEmpty;
  const auto it = texts_.find(id);
  return it == texts_.end() ? kEmpty : it->second;
}

// An id never set reads as unchecked.
bool ScaleFormatForm::checked(int id) const {
  const auto it = checks_.find(id);
  return it != checks_.end() && it->second;
}

void ScaleFormatForm::SetChecked(int id, bool on) { checks_[id] = on; }

// Every field is overwritten, including the company box, which takes the caller's name even when
// one is stored.
void ScaleFormatForm::SetStandard(std::string_view company_name) {
  texts_[kScale] = std::to_string(kDefaultDepthScale);
  texts_[kStartDepth] = "0";
  texts_[kOverlap] = "0";
  texts_[kCompany] = std::string(company_name);
  SetChoice(kSampleTop, kStandardTop);
  SetChoice(kSampleBottom, kStandardBottom);
  SetChoice(kConditionSide, kStandardSide);
  SetChoice(kConditionPlace, kStandardPlace);
  // The check states change only here; nothing is written to the settings until Store runs.
  for (const CheckLine& c : kChecks) checks_[c.id] = false;
}

// The scale is checked before the depths, and the start depth before the overlap, so only the
// first bad box is reported.
std::optional<StyleRefusal> ScaleFormatForm::Check() const {
  const std::optional<long long> scale = WholeNumberOfBox(text(kScale));
  if (!scale || *scale < kMinScale || *scale > kMaxScale)
    return StyleRefusal{kScale, FieldRange("深度の縮尺", kMinScale, kMaxScale)};
  for (int id : {kStartDepth, kOverlap}) {
    if (!WholeNumberOfBox(text(id)))
      return StyleRefusal{id, Message::Numbered(common_string::kEnterInteger)};
  }
  return std::nullopt;
}

int ScaleFormatForm::start_depth() const {
  // The 0 fallback is reached only for text that is not a whole number, which Check refuses first.
  return static_cast<int>(WholeNumberOfBox(text(kStartDepth)).value_or(0));
}

int ScaleFormatForm::overlap() const {
  return static_cast<int>(WholeNumberOfBox(text(kOverlap)).value_or(0));
}

// Choice uses map::at, which throws for a group never set; the constructor sets all four groups,
// so Store always finds them.
void ScaleFormatForm::Store(SoilChartTables& soil) const {
  // A scale box that is not a whole number stores the default scale rather than failing.
  soil.SetSetting(
      soil_line::kDepthScale,
      std::to_string(
          WholeNumberOfBox(text(kScale)).value_or(kDefaultDepthScale)));
  soil.SetSetting(soil_line::kStartDepth, std::to_string(start_depth()));
  soil.SetSetting(soil_line::kOverlapDepth, std::to_string(overlap()));
  soil.SetSetting(soil_line::kTopDepthLabel,
                  std::to_string(Choice(kSampleTop)));
  soil.SetSetting(soil_line::kBottomDepthLabel,
                  std::to_string(Choice(kSampleBottom)));
  soil.SetSetting(soil_line::kConditionSide,
                  std::to_string(Choice(kConditionSide)));
  soil.SetSetting(soil_line::kConditionPlace,
                  std::to_string(Choice(kConditionPlace)));
  // Checks are written as "1" or "0", the exact text the constructor tests for.
  for (const CheckLine& c : kChecks)
    soil.SetSetting(c.line, checked(c.id) ? "1" : "0");
  soil.SetSetting(soil_line::kCompanyName, text(kCompany));
}

}  // namespace farn6
