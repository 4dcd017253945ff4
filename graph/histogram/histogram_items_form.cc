#include "graph/histogram/histogram_items_form.h"

#include <cstdio>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "graph/histogram/histogram_classes.h"
#include "graph/histogram/histogram_layout.h"

namespace farn6 {

namespace {

namespace id = histogram_items_id;
constexpr double kLeastStep = 0.0000001;

struct Layout {
  std::vector<ItemControl> controls = FrameControls();
  std::vector<PlacedLine> placed;
  Layout() {
    using K = ItemKind;
    namespace r = histogram_row;
    const std::vector<ItemControl> rest = {
        {r::kFrequency,
         frequency_field::kKind,
         K::kChoice,
         {id::kCount, id::kRelative, id::kPercent}},
        {r::kFrequency,
         frequency_field::kLargestCount,
         K::kShown,
         {id::kLargestCount}},
        {r::kFrequency,
         frequency_field::kRotateYTitles,
         K::kCheck,
         {id::kYRotated}},
        {r::kYScale, scale_field::kFrom, K::kText, {id::kYFrom}},
        {r::kYScale, scale_field::kTo, K::kText, {id::kYTo}},
        {r::kYScale, scale_field::kStep, K::kText, {id::kYStep}},
        {r::kYGrid1, grid_field::kStep, K::kText, {id::kYGrid1Step}},
        {r::kYGrid2, grid_field::kStep, K::kText, {id::kYGrid2Step}},
        {r::kClasses,
         classes_field::kVariable,
         K::kNumber,
         {id::kVariable},
         variable::kFirstPickable,
         variable::kLast,
         "X軸 No"},
        {r::kClasses, classes_field::kDataMin, K::kShown, {id::kDataMin}},
        {r::kClasses, classes_field::kDataMax, K::kShown, {id::kDataMax}},
        {r::kClasses, classes_field::kTwoRows, K::kCheck, {id::kTwoRows}},
        {r::kClasses,
         classes_field::kThinning,
         K::kChoice,
         {id::kThinNone, id::kThinOne, id::kThinTwo}},
        {r::kXScale, scale_field::kFrom, K::kText, {id::kXFrom}},
        {r::kXScale, scale_field::kTo, K::kText, {id::kXTo}},
        {r::kXScale, scale_field::kStep, K::kText, {id::kXStep}},
        {r::kXScale, kBoundaryCountField, K::kShown, {id::kBoundaries}},
        {r::kXGrid1, grid_field::kStep, K::kText, {id::kXGrid1Step}},
        {r::kXGrid2, grid_field::kStep, K::kText, {id::kXGrid2Step}},
        {r::kXGrid2, kBarWidthField, K::kShown, {id::kBarWidth}},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    namespace l = stat_label_field;
    const int labels[][5] = {
        {r::kNLabel, id::kNLabel, id::kNLeft, id::kShowN, id::kNTop},
        {r::kMeanLabel, id::kMLabel, id::kMLeft, id::kShowM, id::kMTop},
        {r::kDeviationLabel, id::kSLabel, id::kSLeft, id::kShowS, id::kSTop}};
    for (const auto& s : labels) {
      controls.push_back({s[0], l::kLabel, K::kText, {s[1]}});
      controls.push_back({s[0], l::kLeft, K::kText, {s[2]}});
      controls.push_back({s[0], l::kShow, K::kCheck, {s[3]}});
      controls.push_back({s[0], l::kTop, K::kText, {s[4]}});
    }
    std::vector<TextLineIds> lines = {
        {10, id::kYTitle1, {1028, 1029}, 1018, 1019, 1020},
        {11, id::kYTitle2, {1096, 1034}, 1046, 1047, 1048},
        {12, id::kYTitle3, {1103, 1036}, 1050, 1051, 1052},
        {13, id::kXTitle1, {1030, 1031}, 1054, 1055, 1056},
        {14, id::kXTitle2, {1104, 1038, 1039}, 1058, 1059, 1060},
        {15, id::kXTitle3, {1105, 1040, 1041}, 1062, 1063, 1064}};
    lines.insert(lines.end(), HeadingLines().begin(), HeadingLines().end());
    AddTextLines(lines, controls, placed);
  }
};

const Layout& TheLayout() {
  static const Layout layout;
  return layout;
}

}  // namespace

HistogramItemsForm::HistogramItemsForm(const TextTable& settings)
    : PlotItemsForm(TheLayout().controls, TheLayout().placed) {
  Load(settings);
}

void HistogramItemsForm::Pick(const VariableCatalogue& catalogue, int number) {
  if (IsPickableVariable(number))
    FillTitles(catalogue, number, id::kVariable, plot_row::kXTitle1);
}

void HistogramItemsForm::ChooseFrequencyKind(int kind) {
  struct Preset {
    const char *title, *unit, *to;
  };
  static const Preset presets[] = {
      {"度数", "", "100"}, {"相対度数", "", "1"}, {"相対度数", "％", "100"}};
  if (kind < frequency_kind::kCount || kind > frequency_kind::kPercent) return;
  const Preset& p = presets[kind];
  SetChoice({id::kCount, id::kRelative, id::kPercent}, kind);
  text(id::kYTitle1) = Utf8ToCp932(p.title);
  text(id::kYTitle2).clear();
  text(id::kYTitle3) = Utf8ToCp932(p.unit);
  text(id::kYFrom) = "0";
  text(id::kYTo) = p.to;
}

void HistogramItemsForm::Leave(int control) {
  if (control == id::kXTitle2) {
    text(control) = CutBracketedSuffix(text(control));
    return;
  }
  if (control != id::kXTo && control != id::kXStep) return;
  const HistogramScale scale{text(id::kXFrom), text(id::kXTo),
                             text(id::kXStep)};
  if (!IsNumeric(scale.from) || !IsNumeric(scale.to) || !IsNumeric(scale.step))
    return;
  if (ParseDouble(scale.from) > ParseDouble(scale.to) ||
      ParseDouble(scale.step) < kLeastStep)
    return;
  // More boundaries than a histogram holds are shown as the most it holds.
  const HistogramOutcome classes = HistogramClasses(scale);
  const int boundaries =
      classes.result ? static_cast<int>(classes.result->boundaries.size())
                     : kMaxHistogramBoundaries;
  text(id::kBoundaries) = std::to_string(boundaries);
  char width[32];
  std::snprintf(width, sizeof width, "%.3f",
                ParseDouble(text(id::kWidth)) / (boundaries + 1));
  text(id::kBarWidth) = width;
}

ItemsOkResult HistogramItemsForm::Ok(TextTable& settings) {
  ItemsOkResult result;
  if (const std::optional<StyleRefusal> refusal = CheckNumbers()) {
    result.outcome = ItemsOkOutcome::kStayOpen;
    result.focus_id = refusal->id;
    result.messages.push_back(refusal->message);
    return result;
  }
  namespace r = histogram_row;
  result.regather =
      !SameValue(settings.Get(r::kClasses, classes_field::kVariable),
                 WholeText(text(id::kVariable)));
  const std::pair<int, int> scale[] = {{scale_field::kFrom, id::kXFrom},
                                       {scale_field::kTo, id::kXTo},
                                       {scale_field::kStep, id::kXStep}};
  for (const auto& [field, control] : scale)
    result.regather =
        result.regather ||
        !SameValue(settings.Get(r::kXScale, field), text(control));
  Store(settings);
  return result;
}

}  // namespace farn6
