/*
 * Turns LayerTable rows into 17-cell list rows and back, and runs the layer entry panel against
 * that list. kColumnOfField maps each of the 11 fields to its list column, and kUnderlines maps
 * the six mark columns to attribute bits. Loading, cell edits, the panel row and Store therefore
 * all take the marks from the attributes cell. LayerEditor holds the list, a DepthKeyedRows over
 * its depth column, and the panel. Add, Overwrite and AutoUpdate go through DepthKeyedRows, and a
 * successful add, overwrite or delete clears the panel. Store writes rows in the order
 * InDepthOrder gives.
 */
#include "sheet/entry/layer_entry.h"

#include <algorithm>
#include <array>

#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/entry/bore_log_sheet.h"

namespace farn6 {

namespace {

namespace col = layer_column;
namespace field = layer_field;

// The list column of each LayerTable field 1 ... 11.
constexpr std::array<int, 12> kColumnOfField = {0,
                                                col::kDepth,
                                                col::kName,
                                                col::kAuxiliaryName,
                                                col::kColour,
                                                col::kPattern,
                                                col::kAuxiliaryPattern,
                                                col::kAttributes,
                                                col::kSymbol,
                                                col::kPercent,
                                                col::kAuxiliaryPercent,
                                                col::kSeparator};

// The underline columns and the bit each shows.
constexpr std::array<std::pair<int, int>, 6> kUnderlines = {{
    {col::kDepthLine, layer_bit::kDepthLine},
    {col::kNameLine, layer_bit::kNameLine},
    {col::kAuxiliaryLine, layer_bit::kAuxiliaryLine},
    {col::kGroundLine, layer_bit::kGroundLine},
    {col::kPatternLine, layer_bit::kPatternLine},
    {col::kAuxiliaryPatternLine, layer_bit::kAuxiliaryPatternLine},
}};

// The list has as many rows as LayerTable, so list row n and table row n line up when filling and
// importing.
constexpr int kLayerRows = SheetData::kLayers;
constexpr const char* kDefaultPercentText = "50";
constexpr std::string_view kFallbackSeparator = "\xa5";  // ･

// Each mark cell gets "_" or "." from its own bit. For example, bits 9 (kDepthLine 1 plus
// kAuxiliaryLine 8) give "_" in columns 2 and 6 and "." in columns 4, 8, 10 and 12.
void SetMarks(std::vector<std::string>& cells, int bits) {
  for (const auto& [column, bit] : kUnderlines)
    cells[static_cast<size_t>(column - 1)] = (bits & bit) ? "_" : ".";
}

// Column numbers start at 1, while the cell vector is indexed from 0.
std::string& Cell(std::vector<std::string>& cells, int column) {
  return cells[static_cast<size_t>(column - 1)];
}

bool HasAlternation(std::string_view name) {
  return FindCp932(name, AlternationWord()) != std::string_view::npos;
}

// A name holding "互層" with a percentage below 1 is stored at 50 %.
void DefaultPercent(std::vector<std::string>& fields, int name, int percent) {
  std::string& value = fields[static_cast<size_t>(percent)];
  if (HasAlternation(fields[static_cast<size_t>(name)]) &&
      ParseDouble(value) < 1)
    value = kDefaultPercentText;
}

}  // namespace

// The six characters are converted to CP932 so they compare equal to list cells in LoadRow. JACIC
// style appends the blank item and the empty item after them.
std::vector<std::string> LayerSeparators(LayerStyle style) {
  std::vector<std::string> items;
  for (const char* utf8 : {"･", "/", "(", "・", "／", "（"})
    items.push_back(Utf8ToCp932(utf8));
  if (style == LayerStyle::kJacic) {
    items.push_back(" ");
    items.push_back("");
  }
  return items;
}

std::vector<RowListColumn> LayerListColumns(LayerStyle style) {
  const bool simple = style == LayerStyle::kSimple;
  // Columns the simple style has no use for are kept 2 px wide.
  const int hidden = 2;
  auto column = [](const char* utf8, int width, Traversal traversal) {
    return RowListColumn{Utf8ToCp932(utf8), width, 0, traversal};
  };
  const Traversal edit = Traversal::kEditable;
  const Traversal text = Traversal::kFreeText;
  const Traversal skip = Traversal::kSkip;
  // The entries must follow the layer_column order 1 to 17: each mark column comes right after the
  // column it underlines. The colour column (7) is kSkip in both styles.
  return {
      column("m", 44, edit),
      column("", 18, skip),
      column("地質名", 122, text),
      column("", 18, skip),
      column("補助名", 100, text),
      column("", 18, skip),
      column(" ", simple ? hidden : 3, skip),
      column("", 2, skip),
      column("ﾊﾟﾀｰﾝ1", 50, edit),
      column("", 18, skip),
      column("ﾊﾟﾀｰﾝ2", 50, edit),
      column("", 18, skip),
      column("記号", simple ? hidden : 50, simple ? skip : text),
      column("属性", 36, edit),
      column("%1", simple ? hidden : 24, simple ? skip : edit),
      column("%2", simple ? hidden : 24, simple ? skip : edit),
      column(":", simple ? hidden : 20, simple ? skip : text),
  };
}

// A numeric text is taken as the bit value itself, for example "3" gives bits 1 and 2. Any other
// text, empty included, gives kDefault.
int AttributeBits(std::string_view text) {
  return IsNumeric(text) ? static_cast<int>(ParseLong(text))
                         : layer_bit::kDefault;
}

// A row whose depth field is not numeric comes back as 17 empty cells and shows blank. Otherwise
// each field goes to its column and the marks come from the attributes field.
std::vector<std::string> LayerListRow(const TextTable& layers, int row) {
  std::vector<std::string> cells(col::kCount);
  if (!IsNumeric(layers.Get(row, field::kDepth))) return cells;
  for (int f = 1; f <= SheetData::kLayerFileFields; ++f)
    Cell(cells, kColumnOfField[static_cast<size_t>(f)]) = layers.Get(row, f);
  SetMarks(cells, AttributeBits(layers.Get(row, field::kAttributes)));
  return cells;
}

std::vector<std::string> LayerFieldsOfListRow(
    const std::vector<std::string>& cells) {
  // Indexed by field number, so slot 0 stays empty. A cells vector too short for a column leaves
  // that field empty instead of reading past its end.
  std::vector<std::string> fields(SheetData::kLayerFileFields + 1);
  for (int f = 1; f <= SheetData::kLayerFileFields; ++f) {
    const size_t at =
        static_cast<size_t>(kColumnOfField[static_cast<size_t>(f)] - 1);
    if (at < cells.size()) fields[static_cast<size_t>(f)] = cells[at];
  }
  return fields;
}

// rows_ is built over list_, which is declared before it and so is constructed first. Fill then
// loads the table and picks the current row.
LayerEditor::LayerEditor(const TextTable& layers, LayerStyle style)
    : style_(style),
      list_(kLayerRows, LayerListColumns(style)),
      rows_(list_, col::kDepth) {
  Fill(layers);
}

void LayerEditor::Fill(const TextTable& layers) {
  for (int row = 1; row <= kLayerRows; ++row)
    list_.SetRow(row, LayerListRow(layers, row));
  // The loaded state is marked unmodified, so only later edits count as changes. The first empty
  // row then becomes current.
  list_.ClearModified();
  ChooseNextEmptyRow();
}

void LayerEditor::ChooseNextEmptyRow() {
  current_row_ = rows_.NextEmptyRow();
  // fresh_row_ is set only when NextEmptyRow returned a row. A full list leaves no current row and
  // fresh_row_ false.
  fresh_row_ = current_row_ > 0;
}

std::optional<Message> LayerEditor::DepthLeft() const {
  // With no current row the panel edits go nowhere, so a typed depth is not checked.
  if (current_row_ == 0) return std::nullopt;
  return DepthKeyedRows::CheckTypedDepth(panel_.depth);
}

void LayerEditor::ClearPanel() {
  panel_ = {};
  current_row_ = 0;
  fresh_row_ = false;
  separator_forced_ = false;
  auxiliary_symbol_.clear();
  // picks_ and auxiliary_symbol_ live outside LayerPanel, so they are reset here along with it.
  picks_ = {};
}

void LayerEditor::LoadRow(int row) {
  // An out-of-range row is ignored and the current row stays as it was.
  if (row < 1 || row > kLayerRows) return;
  current_row_ = row;
  // A loaded row is a listed row, so AddEnabled turns false until the panel is cleared.
  fresh_row_ = false;
  const std::vector<std::string> cells = list_.Row(row);
  auto at = [&](int column) { return cells[static_cast<size_t>(column - 1)]; };
  LayerPanel& p = panel_;
  p.depth = at(col::kDepth);
  p.name = at(col::kName);
  p.auxiliary_name = at(col::kAuxiliaryName);
  p.colour = at(col::kColour);
  p.pattern = at(col::kPattern);
  p.auxiliary_pattern = at(col::kAuxiliaryPattern);
  p.symbol = at(col::kSymbol);
  p.percent = at(col::kPercent);
  p.auxiliary_percent = at(col::kAuxiliaryPercent);
  // The attributes cell goes through AttributeBits, so a non-numeric cell loads as kDefault.
  p.attributes = AttributeBits(at(col::kAttributes));
  const bool jacic = style_ == LayerStyle::kJacic;
  // The "互層" ticks are set only in JACIC style; in the simple style both stay false.
  p.alternation = jacic && HasAlternation(p.name);
  p.auxiliary_alternation = jacic && HasAlternation(p.auxiliary_name);
  // The separator shown is one of the items: "･" for any other text. An
  // empty one stays empty (the blank item in JACIC style, no item in the
  // simple style), so that looking at a row never changes it.
  const std::string separator = at(col::kSeparator);
  const std::vector<std::string> items = LayerSeparators(style_);
  p.separator = separator.empty() || std::find(items.begin(), items.end(),
                                               separator) != items.end()
                    ? separator
                    : std::string(kFallbackSeparator);
  separator_forced_ = false;
  auxiliary_symbol_.clear();
  // Composition state from the previous row must not carry into picks for this one.
  picks_ = {};
}

// In the simple style the symbol and percentage cells stay empty; AutoUpdate puts the row's own
// values back. The marks are derived from p.attributes, so they always match the attributes cell.
std::vector<std::string> LayerEditor::PanelRow() const {
  std::vector<std::string> cells(col::kCount);
  const LayerPanel& p = panel_;
  Cell(cells, col::kDepth) = p.depth;
  Cell(cells, col::kName) = p.name;
  Cell(cells, col::kAuxiliaryName) = p.auxiliary_name;
  Cell(cells, col::kColour) = p.colour;
  Cell(cells, col::kPattern) = p.pattern;
  Cell(cells, col::kAuxiliaryPattern) = p.auxiliary_pattern;
  // The bits are stored as decimal text, and AttributeBits reads them back.
  Cell(cells, col::kAttributes) = std::to_string(p.attributes);
  Cell(cells, col::kSeparator) = p.separator;
  if (style_ == LayerStyle::kJacic) {
    Cell(cells, col::kSymbol) = p.symbol;
    Cell(cells, col::kPercent) = p.percent;
    Cell(cells, col::kAuxiliaryPercent) = p.auxiliary_percent;
  }
  SetMarks(cells, p.attributes);
  return cells;
}

void LayerEditor::AfterChange() { ClearPanel(); }

Messages LayerEditor::Add() {
  DepthKeyedRows::Result result =
      rows_.Add(PanelRow(), fresh_row_ ? current_row_ : 0);
  // Row 0 means nothing was added: the panel is kept and the messages say why.
  if (result.row == 0) return result.messages;
  AfterChange();
  // AfterChange has just dropped the current row, so the next empty row is chosen for the
  // following layer.
  ChooseNextEmptyRow();
  return {};
}

Messages LayerEditor::Overwrite() {
  DepthKeyedRows::Result result = rows_.Overwrite(current_row_, PanelRow());
  // On failure the panel and the current row are kept. On success the panel clears and no row is
  // chosen, unlike Add.
  if (result.row == 0) return result.messages;
  AfterChange();
  return {};
}

bool LayerEditor::Delete(int row) {
  // When the list refuses the delete, the panel and the current row are kept.
  if (!list_.DeleteRow(row)) return false;
  AfterChange();
  return true;
}

bool LayerEditor::AutoUpdate() {
  std::vector<std::string> cells = PanelRow();
  // The simple style shows no symbol or percentage: the row keeps its own.
  if (style_ == LayerStyle::kSimple && list_.Contains({current_row_, 1})) {
    for (int column : {col::kSymbol, col::kPercent, col::kAuxiliaryPercent})
      Cell(cells, column) = list_.Cell(current_row_, column);
  }
  return rows_.AutoUpdate(current_row_, std::move(cells));
}

void LayerEditor::SetAlternation(NameTarget target, bool on) {
  // Picks are reset on both ticking and unticking. Unticking leaves the name, symbol and pattern
  // as they are.
  picks_ = {};
  if (target == NameTarget::kName) {
    panel_.alternation = on;
    if (!on) return;
    panel_.name.clear();
    panel_.symbol.clear();
    panel_.pattern.clear();
  } else {
    panel_.auxiliary_alternation = on;
    if (!on) return;
    panel_.auxiliary_name.clear();
    // The auxiliary symbol is kept in auxiliary_symbol_, because LayerPanel has only the
    // geological name's symbol.
    auxiliary_symbol_.clear();
    panel_.auxiliary_pattern.clear();
  }
}

SoilNameTarget LayerEditor::TargetOf(NameTarget target) const {
  // Built as a copy; the last value is true only for the auxiliary target.
  if (target == NameTarget::kName)
    return {panel_.name, panel_.pattern, panel_.symbol, panel_.alternation,
            false};
  return {panel_.auxiliary_name, panel_.auxiliary_pattern, auxiliary_symbol_,
          panel_.auxiliary_alternation, true};
}

void LayerEditor::SetTarget(NameTarget target, const SoilNameTarget& composed) {
  if (target == NameTarget::kName) {
    panel_.name = composed.name;
    panel_.pattern = composed.pattern;
    panel_.symbol = composed.symbol;
  } else {
    panel_.auxiliary_name = composed.name;
    panel_.auxiliary_pattern = composed.pattern;
    auxiliary_symbol_ = composed.symbol;
  }
}

Messages LayerEditor::Pick(JacicPickList list, const SoilPickItem& item,
                           NameTarget target) {
  // The composition works on a copy, and SetTarget writes it back whatever the outcome, a refused
  // pick included.
  SoilNameTarget composed = TargetOf(target);
  const PickOutcome outcome = PickJacicName(list, item, composed, picks_);
  SetTarget(target, composed);
  Messages messages;
  if (outcome == PickOutcome::kRefused)
    messages.push_back(Message::Numbered(sht_string::kNotForAlternation));
  // A cleared outcome puts the bits back to kDefault, and the marks follow through PanelRow.
  if (outcome == PickOutcome::kCleared) panel_.attributes = layer_bit::kDefault;
  // The result is ignored: with no current row nothing is written, and the pick stays in the
  // panel.
  AutoUpdate();
  return messages;
}

void LayerEditor::PickSimple(const SimpleSoilName& item, NameTarget target) {
  if (target == NameTarget::kName) {
    panel_.name = item.name;
    panel_.pattern = item.pattern;
  } else {
    panel_.auxiliary_name = item.name;
    panel_.auxiliary_pattern = item.pattern;
  }
  AutoUpdate();
}

bool LayerEditor::SeparatorEnabled() const {
  return !panel_.auxiliary_name.empty() || separator_forced_;
}

void LayerEditor::CellEdited(int row) {
  if (!list_.Contains({row, 1})) return;
  std::vector<std::string> cells = list_.Row(row);
  // A row emptied by hand stays empty: no marks.
  bool any = false;
  // Mark columns are left out of the test because they always hold "_" or ".", which would make a
  // row emptied by hand look used.
  for (int column = 1; column <= col::kCount; ++column) {
    const bool mark =
        std::any_of(kUnderlines.begin(), kUnderlines.end(),
                    [&](const auto& u) { return u.first == column; });
    if (!mark && !Cell(cells, column).empty()) any = true;
  }
  if (any) {
    SetMarks(cells, AttributeBits(Cell(cells, col::kAttributes)));
  } else {
    // For example, when every data cell is cleared, the row becomes 17 empty strings instead of a
    // row of "." marks.
    cells.assign(col::kCount, std::string());
  }
  // The row is written back only when the marks or the emptying actually changed it.
  if (cells != list_.Row(row)) list_.SetRow(row, cells);
}

void LayerEditor::ImportLayers(const BoreLogFile& file) {
  // The file's layers first go into a table shaped like LayerTable. The list is then rebuilt from
  // it through LayerListRow, exactly as on opening.
  TextTable imported(SheetData::kLayers, SheetData::kLayerFields);
  PutBoreLogLayers(file, imported);
  for (int row = 1; row <= kLayerRows; ++row)
    list_.SetRow(row, LayerListRow(imported, row));
  // The list now differs from the sheet although no cell was edited, so it is marked modified by
  // hand.
  list_.MarkModified();
  ClearPanel();
}

std::optional<DepthKeyedRows::BadDepth> LayerEditor::CheckBeforeStore() const {
  return rows_.CheckListDepths();
}

Messages LayerEditor::Store(TextTable& layers) const {
  const DepthKeyedRows::Ordered ordered = rows_.InDepthOrder();
  // The table is cleared first, so rows beyond those written end up empty.
  layers.Clear();
  int out = 0;
  for (int row : ordered.rows) {
    // Rows past the table's capacity are dropped.
    if (++out > layers.rows()) break;
    std::vector<std::string> fields = LayerFieldsOfListRow(list_.Row(row));
    // Depths are normalised with FormatDepth before writing.
    fields[field::kDepth] = FormatDepth(fields[field::kDepth]);
    // Only JACIC style sets a percentage for "互層"; the simple style writes the fields as they are.
    if (style_ == LayerStyle::kJacic) {
      DefaultPercent(fields, field::kName, field::kPercent);
      DefaultPercent(fields, field::kAuxiliaryName, field::kAuxiliaryPercent);
    }
    for (int f = 1; f <= SheetData::kLayerFileFields; ++f)
      layers.Set(out, f, fields[static_cast<size_t>(f)]);
  }
  // Equal depths do not stop the write: they come back as one literal message after all rows are
  // stored.
  if (ordered.duplicates.empty()) return {};
  return {Message::Literal(ordered.duplicates)};
}

}  // namespace farn6
