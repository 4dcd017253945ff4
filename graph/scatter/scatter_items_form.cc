/*
 * Builds the control table and text-line placements for the scatter items form once, on first use,
 * and hands them to PlotItemsForm. On top of that base it adds the scatter-specific behaviour.
 * Loading and editing keep the equation top and legend-text top equal to the legend top. A picked
 * variable fills the variable box and title lines of the axis focused last. Enabling follows each
 * axis's logarithmic check. Ok validates first and counts refusals across calls in
 * refused_attempts_. It then stores the settings and reports whether a changed variable or log
 * switch means the data must be gathered again.
 */
#include "graph/scatter/scatter_items_form.h"

#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"
#include "graph/scatter/scatter_layout.h"

namespace farn6 {

namespace {

namespace id = scatter_items_id;
// The grid-2 "to" a logarithmic axis gets when its box is blank at OK; it lies inside the accepted
// mantissa range.
constexpr std::string_view kDefaultGrid2To = "5";
// Inclusive bounds Ok accepts for the grid-2 "to" box of a logarithmic axis.
constexpr int kLeastMantissa = 1, kGreatestMantissa = 9;

// Starts from the frame controls and appends the axis, legend, equation and legend-text controls,
// then the from/to/step boxes of the six scale and grid rows. Each entry ties a settings row and
// field to a control kind and its control ids. The two variable entries also carry the pickable
// range, variable::kFirstPickable to variable::kLast.
std::vector<ItemControl> Controls() {
  using K = ItemKind;
  namespace r = scatter_row;
  std::vector<ItemControl> c = FrameControls();
  const std::vector<ItemControl> rest = {
      {r::kYAxis,
       axis_field::kVariable,
       K::kNumber,
       {id::kYVariable},
       variable::kFirstPickable,
       variable::kLast,
       "Y軸 No"},
      {r::kYAxis, axis_field::kDataMin, K::kShown, {id::kYDataMin}},
      {r::kYAxis, axis_field::kDataMax, K::kShown, {id::kYDataMax}},
      {r::kYAxis, axis_field::kLog, K::kCheck, {id::kYLog}},
      {r::kYAxis, axis_field::kRotateYTitles, K::kCheck, {id::kYRotated}},
      {r::kXAxis,
       axis_field::kVariable,
       K::kNumber,
       {id::kXVariable},
       variable::kFirstPickable,
       variable::kLast,
       "X軸 No"},
      {r::kXAxis, axis_field::kDataMin, K::kShown, {id::kXDataMin}},
      {r::kXAxis, axis_field::kDataMax, K::kShown, {id::kXDataMax}},
      {r::kXAxis, axis_field::kLog, K::kCheck, {id::kXLog}},
      {r::kYScale, scale_field::kEveryMantissa, K::kCheck, {id::kYEvery}},
      {r::kXScale, scale_field::kEveryMantissa, K::kCheck, {id::kXEvery}},
      {r::kLegend, legend_field::kAlwaysZero, K::kZero, {}},
      {r::kLegend, legend_field::kLeft, K::kText, {id::kLegendLeft}},
      {r::kLegend, legend_field::kRight, K::kText, {id::kLegendRight}},
      {r::kLegend, legend_field::kTop, K::kText, {id::kLegendTop}},
      {r::kEquation, equation_field::kShowR, K::kCheck, {id::kShowR}},
      {r::kEquation, equation_field::kRLabel, K::kText, {id::kRLabel}},
      {r::kEquation, equation_field::kLeft, K::kText, {id::kEquationLeft}},
      {r::kEquation, equation_field::kShowN, K::kCheck, {id::kShowN}},
      {r::kEquation, equation_field::kNLabel, K::kText, {id::kNLabel}},
      {r::kLegendText, legend_text_field::kPlacement, K::kChoice, {1032, 1033}},
      {r::kLegendText,
       legend_text_field::kLeft,
       K::kText,
       {id::kLegendTextLeft}},
      {r::kLegendText,
       legend_text_field::kRight,
       K::kText,
       {id::kLegendTextRight}},
      {r::kLegendText,
       legend_text_field::kTop,
       K::kShown,
       {id::kLegendTextTop}},
  };
  c.insert(c.end(), rest.begin(), rest.end());
  // Scale and grid rows: three boxes each, ids in field order.
  const std::pair<int, int> triples[] = {
      {r::kYScale, id::kYFrom},      {r::kYGrid1, id::kYGrid1From},
      {r::kYGrid2, id::kYGrid2From}, {r::kXScale, id::kXFrom},
      {r::kXGrid1, id::kXGrid1From}, {r::kXGrid2, id::kXGrid2From}};
  for (const auto& [row, first] : triples) {
    // Field f+1 gets id first+f, so each row's three ids must be consecutive. For the Y scale row:
    // field 1 gets 1075 (kYFrom), field 2 gets 1076 (kYTo), field 3 gets 1077 (kYStep).
    for (int f = 0; f < 3; ++f)
      c.push_back({row, f + 1, K::kText, {first + f}});
  }
  return c;
}

// The six title lines of rows 10 to 15, each with its row, its text control and further control
// ids, followed by the heading lines.
std::vector<TextLineIds> Lines() {
  std::vector<TextLineIds> lines = {
      {10, id::kYTitle1, {1028, 1029}, 1018, 1019, 1020},
      {11, id::kYTitle2, {1096, 1034, 1035}, 1046, 1047, 1048},
      {12, id::kYTitle3, {1103, 1036, 1037}, 1050, 1051, 1052},
      {13, id::kXTitle1, {1030, 1031}, 1054, 1055, 1056},
      {14, id::kXTitle2, {1104, 1038, 1039}, 1058, 1059, 1060},
      {15, id::kXTitle3, {1105, 1040, 1041}, 1062, 1063, 1064}};
  lines.insert(lines.end(), HeadingLines().begin(), HeadingLines().end());
  return lines;
}

// Every control and the right edges the placements switch, the legend
// texts' among them.
struct Layout {
  // Initialised before the constructor body runs, so AddTextLines sees the full control list.
  std::vector<ItemControl> controls = Controls();
  std::vector<PlacedLine> placed;
  Layout() {
    // The legend-text row is not among Lines(), so its placed entry is added by hand after the
    // title and heading lines.
    AddTextLines(Lines(), controls, placed);
    placed.push_back(
        {scatter_row::kLegendText, 0, {1032, 1033}, id::kLegendTextRight});
  }
};

// Built on the first call and shared by every form afterwards.
const Layout& TheLayout() {
  static const Layout layout;
  return layout;
}

// The per-axis control ids that Enabling and Ok need; kAxes holds Y first, then X.
struct AxisIds {
  int log, every, step, grid1_from, grid1_step, grid2_to, grid2_step;
  int grid1_to, grid2_from;  // never used by either scale
};
constexpr AxisIds kAxes[] = {
    {id::kYLog, id::kYEvery, id::kYStep, id::kYGrid1From, id::kYGrid1Step,
     id::kYGrid2To, id::kYGrid2Step, id::kYGrid1To, id::kYGrid2From},
    {id::kXLog, id::kXEvery, id::kXStep, id::kXGrid1From, id::kXGrid1Step,
     id::kXGrid2To, id::kXGrid2Step, id::kXGrid1To, id::kXGrid2From}};

}  // namespace

// The base receives the shared layout before LoadRows fills the controls from the settings.
ScatterItemsForm::ScatterItemsForm(const TextTable& settings)
    : PlotItemsForm(TheLayout().controls, TheLayout().placed) {
  LoadRows(settings);
}

void ScatterItemsForm::LoadRows(const TextTable& rows) {
  Load(rows);
  // The equation top has no entry in Controls, so after a load it always takes the legend top's
  // text.
  text(id::kEquationTop) = text(id::kLegendTop);
}

// A number outside the pickable range is ignored. Otherwise the variable goes to the axis last
// focused (X before any focus), filling from that axis's first title row.
void ScatterItemsForm::Pick(const VariableCatalogue& catalogue, int number) {
  if (!IsPickableVariable(number)) return;
  if (pick_axis_ == ScatterAxis::kY)
    FillTitles(catalogue, number, id::kYVariable, plot_row::kYTitle1);
  else
    FillTitles(catalogue, number, id::kXVariable, plot_row::kXTitle1);
}

// Every edit is stored. A legend-top edit also overwrites the two tops beside it, the same pairing
// LoadRows applies.
void ScatterItemsForm::SetText(int control, std::string_view value) {
  text(control) = std::string(value);
  if (control == id::kLegendTop) {
    text(id::kEquationTop) = std::string(value);
    text(id::kLegendTextTop) = std::string(value);
  }
}

void ScatterItemsForm::Leave(int control) {
  // Only the two title-2 combos are rewritten when left; every other box keeps its text.
  if (control == id::kYTitle2 || control == id::kXTitle2)
    text(control) = CutBracketedSuffix(text(control));
}

// Starts from the placement states and adds, per axis: the every-mantissa check and grid-2 "to"
// enabled only when logarithmic. Step, grid-1 from and step, and grid-2 step are enabled only when
// linear. Grid-1 "to" and grid-2 "from" are disabled in both cases.
std::map<int, bool> ScatterItemsForm::Enabling() const {
  std::map<int, bool> enabled = PlacementEnabling();
  for (const AxisIds& a : kAxes) {
    const bool log = checked(a.log);
    enabled[a.every] = log;
    enabled[a.grid2_to] = log;
    for (int linear_only : {a.step, a.grid1_from, a.grid1_step, a.grid2_step})
      enabled[linear_only] = !log;
    enabled[a.grid1_to] = false;
    enabled[a.grid2_from] = false;
  }
  return enabled;
}

ItemsOkResult ScatterItemsForm::Ok(TextTable& settings) {
  ItemsOkResult result;
  // A refusal from CheckNumbers keeps the form open but does not add to refused_attempts_.
  if (const std::optional<StyleRefusal> refusal = CheckNumbers()) {
    result.outcome = ItemsOkOutcome::kStayOpen;
    result.focus_id = refusal->id;
    result.messages.push_back(refusal->message);
    return result;
  }
  for (const AxisIds& a : kAxes) {
    // A linear axis's grid-2 "to" is not checked.
    if (!checked(a.log)) continue;
    std::string& to = text(a.grid2_to);
    // An empty box or one holding only spaces becomes "5" rather than being refused.
    if (to.find_first_not_of(' ') == std::string::npos) {
      to = std::string(kDefaultGrid2To);
      continue;
    }
    // "3" passes. "0", "12", or text WholeNumberOfBox cannot read are refused.
    const std::optional<long long> mantissa = WholeNumberOfBox(to);
    if (mantissa && *mantissa >= kLeastMantissa &&
        *mantissa <= kGreatestMantissa)
      continue;
    // The count is never reset here. With kAttempts 3, the first two such refusals give kStayOpen
    // and the third gives kGiveUp.
    ++refused_attempts_;
    result.outcome = refused_attempts_ >= kAttempts ? ItemsOkOutcome::kGiveUp
                                                    : ItemsOkOutcome::kStayOpen;
    result.focus_id = a.grid2_to;
    result.messages.push_back(Message::Numbered(grf_string::kGridToRange));
    return result;
  }
  namespace r = scatter_row;
  const auto changed_variable = [&](int row, int control) {
    return !SameValue(settings.Get(row, axis_field::kVariable),
                      WholeText(text(control)));
  };
  const auto changed_log = [&](int row, int control) {
    return (ParseLong(settings.Get(row, axis_field::kLog)) == 1) !=
           checked(control);
  };
  // Compared against the old settings, so this must run before Store overwrites them.
  result.regather = changed_variable(r::kYAxis, id::kYVariable) ||
                    changed_variable(r::kXAxis, id::kXVariable) ||
                    changed_log(r::kYAxis, id::kYLog) ||
                    changed_log(r::kXAxis, id::kXLog);
  Store(settings);
  return result;
}

}  // namespace farn6
