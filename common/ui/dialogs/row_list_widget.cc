#include "common/ui/dialogs/row_list_widget.h"

#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <map>

#include "common/qt/qt_text.h"

namespace farn6 {

namespace {
// Below this the edit box could not show a character.
constexpr int kNarrowestEdit = 5;
// The dialogs give widths in pixels of a font whose digits are this wide;
// a larger screen font widens every column alike.
constexpr double kDesignDigitWidth = 6.0;
}  // namespace

// Shows the model's cells as they are: nothing is copied, so a repaint
// reads the current texts and a refresh only tells the view what changed.
class RowListItemModel : public QAbstractTableModel {
 public:
  // The header texts are copied: a header may still measure itself while
  // a closing dialog destroys its members.
  explicit RowListItemModel(const RowListModel& model, QObject* parent)
      : QAbstractTableModel(parent), model_(model) {
    for (int c = 1; c <= model.column_count(); ++c)
      columns_[c] = model.column(c).header;
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : model_.row_count();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : model_.column_count();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const std::string& cell = model_.Cell(index.row() + 1, index.column() + 1);
    const auto shown = display_.find(index.column() + 1);
    if (role == Qt::DisplayRole) {
      if (shown != display_.end()) return FromCp932(shown->second(cell));
      return FromCp932(cell);
    }
    // A cell shown shorter tells its whole text on hovering.
    if (role == Qt::ToolTipRole && shown != display_.end() && !cell.empty())
      return FromCp932(cell);
    if (role == Qt::BackgroundRole && highlight_.isValid() &&
        index.column() + 1 == highlight_column_)
      return highlight_;
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override {
    if (role != Qt::DisplayRole) return {};
    const auto& texts = orientation == Qt::Horizontal ? columns_ : rows_;
    if (auto it = texts.find(section + 1); it != texts.end())
      return FromCp932(it->second);
    return {};
  }

  void CellsChanged(int first_row, int last_row) {
    if (model_.row_count() == 0 || model_.column_count() == 0) return;
    emit dataChanged(index(first_row - 1, 0),
                     index(last_row - 1, model_.column_count() - 1),
                     {Qt::DisplayRole});
  }
  void SetHeader(Qt::Orientation orientation, int section,
                 const std::string& text) {
    (orientation == Qt::Horizontal ? columns_ : rows_)[section] = text;
    emit headerDataChanged(orientation, section - 1, section - 1);
  }
  void SetDisplay(int column, RowListWidget::CellDisplay shown) {
    display_[column] = std::move(shown);
    CellsChanged(1, model_.row_count());
  }
  void SetHighlight(int column, QColor color) {
    highlight_column_ = column;
    highlight_ = column > 0 ? color : QColor();
    CellsChanged(1, model_.row_count());
  }

 private:
  const RowListModel& model_;
  std::map<int, std::string> columns_;  // CP932, by column from 1
  std::map<int, std::string> rows_;     // CP932, by row from 1
  std::map<int, RowListWidget::CellDisplay> display_;  // by column
  int highlight_column_ = 0;
  QColor highlight_;
};

RowListWidget::RowListWidget(RowListModel& model, QWidget* parent)
    : QTableView(parent),
      model_(model),
      items_(new RowListItemModel(model, this)),
      editor_(new QLineEdit(viewport())) {
  setModel(items_);
  setShowGrid(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Editing goes through our own edit box, so the key rules are ours.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  QHeaderView* rows = verticalHeader();
  rows->setVisible(false);
  // One fixed height for every row: no per-row measuring on long lists.
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(fontMetrics().height() + 6);
  QHeaderView* columns = horizontalHeader();
  columns->setHighlightSections(false);
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setStretchLastSection(false);
  // A width of 0 hides a column, as the dialogs ask.
  columns->setMinimumSectionSize(0);
  const double scale = std::max(
      1.0, fontMetrics().horizontalAdvance(QChar('0')) / kDesignDigitWidth);
  for (int c = 1; c <= model_.column_count(); ++c)
    setColumnWidth(c - 1,
                   static_cast<int>(model_.column(c).width * scale + 0.5));

  editor_->hide();
  editor_->setFrame(false);
  editor_->setTextMargins(3, 0, 3, 0);
  editor_->installEventFilter(this);

  // A scrolled list would leave the edit box over another cell.
  auto end_on_scroll = [this] {
    if (edit_active_) EndEdit();
  };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, end_on_scroll);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          end_on_scroll);
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) {
            current_.row = index.row() + 1;
            emit RowClicked(index.row() + 1);
          });
}

RowListWidget::~RowListWidget() {
  // The edit box outlives this part of the widget; its last focus change
  // must not write into a model that may be gone.
  editor_->removeEventFilter(this);
  edit_active_ = false;
}

void RowListWidget::SetColumnEditable(int column, bool editable) {
  if (column < 1 || column > model_.column_count()) return;
  fixed_columns_.resize(static_cast<size_t>(model_.column_count()) + 1);
  fixed_columns_[static_cast<size_t>(column)] = !editable;
}

bool RowListWidget::StartEdit(CellPos cell) {
  if (!editable_ || !model_.Contains(cell)) return false;
  if (static_cast<size_t>(cell.column) < fixed_columns_.size() &&
      fixed_columns_[static_cast<size_t>(cell.column)]) {
    SelectRow(cell.row);
    return false;
  }
  if (edit_active_) EndEdit();
  const QModelIndex index = items_->index(cell.row - 1, cell.column - 1);
  scrollTo(index);
  setCurrentIndex(index);
  const QRect rect = visualRect(index).intersected(viewport()->rect());
  if (rect.width() < kNarrowestEdit || rect.height() <= 0) {
    SelectRow(cell.row);
    return false;
  }
  current_ = cell;
  editor_->setGeometry(rect);
  editor_->setText(FromCp932(model_.Cell(cell.row, cell.column)));
  editor_->end(false);
  edit_active_ = true;
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
  model_.MarkModified();
  emit EditStarted(cell.row, cell.column);
  return true;
}

void RowListWidget::EndEdit() {
  if (!edit_active_) return;
  edit_active_ = false;
  const std::string text = ToCp932(editor_->text());
  // The list takes the focus before the box hides, so the focus does not
  // wander to the next control of the dialog.
  if (editor_->hasFocus()) setFocus(Qt::OtherFocusReason);
  editor_->hide();
  editor_->clear();
  if (!model_.Contains(current_)) return;
  model_.SetCell(current_.row, current_.column, text);
  RefreshRow(current_.row);
  emit EditEnded(current_.row, current_.column);
}

void RowListWidget::Move(EditMove move) {
  const CellPos from = current_;
  EndEdit();
  std::optional<CellPos> next;
  if (move_rule_) {
    next = move_rule_(from, move);
  } else if (move == EditMove::kUp) {
    next = model_.Up(from);
  } else if (move == EditMove::kDown) {
    next = model_.Down(from);
  } else {
    next = model_.Next(from);
  }
  if (next) StartEdit(*next);
}

bool RowListWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_ || !edit_active_)
    return QTableView::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
        Move(EditMove::kUp);
        return true;
      case Qt::Key_Down:
        Move(EditMove::kDown);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Move(EditMove::kNext);
        return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Escape:
        EndEdit();
        return true;
      default:
        break;
    }
  } else if (event->type() == QEvent::ShortcutOverride) {
    // Keep Escape and Enter from reaching the dialog's shortcuts.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return ||
        key == Qt::Key_Enter) {
      event->accept();
      return true;
    }
  } else if (event->type() == QEvent::FocusOut) {
    // A pop-up (the edit box's own menu) or another window leaves the edit
    // open; so does a dialog closing, whose model may already be gone.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
      EndEdit();
  }
  return QTableView::eventFilter(watched, event);
}

void RowListWidget::mousePressEvent(QMouseEvent* event) {
  if (edit_active_) EndEdit();
  const QModelIndex index = indexAt(event->position().toPoint());
  QTableView::mousePressEvent(event);
  // A click below the rows keeps the current row selected.
  if (!index.isValid() && current_.row > 0) SelectRow(current_.row);
}

void RowListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) {
    emit DoubleClickedOutsideRows();
    return;
  }
  StartEdit({index.row() + 1, index.column() + 1});
}

void RowListWidget::keyPressEvent(QKeyEvent* event) {
  // F2 edits the current cell, as in other desktop lists.
  if (event->key() == Qt::Key_F2 && currentIndex().isValid()) {
    StartEdit({currentIndex().row() + 1, currentIndex().column() + 1});
    return;
  }
  // Enter is the dialog's: it follows the key-behaviour setting.
  QTableView::keyPressEvent(event);
}

int RowListWidget::SelectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return 0;
  int first = rows.front().row();
  for (const QModelIndex& index : rows) first = std::min(first, index.row());
  return first + 1;
}

void RowListWidget::SelectRow(int row) {
  if (row < 1 || row > model_.row_count()) return;
  const int column = std::max(currentIndex().column(), 0);
  selectionModel()->setCurrentIndex(
      items_->index(row - 1, column),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RowListWidget::ClearSelection() { selectionModel()->clearSelection(); }

void RowListWidget::ScrollToRow(int row) {
  if (row < 1 || row > model_.row_count()) return;
  scrollTo(items_->index(row - 1, 0), QAbstractItemView::PositionAtCenter);
}

void RowListWidget::Refresh() { items_->CellsChanged(1, model_.row_count()); }

void RowListWidget::RefreshRow(int row) {
  if (row < 1 || row > model_.row_count()) return;
  items_->CellsChanged(row, row);
}

void RowListWidget::SetColumnHeader(int column, const std::string& text) {
  if (column < 1 || column > model_.column_count()) return;
  items_->SetHeader(Qt::Horizontal, column, text);
}

void RowListWidget::SetRowHeader(int row, const std::string& text) {
  if (row < 1 || row > model_.row_count()) return;
  items_->SetHeader(Qt::Vertical, row, text);
  verticalHeader()->setVisible(true);
}

void RowListWidget::SetColumnDisplay(int column, CellDisplay shown) {
  items_->SetDisplay(column, std::move(shown));
}

void RowListWidget::SetHighlightColumn(int column, QColor color) {
  items_->SetHighlight(column, color);
}

void RowListWidget::FitWidthToColumns() {
  setFixedWidth(horizontalHeader()->length() + 2 * frameWidth() +
                verticalScrollBar()->sizeHint().width());
}

}  // namespace farn6
