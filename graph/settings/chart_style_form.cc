#include "graph/settings/chart_style_form.h"

#include <charconv>

#include "common/text/common_string_ids.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

using S = GraphSettings;

constexpr int kW = kMaxGraphLineWidth;
constexpr int kD = kMaxGraphDashLength;
constexpr int kDec = kMaxGraphDecimals;

// The N-value limits "なし", "50回", "60回", "70回".
const std::vector<int> kNValueLimitIds = {1022, 1065, 1066, 1067};

const ChartStyleControls kSoilChart = {
    136,
    {{1095, &S::soil_frame_width, 0, kW, "図表枠 外枠"},
     {1096, &S::soil_separator_width, 0, kW, "図表枠 区切り線"},
     {1106, &S::title_underline_width, 0, kW, "調査件名の下線 太さ"},
     {1107, &S::title_underline_solid, 0, kD, "調査件名の下線 実線部"},
     {1108, &S::title_underline_gap, 0, kD, "調査件名の下線 空白部"},
     {1097, &S::grid5_width, 0, kW, "グリッド 5mm 太さ"},
     {1099, &S::grid5_solid, 0, kD, "グリッド 5mm 実線部"},
     {1100, &S::grid5_gap, 0, kD, "グリッド 5mm 空白部"},
     {1098, &S::grid1_width, 0, kW, "グリッド 1mm 太さ"},
     {1101, &S::grid1_solid, 0, kD, "グリッド 1mm 実線部"},
     {1102, &S::grid1_gap, 0, kD, "グリッド 1mm 空白部"},
     {1031, &S::soil_symbol_width, 0, kW, "プロット シンボル"},
     {1030, &S::soil_polyline_width, 0, kW, "プロット 折れ線"}},
    {{1130, 1127, &S::grid5_colour}, {1131, 1129, &S::grid1_colour}},
    {},
    {1036, 1045}};

const ChartStyleControls kScatter = {
    137,
    {{1095, &S::scatter_frame_width, 0, kW, "外枠 太さ"},
     {1096, &S::scatter_grid1_width, 0, kW, "グリッド1 太さ"},
     {1097, &S::scatter_grid2_width, 0, kW, "グリッド2 太さ"},
     {1099, &S::scatter_grid2_solid, 0, kD, "グリッド2 実線部"},
     {1100, &S::scatter_grid2_gap, 0, kD, "グリッド2 空白部"},
     {1031, &S::scatter_symbol_width, 0, kW, "プロットシンボル"},
     {1001, &S::scatter_coefficient_decimals, 0, kDec,
      "小数以下桁数 回帰係数 a0,a1"},
     {1002, &S::scatter_correlation_decimals, 0, kDec,
      "小数以下桁数 相関係数 ｒ"}},
    {{1130, 1127, &S::scatter_grid2_colour}},
    {{kNValueLimitIds, &S::scatter_nvalue_limit}},
    {1045}};

const ChartStyleControls kHistogram = {
    138,
    {{1095, &S::histogram_frame_width, 0, kW, "外枠 太さ"},
     {1096, &S::histogram_grid1_width, 0, kW, "グリッド1 太さ"},
     {1097, &S::histogram_grid2_width, 0, kW, "グリッド2 太さ"},
     {1099, &S::histogram_grid2_solid, 0, kD, "グリッド2 実線部"},
     {1100, &S::histogram_grid2_gap, 0, kD, "グリッド2 空白部"},
     {1101, &S::histogram_bar_width, 0, kW, "棒の線 棒グラフ"},
     {1001, &S::histogram_mean_decimals, 0, kDec, "小数以下桁数 平均値 m"},
     {1002, &S::histogram_deviation_decimals, 0, kDec,
      "小数以下桁数 標準偏差 s"}},
    {{1130, 1127, &S::histogram_grid2_colour}},
    {{kNValueLimitIds, &S::histogram_nvalue_limit},
     {{1023, 1102, 1024}, &S::histogram_count_display}},
    {1045}};

// What a standard button puts into the boxes: texts by id, then choices by
// group.
struct StandardValues {
  int resource_id;
  int button_id;
  std::vector<std::pair<int, const char*>> texts;
  std::vector<std::pair<size_t, int>> choices;
};

const std::vector<std::pair<int, const char*>> kSoilStandard1 = {
    {1106, "2"}, {1107, "5"},        {1108, "5"},       {1095, "2"},
    {1096, "1"}, {1097, "1"},        {1099, "5"},       {1100, "0"},
    {1098, "0"}, {1101, "3"},        {1102, "0"},       {1030, "1"},
    {1031, "2"}, {1130, "0x666666"}, {1131, "0xcccccc"}};

std::vector<std::pair<int, const char*>> SoilStandard2() {
  auto texts = kSoilStandard1;
  texts.insert(texts.end(), {{1098, "1"}, {1101, "2"}, {1102, "0"}});
  return texts;
}

const std::vector<StandardValues>& Standards() {
  static const std::vector<StandardValues> standards = {
      {136, 1036, kSoilStandard1, {}},
      {136, 1045, SoilStandard2(), {}},
      {137,
       1045,
       {{1095, "2"},
        {1096, "1"},
        {1097, "1"},
        {1099, "2"},
        {1100, "0"},
        {1001, "4"},
        {1002, "4"},
        {1031, "2"},
        {1130, "0xcccccc"}},
       {{0, 1}}},
      {138,
       1045,
       {{1095, "2"},
        {1096, "1"},
        {1097, "1"},
        {1099, "2"},
        {1100, "0"},
        {1101, "2"},
        {1001, "4"},
        {1002, "4"},
        {1130, "0xcccccc"}},
       {{0, 1}, {1, 0}}},
  };
  return standards;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<long long> WholeNumberOfBox(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

Message FieldRange(std::string_view name, int min, int max) {
  return Message::Numbered(grf_string::kFieldRange, std::string(name))
      .WithDetail(std::to_string(min) + " ～ " + std::to_string(max));
}

const ChartStyleControls& ChartStyleControlsOf(ChartKind kind) {
  switch (kind) {
    case ChartKind::kScatter:
      return kScatter;
    case ChartKind::kHistogram:
      return kHistogram;
    case ChartKind::kSoilChart:
      break;
  }
  return kSoilChart;
}

ChartStyleForm::ChartStyleForm(ChartKind kind, const GraphSettings& settings)
    : kind_(kind), controls_(&ChartStyleControlsOf(kind)) {
  for (const StyleNumber& n : controls_->numbers)
    texts_[n.id] = std::to_string(settings.*n.setting);
  for (const StyleColour& c : controls_->colours)
    texts_[c.id] = settings.*c.setting;
  for (const StyleChoice& c : controls_->choices) {
    const int value = settings.*c.setting;
    // A stored index off the list shows its first choice.
    choices_.push_back(
        value >= 0 && value < static_cast<int>(c.ids.size()) ? value : 0);
  }
}

const std::string& ChartStyleForm::text(int id) const {
  static const std::string kNone;
  const auto it = texts_.find(id);
  return it == texts_.end() ? kNone : it->second;
}

bool ChartStyleForm::ApplyStandard(int button_id) {
  for (const StandardValues& s : Standards()) {
    if (s.resource_id != controls_->resource_id || s.button_id != button_id)
      continue;
    for (const auto& [id, text] : s.texts) texts_[id] = text;
    for (const auto& [group, index] : s.choices) choices_.at(group) = index;
    return true;
  }
  return false;
}

ColorRef ChartStyleForm::Colour(int id) const { return GraphColor(text(id)); }

void ChartStyleForm::SetColour(int id, ColorRef colour) {
  texts_[id] = GraphColorText(colour);
}

std::optional<StyleRefusal> ChartStyleForm::Check() const {
  for (const StyleNumber& n : controls_->numbers) {
    const std::optional<long long> value = WholeNumberOfBox(text(n.id));
    if (!value || *value < n.min || *value > n.max)
      return StyleRefusal{n.id, FieldRange(n.name, n.min, n.max)};
  }
  // One line of the settings file each.
  for (const StyleColour& c : controls_->colours) {
    if (text(c.id).find_first_of("\r\n") != std::string::npos)
      return StyleRefusal{c.id,
                          Message::Numbered(common_string::kNoLineBreaks)};
  }
  return std::nullopt;
}

std::optional<StyleRefusal> ChartStyleForm::Store(
    GraphSettings& settings) const {
  if (auto refusal = Check()) return refusal;
  for (const StyleNumber& n : controls_->numbers)
    settings.*n.setting = static_cast<int>(*WholeNumberOfBox(text(n.id)));
  for (const StyleColour& c : controls_->colours)
    settings.*c.setting = std::string(Trimmed(text(c.id)));
  for (size_t g = 0; g < controls_->choices.size(); ++g)
    settings.*controls_->choices[g].setting = choices_[g];
  return std::nullopt;
}

}  // namespace farn6
