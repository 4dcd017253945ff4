/*
 * Dialog that enters test data one sample per column. A RowListWidget shows the TestDataEntry's
 * list model. Beside it, a narrow read-only list copied from the name column scrolls up and down
 * in step with it, and a TestDataPanel below holds the fields of the current sample. Each action
 * first copies the panel texts into the entry (ReadPanel), runs one TestDataEntry operation, then
 * shows the entry again. It uses ShowEntry, or AfterStep for operations that return an EntryStep
 * carrying messages, a focus and a sample to scroll to. Only Finish in accept writes the sheet;
 * cancel asks CancelNeedsQuestion whether the dialog counts as changed.
 */
#include "sheet/entry/ui/test_data_by_column_dlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/ui/entry_commands.h"

namespace farn6 {

namespace {

using namespace entry_item;

// 1-based column of the item names in the entry's list model; in Qt's 0-based widget columns it is
// kNameColumn - 1.
constexpr int kNameColumn = 1;
// QButtonGroup ids, and also the values TestDataEntry's entry_direction takes and returns.
constexpr int kRightwardDirection = 0, kDownwardDirection = 1;
constexpr int kDialogHeight = 690;

// The item names alone, one column, for the list that never scrolls
// sideways.
std::unique_ptr<RowListModel> NameModel(const RowListModel& list) {
  // A one-column model with the same row count; RowListModel rows and columns start at 1.
  auto model = std::make_unique<RowListModel>(
      list.row_count(), std::vector<RowListColumn>{list.column(kNameColumn)});
  for (int row = 1; row <= list.row_count(); ++row)
    model->SetCell(row, 1, list.Cell(row, kNameColumn));
  // The copied names are not an edit of their own.
  model->ClearModified();
  return model;
}

}  // namespace

// name_model_ is built from entry_.list() in the initializer list. This works only because entry_
// is declared before name_model_ and so is constructed first.
TestDataByColumnDlg::TestDataByColumnDlg(SheetData& sheet,
                                         TestDataDlgOptions options,
                                         UiServices& services,
                                         EnterMode enter_mode, QWidget* parent)
    : IdDialog(kResourceId, QString(), services, enter_mode, parent),
      sheet_(sheet),
      options_(std::move(options)),
      entry_(EntryLayout::kByColumn, sheet),
      name_model_(NameModel(entry_.list())) {
  list_ = WithId(new RowListWidget(entry_.list(), this), kList);
  list_->SetColumnEditable(kNameColumn, false);
  // Up, Down and Enter during cell editing go where MoveFrom says.
  list_->set_move_rule(
      [this](CellPos from, EditMove move) { return MoveFrom(from, move); });
  // The names stay while the samples scroll: the main list always has its
  // sideways bar, the name list ends as high above the same gap.
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A row is one item of every sample: a click marks the cell, so the
  // current sample's colour still shows along its column.
  list_->setSelectionBehavior(QAbstractItemView::SelectItems);

  names_ = WithId(new RowListWidget(*name_model_, this), kNameList);
  names_->set_editable(false);
  names_->setSelectionMode(QAbstractItemView::NoSelection);
  names_->setFocusPolicy(Qt::NoFocus);
  names_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  names_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Wide enough for the longest name of this sheet's test formats.
  names_->resizeColumnToContents(0);
  // The name column is at least as wide as the main list's own name column, so no name is cut
  // shorter than there.
  names_->setColumnWidth(
      0, std::max(names_->columnWidth(0), list_->columnWidth(kNameColumn - 1)));
  // Fixed to exactly the column plus both frame edges, since this list never scrolls sideways.
  names_->setFixedWidth(names_->horizontalHeader()->length() +
                        2 * names_->frameWidth());
  // Either list scrolled (bar, wheel, keys, an edit moving down) takes the
  // other along to the same top row.
  connect(list_->verticalScrollBar(), &QScrollBar::valueChanged,
          names_->verticalScrollBar(), &QScrollBar::setValue);
  // The two connections form a loop, but QScrollBar::setValue emits valueChanged only when the
  // value really changes, so the loop stops after one round.
  connect(names_->verticalScrollBar(), &QScrollBar::valueChanged,
          list_->verticalScrollBar(), &QScrollBar::setValue);

  panel_ = new TestDataPanel(entry_.item_names(), options_.classes,
                             entry_.multi_data(), this);

  // Entry direction and the editing buttons beside the list.
  auto* direction_box = new QGroupBox(QString::fromUtf8("入力方向"));
  auto* direction_row = new QHBoxLayout(direction_box);
  auto* rightward =
      WithId(new QRadioButton(QString::fromUtf8("→")), kRightward);
  auto* downward = WithId(new QRadioButton(QString::fromUtf8("↓")), kDownward);
  auto* directions = new QButtonGroup(this);
  directions->addButton(rightward, kRightwardDirection);
  directions->addButton(downward, kDownwardDirection);
  direction_row->addWidget(rightward);
  direction_row->addWidget(downward);
  (entry_.entry_direction() == kRightwardDirection ? rightward : downward)
      ->setChecked(true);
  // The direction goes into the entry at once and steers MoveFrom's Enter moves from then on.
  connect(directions, &QButtonGroup::idClicked, this,
          [this](int direction) { entry_.set_entry_direction(direction); });

  QPushButton* add = DialogButton("追加", kAdd);
  QPushButton* overwrite = DialogButton("上書き", kOverwrite);
  QPushButton* remove = DialogButton("列削除", kDelete);
  QPushButton* import = DialogButton("試料読み込み", kImport);
  import->setEnabled(static_cast<bool>(options_.read_samples));
  auto* side = new QVBoxLayout;
  side->addWidget(direction_box);
  side->addSpacing(8);
  for (QPushButton* button : {add, overwrite, remove}) side->addWidget(button);
  side->addSpacing(8);
  side->addWidget(import);
  side->addStretch(1);

  auto* name_column = new QVBoxLayout;
  name_column->setSpacing(0);
  name_column->addWidget(names_, 1);
  // The gap under the names matches list_'s always-on horizontal bar, so both lists' rows end
  // level.
  name_column->addSpacing(list_->horizontalScrollBar()->sizeHint().height());
  auto* lists = new QHBoxLayout;
  lists->setSpacing(0);
  lists->addLayout(name_column);
  lists->addWidget(list_, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(lists, 1);
  top->addLayout(side);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(panel_);
  layout->addLayout(MakeOkCancelRow());
  // A dozen items in view, yet short enough for a 768-line
  // screen with its task bar.
  resize(sizeHint().width(), kDialogHeight);

  connect(add, &QPushButton::clicked, this, &TestDataByColumnDlg::Add);
  connect(overwrite, &QPushButton::clicked, this,
          &TestDataByColumnDlg::Overwrite);
  connect(remove, &QPushButton::clicked, this, &TestDataByColumnDlg::Delete);
  connect(import, &QPushButton::clicked, this, &TestDataByColumnDlg::Import);
  connect(list_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) {
            // Qt's 0-based index becomes the 1-based CellPos the entry works with.
            CellClicked({index.row() + 1, index.column() + 1});
          });
  connect(list_, &RowListWidget::EditStarted, this,
          &TestDataByColumnDlg::EditStarted);
  connect(list_, &RowListWidget::EditEnded, this,
          &TestDataByColumnDlg::EditEnded);
  // A double-click below the rows keeps the typed panel texts in the entry, then clears the panel.
  connect(list_, &RowListWidget::DoubleClickedOutsideRows, this, [this] {
    ReadPanel();
    entry_.ClearPanel();
    ShowEntry();
  });
  connect(panel_, &TestDataPanel::FieldLeft, this,
          &TestDataByColumnDlg::FieldLeft);
  // The panel is read first so the data number lands on the current texts; nothing is redrawn
  // here.
  connect(panel_, &TestDataPanel::DataNumberChosen, this, [this](int n) {
    ReadPanel();
    entry_.SetDataNumber(n);
  });
  connect(panel_, &TestDataPanel::ClearDepthPressed, this, [this] {
    ReadPanel();
    entry_.ClearDepthAndNumber();
    ShowEntry();
  });
  connect(panel_, &TestDataPanel::ClearTestsPressed, this, [this] {
    ReadPanel();
    entry_.ClearTestItems();
    ShowEntry();
    // Clearing the test items also blanks the composition total they fed.
    panel_->SetCompositionTotal({});
  });
  connect(panel_, &TestDataPanel::CompositionPressed, this,
          &TestDataByColumnDlg::Composition);

  // First sync of the panel texts and the current sample's highlight.
  ShowEntry();
}

TestDataByColumnDlg::~TestDataByColumnDlg() {
  // The lists show models that go with the members, before QDialog would
  // delete its children.
  delete list_;
  delete names_;
}

// Qt calls showEvent on every show, so shown_once_ limits the first scroll to one time.
void TestDataByColumnDlg::showEvent(QShowEvent* event) {
  IdDialog::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  // Only a laid-out list knows which columns it shows.
  const int next =
      std::min(entry_.LastUsedSample() + 1, TestDataEntry::kSamples);
  // With scroll_to_last the view moves to the first sample after the last used one. When
  // LastUsedSample() already equals kSamples, min keeps the target at kSamples instead of one past
  // the end.
  ScrollToSample(options_.scroll_to_last ? next : 1);
}

std::optional<CellPos> TestDataByColumnDlg::MoveFrom(CellPos from,
                                                     EditMove move) const {
  // Both lookups give 0 for a cell outside any sample or item, such as the name column; such cells
  // get no move.
  const int sample = entry_.SampleOfCell(from);
  const int item = entry_.ItemOfCell(from);
  if (sample == 0 || item == 0) return std::nullopt;
  const auto same_item_next_sample = [&]() -> std::optional<CellPos> {
    // The last sample has no sample to its right.
    if (sample >= TestDataEntry::kSamples) return std::nullopt;
    return entry_.CellOf(sample + 1, item);
  };
  const auto down = [&]() -> std::optional<CellPos> {
    // Below the spare and the data number lies the next sample.
    if (item >= kSpare) return same_item_next_sample();
    return entry_.CellOf(sample, item + 1);
  };
  switch (move) {
    case EditMove::kUp:
      // Item 1 is the top item of a sample; Up stops there.
      if (item <= 1) return std::nullopt;
      return entry_.CellOf(sample, item - 1);
    case EditMove::kDown:
      return down();
    case EditMove::kNext:
      // Enter follows the chosen direction. Downward goes to the next item of the same sample (or
      // the next sample after the spare). Rightward goes to the same item of the next sample, for
      // example from sample 3 item 2 to sample 4 item 2.
      return entry_.entry_direction() == kDownwardDirection
                 ? down()
                 : same_item_next_sample();
  }
  // Reached only for an EditMove value outside the three cases.
  return std::nullopt;
}

void TestDataByColumnDlg::ReadPanel() { entry_.SetPanel(panel_->Texts()); }

void TestDataByColumnDlg::ShowEntry() {
  panel_->SetTexts(entry_.panel());
  const int current = entry_.current_sample();
  // Column of the current sample's first item, or 0 when no sample is current.
  list_->SetHighlightColumn(current > 0 ? entry_.CellOf(current, 1).column : 0,
                            kCurrentColor);
}

void TestDataByColumnDlg::ScrollToSample(int sample) {
  if (sample < 1 || sample > TestDataEntry::kSamples) return;
  // Sideways only: the top row stays.
  const int top = std::max(list_->rowAt(0), 0);
  // CellOf is 1-based; Qt model indexes are 0-based, hence the minus one.
  list_->scrollTo(
      list_->model()->index(top, entry_.CellOf(sample, 1).column - 1),
      QAbstractItemView::EnsureVisible);
}

void TestDataByColumnDlg::AfterStep(const EntryStep& step) {
  ShowMessages(services(), step.messages);
  // The list is redrawn only when the step changed stored data; the panel and highlight are
  // refreshed every time.
  if (step.done) list_->Refresh();
  ShowEntry();
  if (step.shown_sample > 0) ScrollToSample(step.shown_sample);
  if (step.focus == PanelFocus::kNone) return;
  // Clears the list selection before focus moves into the panel.
  list_->ClearSelection();
  panel_->FocusItem(step.focus == PanelFocus::kDepth ? kDepth : kFirstTest);
}

void TestDataByColumnDlg::Add() {
  ReadPanel();
  AfterStep(entry_.Add());
}

void TestDataByColumnDlg::Overwrite() {
  ReadPanel();
  AfterStep(entry_.Overwrite());
}

void TestDataByColumnDlg::Delete() {
  ReadPanel();
  const std::string question = Utf8ToCp932(
      MessageText(Message::Numbered(sht_string::kDeleteColumnQuestion)));
  EntryStep step;
  // This default covers No and Cancel: nothing is deleted, but focus still returns to the depth
  // field.
  step.focus = PanelFocus::kDepth;
  if (services().Message(question, Buttons::kYesNoCancel,
                         MessageIcon::kQuestion) == Answer::kYes)
    step = entry_.Delete();
  AfterStep(step);
}

void TestDataByColumnDlg::Import() {
  // Guards direct calls as well as the disabled button.
  if (!options_.read_samples) return;
  ReadPanel();
  const std::optional<std::vector<ImportedSample>> samples =
      options_.read_samples();
  // A reader that returns no value leaves the entry as it was, though the panel was already read.
  if (!samples) return;
  AfterStep(entry_.ImportSamples(*samples, AskThrough(services())));
}

void TestDataByColumnDlg::Composition() {
  ReadPanel();
  // Computed from the entry's copy of the panel, which ReadPanel has just brought up to date.
  const CompositionResult result =
      CompositionTotal(entry_.panel(), options_.silt_item);
  panel_->SetCompositionTotal(result.total);
  if (result.message) ShowMessages(services(), {*result.message});
}

void TestDataByColumnDlg::FieldLeft(int item) {
  // Typing in the panel changes no sample: 追加 and 上書き write it.
  if (!RecomputesComposition(item, options_.silt_item)) return;
  // Runs only for fields that feed the composition total.
  ReadPanel();
  panel_->SetCompositionTotal(
      CompositionTotal(entry_.panel(), options_.silt_item).total);
}

void TestDataByColumnDlg::CellClicked(CellPos cell) {
  const int sample = entry_.SampleOfCell(cell);
  // A click outside every sample column, such as on a name, changes nothing.
  if (sample == 0) return;
  entry_.ChooseSample(sample);
  ShowEntry();
}

void TestDataByColumnDlg::EditStarted(int row, int column) {
  // A key move into another sample makes it current.
  const int sample = entry_.SampleOfCell({row, column});
  // Acts only when the edit opens in another sample. The panel is read first, so its typed texts
  // reach the entry before MoveToSample switches samples.
  if (sample == 0 || sample == entry_.current_sample()) return;
  ReadPanel();
  entry_.MoveToSample(sample);
  ShowEntry();
}

void TestDataByColumnDlg::EditEnded(int row, int column) {
  const int sample = entry_.SampleOfCell({row, column});
  // An edit that ended in the current sample reloads the panel from that cell's item, so the panel
  // shows what was typed in the list.
  if (sample == 0 || sample != entry_.current_sample()) return;
  ReadPanel();
  entry_.LoadPanel(sample, entry_.ItemOfCell({row, column}));
  ShowEntry();
}

void TestDataByColumnDlg::accept() {
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  // Finish applies the entry to sheet_; on failure the dialog stays open.
  const EntryFinish finish = entry_.Finish(sheet_);
  if (!finish.ok) {
    ShowMessages(services(), finish.messages);
    // The refused sample comes up for mending.
    if (finish.refused_sample > 0) {
      entry_.ChooseSample(finish.refused_sample);
      ShowEntry();
      ScrollToSample(finish.refused_sample);
      // Puts the cell cursor on the refused sample's depth cell; CellPos is 1-based, the model
      // index 0-based.
      const CellPos depth = entry_.CellOf(finish.refused_sample, kDepth);
      list_->setCurrentIndex(
          list_->model()->index(depth.row - 1, depth.column - 1));
      list_->setFocus(Qt::OtherFocusReason);
    }
    return;
  }
  // Duplicates are only reported; the dialog still closes with OK.
  if (!finish.duplicates.empty()) ShowText(services(), finish.duplicates);
  IdDialog::accept();
}

void TestDataByColumnDlg::reject() {
  // Edits that left every sample empty need no question.
  if (entry_.CancelNeedsQuestion())
    MarkChanged();
  else
    ClearChanged();
  // Base reject runs after the changed flag is set, so it sees the flag chosen here.
  IdDialog::reject();
}

namespace {

void RunTestDataByColumn(EntryHost& host) {
  TestDataByColumnDlg dialog(
      host.document().data,
      TestDataOptionsOf(host.installation(), host.services()), host.services(),
      EntryEnterMode(host), host.window());
  // The options come from the installation and services for each run, so each run builds a new
  // dialog with fresh data.
  RunEntryDialog(host, dialog);
}

}  // namespace

void RegisterTestDataByColumnCommand(CommandTable& table, EntryHost& host) {
  // The handler keeps only host's address, so host must outlive every use of the table's handler.
  EntryHost* h = &host;
  table.SetHandler(sht_command::kTestDataByColumn,
                   [h] { RunTestDataByColumn(*h); });
}

}  // namespace farn6
