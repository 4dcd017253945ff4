// The soil-layer dialogs without their widgets, for both styles: the list
// of 200 layers in 17 columns (the fields of LayerTable and the underline
// marks between them), the entry panel with its attribute bits, the name
// picks, add, overwrite, delete, the automatic update of the current row,
// the layer import and the write-back in depth order. LayerTable changes
// only through Store.
#ifndef FARN6_SHEET_ENTRY_LAYER_ENTRY_H_
#define FARN6_SHEET_ENTRY_LAYER_ENTRY_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "sheet/entry/bore_log_file.h"
#include "sheet/entry/depth_keyed_rows.h"
#include "sheet/model/sheet_data.h"
#include "sheet/registry/master_files.h"
#include "sheet/registry/soil_name_compose.h"

namespace farn6 {

// JACIC style composes names, symbols and alternations; the simple style
// has no symbol, percentage or alternation.
enum class LayerStyle { kJacic, kSimple };

// The list's columns, from 1. The underline columns show a bit of the
// attributes as "_" (set) or "." (clear).
namespace layer_column {
inline constexpr int kDepth = 1, kDepthLine = 2, kName = 3, kNameLine = 4,
                     kAuxiliaryName = 5, kAuxiliaryLine = 6, kColour = 7,
                     kGroundLine = 8, kPattern = 9, kPatternLine = 10,
                     kAuxiliaryPattern = 11, kAuxiliaryPatternLine = 12,
                     kSymbol = 13, kAttributes = 14, kPercent = 15,
                     kAuxiliaryPercent = 16, kSeparator = 17;
inline constexpr int kCount = 17;
}  // namespace layer_column

// Bits of the attribute field.
namespace layer_bit {
inline constexpr int kDepthLine = 1, kNameLine = 2, kPatternLine = 4,
                     kAuxiliaryLine = 8, kAuxiliaryPatternLine = 16,
                     kGroundLine = 32, kShowDepth = 64, kShowName = 128,
                     kShowAuxiliary = 256;
inline constexpr int kDefault = 247;
}  // namespace layer_bit

// The separators offered between the two names, CP932; the simple style
// has no blank and no empty item.
std::vector<std::string> LayerSeparators(LayerStyle style);

// Header, width and traversal of the 17 columns.
std::vector<RowListColumn> LayerListColumns(LayerStyle style);

// The list row of a LayerTable row (all empty when the row is not present)
// and the 11 fields of a list row.
std::vector<std::string> LayerListRow(const TextTable& layers, int row);
std::vector<std::string> LayerFieldsOfListRow(
    const std::vector<std::string>& cells);

// The attribute bits of a field-7 text; the default for an empty one.
int AttributeBits(std::string_view text);

// Which name a pick goes to: the one that last had the focus.
enum class NameTarget { kName = 1, kAuxiliary = 2 };

struct LayerPanel {
  std::string depth, name, auxiliary_name, colour, pattern, auxiliary_pattern,
      symbol, percent, auxiliary_percent, separator;
  int attributes = layer_bit::kDefault;
  bool alternation = false;            // "互層" of the geological name
  bool auxiliary_alternation = false;  // "互層" of the auxiliary name
};

class LayerEditor {
 public:
  LayerEditor(const TextTable& layers, LayerStyle style);

  LayerStyle style() const { return style_; }
  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }
  LayerPanel& panel() { return panel_; }
  const LayerPanel& panel() const { return panel_; }
  // 0 when none. On opening and after an add the row after the last used
  // one: it takes the panel's edits, and add completes it.
  int current_row() const { return current_row_; }
  // Add is off while a listed row is current (overwrite changes it).
  bool AddEnabled() const { return current_row_ == 0 || fresh_row_; }
  // The depth field was left: 4006 when it holds text that is no depth
  // while a row takes the panel's edits (the field keeps the text).
  std::optional<Message> DepthLeft() const;

  // A row was clicked: it becomes current and fills the panel; "互層" is
  // ticked for a name that holds it.
  void LoadRow(int row);
  // Both "互層" unticked, bits 247, every field empty; no current row.
  void ClearPanel();
  // The panel as a list row (symbol and percentages empty in simple style).
  std::vector<std::string> PanelRow() const;

  // The buttons; messages say why nothing changed. The panel returns to its
  // defaults after a change.
  Messages Add();
  Messages Overwrite();
  bool Delete(int row);
  // A panel field changed: the current row follows silently.
  bool AutoUpdate();

  // "互層" ticked or unticked: ticking empties that name, its symbol and
  // its pattern number.
  void SetAlternation(NameTarget target, bool on);
  // A pick from a JACIC list into `target`: 4011 when refused. A name that
  // could not take the pick resets the attribute bits.
  Messages Pick(JacicPickList list, const SoilPickItem& item,
                NameTarget target);
  // A pick from the simple list: the name and its pattern number.
  void PickSimple(const SimpleSoilName& item, NameTarget target);

  // The separator may be chosen while the auxiliary name is not empty, or
  // after its "表示" box was clicked.
  bool SeparatorEnabled() const;
  void AuxiliaryShowClicked() { separator_forced_ = true; }
  // Leaving the auxiliary name: the separator follows the name again.
  void AuxiliaryNameLeft() { separator_forced_ = false; }

  // A list cell was edited: its row's underline marks follow the bits.
  void CellEdited(int row);

  // The import replaces the whole list with the file's layers.
  void ImportLayers(const BoreLogFile& file);

  // OK: a depth typed into a list cell that is no depth stops it (4006
  // naming the row); otherwise the rows are written into LayerTable in depth
  // order and the report of equal depths comes back.
  std::optional<DepthKeyedRows::BadDepth> CheckBeforeStore() const;
  Messages Store(TextTable& layers) const;

 private:
  void Fill(const TextTable& layers);
  void AfterChange();
  // The row after the last used one becomes current (none when full).
  void ChooseNextEmptyRow();
  SoilNameTarget TargetOf(NameTarget target) const;
  void SetTarget(NameTarget target, const SoilNameTarget& composed);

  LayerStyle style_;
  RowListModel list_;
  DepthKeyedRows rows_;
  LayerPanel panel_;
  int current_row_ = 0;
  bool fresh_row_ = false;  // current_row_ is the empty row for the next layer
  bool separator_forced_ = false;
  // The auxiliary name's symbol while it is composed; LayerTable keeps only
  // the geological name's symbol.
  std::string auxiliary_symbol_;
  AlternationPicks picks_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_LAYER_ENTRY_H_
