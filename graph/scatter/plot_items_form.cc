/*
 * The widget-free part shared by the scatter and histogram items dialogs, plus the helpers that
 * build their control lists, the variable pick list and the readers of masters and other
 * documents. PlotItemsForm keeps box texts in `texts_` and check and radio states in `checks_`,
 * both keyed by control id. Load fills them from the settings table according to each
 * ItemControl's kind, and the dialog edits them through text, SetChecked, SetChoice and
 * FillTitles. Store writes every field back but checks no ranges, so CheckNumbers has to pass
 * first.
 */
#include "graph/scatter/plot_items_form.h"

#include <algorithm>

#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "graph/scatter/scatter_layout.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

namespace {

// The magics are matched by their common start: every version 3 document.
constexpr std::string_view kScatterMagicStart = "$$_GPKAPRA3";
constexpr std::string_view kHistogramMagicStart = "$$_GHKAPRA3";

// True for empty text and for text of only spaces and tabs; any other character counts as content.
bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Shared by both readers: `Tables` is the parsed-document type that `parse` fills, and only its
// settings table is returned. The magic may occur anywhere in the first line. On either refusal
// `rows` stays empty and the message explains why.
template <class Tables>
LayoutRowsResult ReadLayoutRows(const std::filesystem::path& file,
                                std::string_view magic,
                                void (*parse)(const std::vector<std::string>&,
                                              Tables&)) {
  LayoutRowsResult result;
  const std::optional<std::vector<std::string>> lines = ReadLines(file);
  if (!lines) {
    result.messages.push_back(
        Message::Numbered(grf_string::kFileNotFound, file.string()));
    return result;
  }
  if (lines->empty() || lines->front().find(magic) == std::string::npos) {
    result.messages.push_back(Message::Numbered(grf_string::kNotAGraphFile));
    return result;
  }
  Tables tables;
  parse(*lines, tables);
  result.rows = tables.settings;
  return result;
}

}  // namespace

// Each line adds five controls in the order text, placement, left, right, top. Placement is one
// kChoice control over the whole radio id list; the others are single-id text boxes. `placed`
// keeps the right-edge id so PlacementEnabling can switch it.
void AddTextLines(const std::vector<TextLineIds>& lines,
                  std::vector<ItemControl>& controls,
                  std::vector<PlacedLine>& placed) {
  namespace t = text_item_field;
  for (const TextLineIds& l : lines) {
    controls.push_back({l.row, t::kText, ItemKind::kText, {l.text}});
    controls.push_back({l.row, t::kPlacement, ItemKind::kChoice, l.placement});
    controls.push_back({l.row, t::kLeft, ItemKind::kText, {l.left}});
    controls.push_back({l.row, t::kRight, ItemKind::kText, {l.right}});
    controls.push_back({l.row, t::kTop, ItemKind::kText, {l.top}});
    placed.push_back({l.row, l.text, l.placement, l.right});
  }
}

std::vector<ItemControl> FrameControls() {
  constexpr int kMaxFrameMm = 500;
  const int row = plot_row::kFrame;
  using K = ItemKind;
  // Each name is the text CheckNumbers puts into a refusal; the margins accept 0, but height and
  // width start at 1.
  return {{row,
           frame_field::kTop,
           K::kWhole,
           {1001},
           0,
           kMaxFrameMm,
           "グラフ枠 上マージン"},
          {row,
           frame_field::kLeft,
           K::kWhole,
           {1002},
           0,
           kMaxFrameMm,
           "グラフ枠 左マージン"},
          {row,
           frame_field::kHeight,
           K::kWhole,
           {1003},
           1,
           kMaxFrameMm,
           "グラフ枠 高さ"},
          {row,
           frame_field::kWidth,
           K::kWhole,
           {1004},
           1,
           kMaxFrameMm,
           "グラフ枠 幅"}};
}

const std::vector<TextLineIds>& HeadingLines() {
  // Built once and shared by reference; the second and third headings sit at kHeading1 + 1 and +
  // 2, so the heading rows must be consecutive.
  static const std::vector<TextLineIds> lines = {
      {plot_row::kHeading1, 1005, {1094, 1023}, 1006, 1007, 1008},
      {plot_row::kHeading1 + 1, 1009, {1095, 1025}, 1010, 1011, 1012},
      {plot_row::kHeading1 + 2, 1013, {1026, 1027}, 1014, 1015, 1016}};
  return lines;
}

RowListModel VariablePickList(const VariableCatalogue& catalogue) {
  const std::vector<RowListColumn> columns = {{"No", 32},
                                              {Utf8ToCp932("試験名"), 70},
                                              {Utf8ToCp932("配置"), 26},
                                              {Utf8ToCp932("変数名"), 48},
                                              {Utf8ToCp932("配置"), 26},
                                              {Utf8ToCp932("単位"), 48},
                                              {Utf8ToCp932("配置"), 26}};
  // Rows below kFirstPickable are never written and stay blank.
  RowListModel list(variable::kLast, columns);
  const TextTable& f = catalogue.formats();
  for (int n = variable::kFirstPickable; n <= variable::kLast; ++n) {
    list.SetCell(n, 1, std::to_string(n));
    list.SetCell(n, 2, catalogue.Name(n));
    // Tests past kLastNamedTest show only their number and name, and their format columns stay
    // empty.
    if (n > variable::kLastNamedTest) continue;
    // In the formats table a text's alignment sits kAlignAfterText cells after it, so kName +
    // after is the test name's placement.
    const int after = format_field::kAlignAfterText;
    list.SetCell(n, 3, f.Get(n, format_field::kName + after));
    list.SetCell(n, 4, f.Get(n, format_field::kVariableName));
    list.SetCell(n, 5, f.Get(n, format_field::kVariableName + after));
    list.SetCell(n, 6, f.Get(n, format_field::kUnit));
    list.SetCell(n, 7, f.Get(n, format_field::kUnit + after));
  }
  // Filling the list is not a user edit, so the modified state is reset.
  list.ClearModified();
  return list;
}

// Example: "粘土【%】" in CP932 has "【" at byte 4 and "】" at byte 7, so "粘土" is returned. A text that
// starts with "【" is returned whole.
std::string CutBracketedSuffix(std::string_view text) {
  static const std::string open = Utf8ToCp932("【");
  static const std::string close = Utf8ToCp932("】");
  const size_t at_open = FindCp932(text, open);
  const size_t at_close = FindCp932(text, close);
  if (at_open != std::string_view::npos && at_open > 0 &&
      at_close != std::string_view::npos && at_close > 3)
    return std::string(text.substr(0, at_open));
  return std::string(text);
}

VariableNameChoices ReadVariableNameChoices(const std::filesystem::path& file) {
  // A master that is not found gives an empty list and 4014 naming the path.
  NameList list = ReadItemBitmapList(file);
  if (!list.found)
    return {{}, {Message::Numbered(grf_string::kFileNotFound, file.string())}};
  return {std::move(list.names), {}};
}

LayoutRowsResult ReadScatterLayoutRows(const std::filesystem::path& file) {
  return ReadLayoutRows<ScatterTables>(file, kScatterMagicStart,
                                       &ParseScatterDocument);
}

LayoutRowsResult ReadHistogramLayoutRows(const std::filesystem::path& file) {
  return ReadLayoutRows<HistogramTables>(file, kHistogramMagicStart,
                                         &ParseHistogramDocument);
}

// When the box reads as a whole number, its decimal form from to_string is stored; otherwise the
// text is kept unchanged.
std::string WholeText(std::string_view text) {
  const std::optional<long long> value = WholeNumberOfBox(text);
  return value ? std::to_string(*value) : std::string(text);
}

bool SameValue(std::string_view a, std::string_view b) {
  // Two numeric texts are compared as parsed doubles, so two spellings of one number match; any
  // other pair must be byte for byte equal.
  if (IsNumeric(a) && IsNumeric(b)) return ParseDouble(a) == ParseDouble(b);
  return a == b;
}

PlotItemsForm::PlotItemsForm(std::vector<ItemControl> controls,
                             std::vector<PlacedLine> lines)
    : controls_(std::move(controls)), lines_(std::move(lines)) {}

// Unlike the non-const overload, an unknown id adds no entry and returns a shared empty string.
const std::string& PlotItemsForm::text(int id) const {
  static const std::string empty;
  const auto it = texts_.find(id);
  return it == texts_.end() ? empty : it->second;
}

bool PlotItemsForm::checked(int id) const {
  const auto it = checks_.find(id);
  return it != checks_.end() && it->second;
}

// Turning an id on first clears every id of each radio group that holds it. Turning one off
// touches only that id, so a group can be left with none checked, which Choice reads as 0. An id
// in no group acts as a check box.
void PlotItemsForm::SetChecked(int id, bool on) {
  for (const ItemControl& c : controls_) {
    if (c.kind == ItemKind::kChoice &&
        std::find(c.ids.begin(), c.ids.end(), id) != c.ids.end() && on) {
      for (int sibling : c.ids) checks_[sibling] = false;
    }
  }
  checks_[id] = on;
}

// The first checked id wins; no checked id gives 0, the same as the first value.
int PlotItemsForm::Choice(const std::vector<int>& ids) const {
  for (size_t i = 0; i < ids.size(); ++i)
    if (checked(ids[i])) return static_cast<int>(i);
  return 0;
}

void PlotItemsForm::SetChoice(const std::vector<int>& ids, int value) {
  // Out-of-range values fall back to 0; for example, value 3 with three ids checks the first, and
  // exactly one id ends up checked.
  if (value < 0 || value >= static_cast<int>(ids.size())) value = 0;
  for (size_t i = 0; i < ids.size(); ++i)
    checks_[ids[i]] = static_cast<int>(i) == value;
}

const ItemControl* PlotItemsForm::Find(int row, int field) const {
  for (const ItemControl& c : controls_)
    if (c.row == row && c.field == field) return &c;
  return nullptr;
}

// kCheck is on only when the cell parses to 1. kChoice falls back to 0 on unparsable text, and
// kZero is not read. Every other kind copies the cell text to its first id, so each control needs
// at least one id.
void PlotItemsForm::Load(const TextTable& settings) {
  for (const ItemControl& c : controls_) {
    const std::string& value = settings.Get(c.row, c.field);
    switch (c.kind) {
      case ItemKind::kCheck:
        checks_[c.ids.front()] = ParseLong(value) == 1;
        break;
      case ItemKind::kChoice:
        SetChoice(c.ids, ParseInt(value).value_or(0));
        break;
      case ItemKind::kZero:
        break;
      default:
        texts_[c.ids.front()] = value;
    }
  }
}

void PlotItemsForm::FillTitles(const VariableCatalogue& catalogue, int number,
                               int variable_id, int first_title_row) {
  namespace t = text_item_field;
  const TextTable& f = catalogue.formats();
  const bool named = number <= variable::kLastNamedTest;
  const int after = format_field::kAlignAfterText;
  const std::string texts[] = {
      catalogue.Name(number),
      named ? f.Get(number, format_field::kVariableName) : std::string(),
      named ? f.Get(number, format_field::kUnit) : std::string()};
  const int placements[] = {
      0,  // line 1 sits beside the axis: always from its left edge
      named ? ParseInt(f.Get(number, format_field::kVariableName + after))
                  .value_or(0)
            : 0,
      named ? ParseInt(f.Get(number, format_field::kUnit + after)).value_or(0)
            : 0};
  texts_[variable_id] = std::to_string(number);
  // Title rows without a text or placement control are skipped for that part only.
  for (int k = 0; k < plot_row::kTitleLines; ++k) {
    const ItemControl* text = Find(first_title_row + k, t::kText);
    const ItemControl* placement = Find(first_title_row + k, t::kPlacement);
    if (text) texts_[text->ids.front()] = texts[k];
    if (placement) SetChoice(placement->ids, placements[k]);
  }
}

std::map<int, bool> PlotItemsForm::PlacementEnabling() const {
  std::map<int, bool> enabled;
  // A right box is enabled when its line's placement is not 0; placement 0 disables it.
  for (const PlacedLine& line : lines_)
    enabled[line.right_id] = Choice(line.placement_ids) != 0;
  return enabled;
}

// Controls are checked in list order, and the first failure is returned with its id for focus. A
// blank kNumber box means no variable and passes, while a blank kWhole box goes to
// WholeNumberOfBox like any other text. For example, a frame height of 0 against min 1 is refused
// under "グラフ枠 高さ".
std::optional<StyleRefusal> PlotItemsForm::CheckNumbers() const {
  for (const ItemControl& c : controls_) {
    if (c.kind != ItemKind::kWhole && c.kind != ItemKind::kNumber) continue;
    const std::string& typed = text(c.ids.front());
    if (c.kind == ItemKind::kNumber && Blank(typed)) continue;
    const std::optional<long long> value = WholeNumberOfBox(typed);
    if (!value || *value < c.min || *value > c.max)
      return StyleRefusal{c.ids.front(), FieldRange(c.name, c.min, c.max)};
  }
  return std::nullopt;
}

// Every control's cell is written, kZero as "0" and kShown as it was loaded. Blank number boxes
// store empty, and others are normalised through WholeText.
void PlotItemsForm::Store(TextTable& settings) const {
  for (const ItemControl& c : controls_) {
    std::string value;
    switch (c.kind) {
      case ItemKind::kCheck:
        value = checked(c.ids.front()) ? "1" : "0";
        break;
      case ItemKind::kChoice:
        value = std::to_string(Choice(c.ids));
        break;
      case ItemKind::kZero:
        value = "0";
        break;
      case ItemKind::kWhole:
      case ItemKind::kNumber:
        value = Blank(text(c.ids.front())) ? std::string()
                                           : WholeText(text(c.ids.front()));
        break;
      default:
        value = text(c.ids.front());
    }
    settings.Set(c.row, c.field, value);
  }
}

}  // namespace farn6
