// What the items dialogs of the scatter plot and the histogram share on
// screen: the variable pick list at the left, the title and heading rows
// with their placements, the variable-name combos filled from the master,
// "書式読み込み" with its folder memory, and the copying of the form into
// the controls and back. Each dialog keeps its rules in its form.
#ifndef FARN6_GRAPH_SCATTER_UI_PLOT_ITEMS_DLG_H_
#define FARN6_GRAPH_SCATTER_UI_PLOT_ITEMS_DLG_H_

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "common/install/install_context.h"
#include "common/rowlist/row_list_model.h"
#include "common/ui/id_dialog.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/scatter/plot_items_form.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

class QCheckBox;
class QGroupBox;

namespace farn6 {

class RowListWidget;

// What the dialogs read besides the rows: the variable names, the
// installation folder (Dptn.mst, the folder memory) and the Enter mode.
struct PlotItemsContext {
  const VariableCatalogue& catalogue;
  const InstallContext& install;
  UiServices& services;
  EnterMode enter_mode = EnterMode::kNextControl;
};

// A title or heading row as it is laid out.
struct TextLineRow {
  const char* label;
  TextLineIds ids;
  bool combo = false;  // the variable-name master's lines
};

// The document kind whose layout "書式読み込み" reads.
struct LayoutSource {
  std::string_view folder_memory;  // FileVp.ndx, FileVg.ndx
  const char* filter;              // Qt filter
  const char* suffix;
  LayoutRowsResult (*read)(const std::filesystem::path&);
};

class PlotItemsDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr std::string_view kVariableNames = "Dptn.mst";

  ~PlotItemsDlg() override;

  RowListWidget* pick_list() const { return pick_list_; }

 protected:
  PlotItemsDlg(int resource_id, const char* caption,
               const PlotItemsContext& context, QWidget* parent);

  virtual PlotItemsForm& form() = 0;
  virtual std::map<int, bool> Enabling() const = 0;
  virtual void Pick(int number) = 0;
  virtual void LoadRows(const TextTable& rows) = 0;
  // A box left (the combos' cut, the histogram's classes).
  virtual void Leave(int id) = 0;

  // The list with its caption, as the left column.
  QWidget* PickColumn(const char* caption);
  // The rows of titles and headings under column heads.
  QGroupBox* TextLinesGroup(const char* title,
                            const std::vector<TextLineRow>& rows);
  // An editable combo with `choices` (UTF-8).
  QComboBox* LabelCombo(int id, const std::vector<const char*>& choices);
  // "書式読み込み".
  QWidget* ReadLayoutButton(int id, const LayoutSource& source);
  // Fills the variable-name combos from the master; 4014 when it is missing.
  void FillVariableNameCombos(std::initializer_list<int> ids);
  // Boxes whose leaving counts, and the variable boxes whose focus counts.
  void WatchLeaving(std::initializer_list<int> ids);

  // Form into controls, with the enabling; controls into the form.
  void Push();
  void Pull();
  // After the controls are built and filled: the clicks and edits that
  // change the form.
  void Connect();

  // Called when a watched box receives the focus, and after a check box or
  // radio button was clicked (the form already holds the click).
  virtual void Focused(int /*id*/) {}
  virtual void Clicked(int /*id*/) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

  // `extra` boxes shown besides the form's (copies).
  std::vector<int> extra_texts_;

 private:
  const PlotItemsContext context_;
  RowListModel pick_model_;
  RowListWidget* pick_list_ = nullptr;
  std::map<QObject*, int> watched_;
};

// A whole-number or short box of `chars` characters.
QLineEdit* ItemBox(int id, int chars = 5, bool read_only = false);
// A check box with resource id `id`.
QCheckBox* ItemCheck(const char* utf8, int id);
// "グラフ枠 mm": the frame's top and left margins, height and width,
// `per_line` boxes to a line.
QGroupBox* PlotFrameGroup(int top, int left, int height, int width,
                          int per_line = 4);

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_UI_PLOT_ITEMS_DLG_H_
