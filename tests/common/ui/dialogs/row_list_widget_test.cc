/*
 * Drives a RowListWidget placed in an IdDialog over a three-by-three RowListModel, with 1-based
 * rows and columns. An edit writes its text into the model when it ends, by key or by losing
 * focus. The next cell comes from each column's traversal or from a move rule set by the caller.
 * The model and the view are checked through the widget's signals, its selection and the view
 * model, which shows only what Refresh last copied from the RowListModel.
 */
#include "common/ui/dialogs/row_list_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "common/ui/id_dialog.h"
#include "common/ui/scripted_ui_services.h"

namespace farn6 {
namespace {

// Three rows of three columns; the middle column is skipped by Enter.
RowListModel SmallModel() {
  // Row count 3, then one spec per column; the middle column's kSkip makes Enter jump over it.
  return RowListModel(3, {{"A", 60, 0, Traversal::kEditable},
                          {"B", 60, 0, Traversal::kSkip},
                          {"C", 60, 0, Traversal::kFreeText}});
}

// The arguments of every emission of a signal of the list.
struct Emitted {
  // Works for any signal whose arguments convert to int, and records one vector of arguments per
  // emission.
  template <class... Args>
  Emitted(RowListWidget* list, void (RowListWidget::*signal)(Args...)) {
    QObject::connect(list, signal, [this](Args... args) {
      calls.push_back({static_cast<int>(args)...});
    });
  }
  std::vector<std::vector<int>> calls;
};

// The list in a dialog with an entry field after it, shown and active so
// that focus changes happen as on a desktop.
struct ShownList {
  // Defaults to kNextControl, so Enter outside an edit moves focus instead of closing the dialog.
  explicit ShownList(EnterMode mode = EnterMode::kNextControl)
      : model(SmallModel()), dialog(100, "list", services, mode) {
    auto* layout = new QVBoxLayout(&dialog);
    list = IdDialog::WithId(new RowListWidget(model, &dialog), 1000);
    field = IdDialog::WithId(new QLineEdit(&dialog), 1001);
    layout->addWidget(list);
    layout->addWidget(field);
    layout->addLayout(dialog.MakeOkCancelRow());
    dialog.resize(260, 300);
    dialog.show();
    // Without an active window, setFocus and focus-out do not happen, and the focus-driven tests
    // would see no events.
    QApplication::setActiveWindow(&dialog);
    list->setFocus();
  }
  // Takes 1-based row and column like the model, while the view's index is 0-based: (2, 3) is view
  // index (1, 2).
  QPoint CellCentre(int row, int column) const {
    return list->visualRect(list->model()->index(row - 1, column - 1)).center();
  }
  ScriptedUiServices services;
  RowListModel model;
  IdDialog dialog;
  RowListWidget* list;
  QLineEdit* field;
};

// Enter from (1,1) jumps over skipped column 2 to (1,3); from (1,3) it wraps to (2,1); from (3,3)
// it stops. Up and Down move one row within 1..3, while Escape and Tab only end the edit.
TEST(RowListWidgetTest, KeysEndTheEditAndMoveByTheTraversal) {
  struct Case {
    const char* name;
    CellPos start;
    Qt::Key key;
    std::optional<CellPos> next;  // nothing: editing stops
  };
  const Case cases[] = {
      {"enter skips the skipped column", {1, 1}, Qt::Key_Return, CellPos{1, 3}},
      {"enter wraps to the next row", {1, 3}, Qt::Key_Enter, CellPos{2, 1}},
      {"enter stops after the last row", {3, 3}, Qt::Key_Return, std::nullopt},
      {"down moves one row", {2, 1}, Qt::Key_Down, CellPos{3, 1}},
      {"down stops at the last row", {3, 1}, Qt::Key_Down, std::nullopt},
      {"up moves one row", {2, 3}, Qt::Key_Up, CellPos{1, 3}},
      {"up stops at row 1", {1, 3}, Qt::Key_Up, std::nullopt},
      {"escape only ends", {2, 1}, Qt::Key_Escape, std::nullopt},
      {"tab only ends", {2, 3}, Qt::Key_Tab, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownList s;
    // The prefilled cell is marked unmodified, so the check below shows that StartEdit itself
    // marks the model modified.
    s.model.SetCell(c.start.row, c.start.column, "x");
    s.model.ClearModified();
    Emitted ended(s.list, &RowListWidget::EditEnded);
    ASSERT_TRUE(s.list->StartEdit(c.start));
    EXPECT_TRUE(s.model.modified());
    // Typing after the prefilled "x" yields "xy1" only if the caret starts at the end of the old
    // text.
    QTest::keyClicks(s.list->editor(), "y1");
    QTest::keyClick(s.list->editor(), c.key);

    // The caret started at the end of the old text.
    EXPECT_EQ(s.model.Cell(c.start.row, c.start.column), "xy1");
    // EditEnded fires once, with the cell the edit started in, whatever the next cell is.
    EXPECT_EQ(ended.calls,
              (std::vector<std::vector<int>>{{c.start.row, c.start.column}}));
    EXPECT_EQ(s.list->EditActive(), c.next.has_value());
    // When editing stops, the current cell stays at the start cell.
    EXPECT_EQ(s.list->current_cell(), c.next.value_or(c.start));
    EXPECT_EQ(s.list->editor()->isVisible(), c.next.has_value());
    // Neither Escape nor Enter reached the dialog.
    EXPECT_TRUE(s.dialog.isVisible());
    // After the edit stops, focus goes back to the list itself rather than to the next control.
    if (!c.next) {
      EXPECT_TRUE(s.list->hasFocus());
    }
  }
}

TEST(RowListWidgetTest, LosingTheFocusWritesTheText) {
  ShownList s;
  ASSERT_TRUE(s.list->StartEdit({2, 3}));
  QTest::keyClicks(s.list->editor(), "GL-1.5");
  // Moving focus to the field ends the edit and commits it without any key.
  s.field->setFocus();
  EXPECT_FALSE(s.list->EditActive());
  EXPECT_EQ(s.model.Cell(2, 3), "GL-1.5");
  // Row 2 now holds text, so it is the last used row.
  EXPECT_EQ(s.model.LastUsedRow(), 2);
  // The view shows what the model holds.
  EXPECT_EQ(s.list->model()->index(1, 2).data().toString(), "GL-1.5");
}

TEST(RowListWidgetTest, MouseSelectsEditsAndClearsByClicks) {
  ShownList s;
  s.model.SetCell(2, 1, "ab");
  s.list->Refresh();
  Emitted clicked(s.list, &RowListWidget::RowClicked);
  Emitted outside(s.list, &RowListWidget::DoubleClickedOutsideRows);
  Emitted started(s.list, &RowListWidget::EditStarted);

  // A single click selects row 2 and emits RowClicked with 2, but does not start an edit.
  QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, s.CellCentre(2, 3));
  EXPECT_EQ(clicked.calls, (std::vector<std::vector<int>>{{2}}));
  EXPECT_EQ(s.list->SelectedRow(), 2);
  EXPECT_FALSE(s.list->EditActive());

  QTest::mouseDClick(s.list->viewport(), Qt::LeftButton, {},
                     s.CellCentre(2, 1));
  ASSERT_TRUE(s.list->EditActive());
  EXPECT_EQ(s.list->editor()->text(), "ab");
  // The caret starts after the two characters of "ab".
  EXPECT_EQ(s.list->editor()->cursorPosition(), 2);
  EXPECT_EQ(started.calls, (std::vector<std::vector<int>>{{2, 1}}));

  // A press elsewhere in the list ends the edit; a double click below the
  // rows asks the dialog to clear its panel.
  const QPoint below(20, s.list->viewport()->height() - 5);
  QTest::mouseDClick(s.list->viewport(), Qt::LeftButton, {}, below);
  EXPECT_FALSE(s.list->EditActive());
  EXPECT_EQ(outside.calls.size(), 1u);
  // The double click below the rows leaves row 2 selected.
  EXPECT_EQ(s.list->SelectedRow(), 2);
}

TEST(RowListWidgetTest, ANarrowOrOutsideCellSelectsInsteadOfEditing) {
  ShownList s;
  // A 3-pixel column is too narrow to edit, so StartEdit fails but still selects the row.
  s.list->setColumnWidth(0, 3);
  EXPECT_FALSE(s.list->StartEdit({3, 1}));
  EXPECT_FALSE(s.list->EditActive());
  EXPECT_EQ(s.list->SelectedRow(), 3);
  s.list->SetColumnEditable(2, false);
  EXPECT_FALSE(s.list->StartEdit({1, 2}));
  EXPECT_EQ(s.list->SelectedRow(), 1);
  // Row 4 is past the three rows and column 0 is below 1; neither selects or edits.
  EXPECT_FALSE(s.list->StartEdit({4, 3}));
  EXPECT_FALSE(s.list->StartEdit({1, 0}));
  s.list->set_editable(false);
  EXPECT_FALSE(s.list->StartEdit({1, 3}));
  // No edit started, so nothing marked the model modified.
  EXPECT_FALSE(s.model.modified());
}

TEST(RowListWidgetTest, AMoveRuleReplacesTheKeys) {
  ShownList s;
  // Sideways between samples, as a transposed list moves.
  s.list->set_move_rule([](CellPos from, EditMove move) {
    if (move != EditMove::kDown || from.column == 3)
      return std::optional<CellPos>();
    return std::optional<CellPos>(CellPos{from.row, from.column + 1});
  });
  ASSERT_TRUE(s.list->StartEdit({1, 1}));
  QTest::keyClick(s.list->editor(), Qt::Key_Down);
  EXPECT_EQ(s.list->current_cell(), (CellPos{1, 2}));
  // From (1,2) the rule returns nothing for Enter, so the edit ends instead of following the
  // column traversal.
  QTest::keyClick(s.list->editor(), Qt::Key_Return);
  EXPECT_FALSE(s.list->EditActive());
}

TEST(RowListWidgetTest, EnterOutsideEditingFollowsTheDialogsMode) {
  {
    // Each block builds its own dialog so that the three modes do not share focus or results.
    ShownList s(EnterMode::kNextControl);
    QTest::keyClick(s.list, Qt::Key_Return);
    EXPECT_TRUE(s.field->hasFocus());
    EXPECT_TRUE(s.dialog.isVisible());
  }
  {
    ShownList s(EnterMode::kSwallow);
    QTest::keyClick(s.list, Qt::Key_Return);
    EXPECT_TRUE(s.list->hasFocus());
    EXPECT_TRUE(s.dialog.isVisible());
  }
  {
    ShownList s(EnterMode::kStandard);
    QTest::keyClick(s.list, Qt::Key_Return);
    // In standard mode, Enter on the list accepts the dialog.
    EXPECT_EQ(s.dialog.result(), QDialog::Accepted);
  }
}

TEST(RowListWidgetTest, TheViewFollowsTheModelAfterDeleteAndRefresh) {
  ShownList s;
  // Column 1 holds "1", "2" and "3" before the delete.
  for (int r = 1; r <= 3; ++r) s.model.SetCell(r, 1, std::to_string(r));
  s.list->Refresh();
  s.list->SelectRow(2);
  // Deleting row 2 moves "3" up to row 2 and leaves row 3 empty, so the last used row becomes 2.
  ASSERT_TRUE(s.model.DeleteRow(s.list->SelectedRow()));
  s.list->Refresh();
  const QAbstractItemModel* view = s.list->model();
  // The view keeps three rows; only Refresh copies the model's new contents into it.
  ASSERT_EQ(view->rowCount(), 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(view->index(r - 1, c - 1).data().toString().toStdString(),
                s.model.Cell(r, c))
          << r << "," << c;
  EXPECT_EQ(s.model.Cell(2, 1), "3");
  EXPECT_EQ(s.model.LastUsedRow(), 2);
}

TEST(RowListWidgetTest, HeadersAndHighlightShowThroughTheView) {
  ShownList s;
  const QAbstractItemModel* view = s.list->model();
  EXPECT_EQ(view->headerData(0, Qt::Horizontal).toString(), "A");
  // The header text is given in CP932 bytes and shows as Unicode text.
  s.list->SetColumnHeader(2, "\x8e\x8e\x97\xbf");  // 試料 in CP932
  EXPECT_EQ(view->headerData(1, Qt::Horizontal).toString(),
            QString::fromUtf8("試料"));
  s.list->SetRowHeader(3, "No3");
  EXPECT_EQ(view->headerData(2, Qt::Vertical).toString(), "No3");
  // Only column 3 (view column 2) gets the background; other columns return no colour at all.
  s.list->SetHighlightColumn(3, QColor(144, 192, 255));
  EXPECT_EQ(view->index(0, 2).data(Qt::BackgroundRole).value<QColor>(),
            QColor(144, 192, 255));
  EXPECT_FALSE(view->index(0, 1).data(Qt::BackgroundRole).isValid());
  // Widths grow with a screen font larger than the dialogs were laid out
  // for, never shrink.
  EXPECT_GE(s.list->columnWidth(0), 60);
}

}  // namespace
}  // namespace farn6
