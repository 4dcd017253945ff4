// The list of every entry and register dialog: a report-style grid over a
// RowListModel with grid lines and full-row selection, and in-place cell
// editing with an edit box laid over the cell. The model stays the one
// owner of the texts; the widget only shows them and writes edits back.
#ifndef FARN6_COMMON_UI_DIALOGS_ROW_LIST_WIDGET_H_
#define FARN6_COMMON_UI_DIALOGS_ROW_LIST_WIDGET_H_

#include <QColor>
#include <QTableView>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/rowlist/row_list_model.h"

class QLineEdit;

namespace farn6 {

class RowListItemModel;

// The keys that move the edit box to another cell.
enum class EditMove { kUp, kDown, kNext };

class RowListWidget : public QTableView {
  Q_OBJECT

 public:
  // Where a key moves the edit from `from`; nothing stops editing.
  using MoveRule =
      std::function<std::optional<CellPos>(CellPos from, EditMove)>;

  // `model` must stay while the widget is shown; a dialog that holds the
  // model as a member deletes the widget in its destructor.
  explicit RowListWidget(RowListModel& model, QWidget* parent = nullptr);
  ~RowListWidget() override;

  RowListModel& row_model() { return model_; }

  // A read-only list selects rows but never opens the edit box.
  void set_editable(bool editable) { editable_ = editable; }
  bool editable() const { return editable_; }
  // A column whose cells never open the edit box (a label column).
  void SetColumnEditable(int column, bool editable);
  // Replaces the model's Up/Down/Enter moves (a transposed list moves
  // sideways between samples).
  void set_move_rule(MoveRule rule) { move_rule_ = std::move(rule); }

  // Cell editing. StartEdit scrolls the cell into view, lays the edit box
  // over it with the caret at the end and marks the model modified; false
  // when the cell is outside the grid or too narrow (its row is selected).
  bool StartEdit(CellPos cell);
  // Writes the edit box's text into its cell and emits EditEnded; nothing
  // when no edit is active.
  void EndEdit();
  bool EditActive() const { return edit_active_; }
  // The cell that is or was last edited; row 0 before any.
  CellPos current_cell() const { return current_; }
  QLineEdit* editor() const { return editor_; }

  // Rows numbered from 1; 0 means none.
  int SelectedRow() const;
  void SelectRow(int row);
  void ClearSelection();
  void ScrollToRow(int row);

  // The model changed behind the widget: every cell, or one row.
  void Refresh();
  void RefreshRow(int row);
  // Header texts (CP932) other than the model's column headers; row headers
  // show a header column at the left once one is set.
  void SetColumnHeader(int column, const std::string& text);
  void SetRowHeader(int row, const std::string& text);
  // Makes the list exactly as wide as its columns and its scroll bar, so
  // that no column hides.
  void FitWidthToColumns();
  // How the cells of a column are shown (CP932 in, CP932 out), e.g. a
  // number rounded; the model keeps the cell as it is.
  using CellDisplay = std::function<std::string(const std::string&)>;
  void SetColumnDisplay(int column, CellDisplay shown);
  // One column drawn on a background colour (0 for none).
  void SetHighlightColumn(int column, QColor color);

 signals:
  // An edit ended and its text is in the model.
  void EditEnded(int row, int column);
  // The edit box opened over a cell (by double click or a key move).
  void EditStarted(int row, int column);
  // A single click on a row: it is selected and current.
  void RowClicked(int row);
  // A double click below the rows.
  void DoubleClickedOutsideRows();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Move(EditMove move);

  RowListModel& model_;
  RowListItemModel* items_;
  QLineEdit* editor_;
  MoveRule move_rule_;
  bool editable_ = true;
  std::vector<bool> fixed_columns_;  // by column from 1
  bool edit_active_ = false;
  CellPos current_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_DIALOGS_ROW_LIST_WIDGET_H_
