// Dialog 134 "土性図 > 縮尺 書式" without widgets: the depth scale, the start
// and overlap depths, the places of the sample-depth and test-condition
// labels, five format switches and the company name, each keyed by its
// control id and read from and written to the soil chart's settings lines.
#ifndef FARN6_GRAPH_SOILCHART_SCALE_FORMAT_FORM_H_
#define FARN6_GRAPH_SOILCHART_SCALE_FORMAT_FORM_H_

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "graph/model/graph_tables.h"
#include "graph/settings/chart_style_form.h"

namespace farn6 {

namespace scale_format {
inline constexpr int kScale = 1001, kStartDepth = 1002, kOverlap = 1003,
                     kCompany = 1004;
inline constexpr int kStandard = 1036;
// Check boxes.
inline constexpr int kTitleFrame = 1018, kLayerElevations = 1038,
                     kUnderlineToClass = 1039, kStaffHeading = 1118,
                     kSampleElevations = 1128;
// Radio groups, in the order of their values.
inline constexpr std::array<int, 4> kSampleTop = {1022, 1023, 1102, 1024};
inline constexpr std::array<int, 4> kSampleBottom = {1025, 1028, 1031, 1104};
inline constexpr std::array<int, 4> kConditionSide = {1119, 1029, 1030, 1032};
inline constexpr std::array<int, 3> kConditionPlace = {1033, 1034, 1035};

inline constexpr int kMinScale = 1, kMaxScale = 500;
// A stored scale of this or less opens as 1/100.
inline constexpr int kSmallestShownScale = 9;
}  // namespace scale_format

class ScaleFormatForm {
 public:
  // The fields as stored; an empty company name shows `company_name` (the
  // margin settings' one).
  ScaleFormatForm(const SoilChartTables& soil, std::string_view company_name);

  // Text of a box (CP932).
  std::string& text(int id) { return texts_[id]; }
  const std::string& text(int id) const;
  bool checked(int id) const;
  void SetChecked(int id, bool on);
  // The index of the checked radio of the group holding `id`s.
  template <size_t N>
  int Choice(const std::array<int, N>& ids) const {
    return choices_.at(ids[0]);
  }
  template <size_t N>
  void SetChoice(const std::array<int, N>& ids, int value) {
    choices_[ids[0]] = value;
  }

  // "項目名に（標尺）を加える" only offers itself while the layer depths are
  // labelled by elevation; its check stays as it is meanwhile.
  bool StaffHeadingEnabled() const {
    return checked(scale_format::kLayerElevations);
  }

  // "標準の設定": 1/100 from depth 0 without overlap, top depth above its
  // line, bottom below, test condition automatic and below the data, all
  // switches off, the margin settings' company name.
  void SetStandard(std::string_view company_name);

  // The first box refused, or nothing: the scale must be a whole number
  // from 1 to 500, the depths whole numbers.
  std::optional<StyleRefusal> Check() const;
  // Every field into the settings lines; call after Check.
  void Store(SoilChartTables& soil) const;

  // The depths the page state restarts from after OK.
  int start_depth() const;
  int overlap() const;

 private:
  std::map<int, std::string> texts_;
  std::map<int, bool> checks_;
  std::map<int, int> choices_;  // keyed by the group's first id
};

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SCALE_FORMAT_FORM_H_
