/*
 * Dialog that enters test data one sample per row, in depth order. It holds a RowListWidget over
 * the TestDataEntry's list, a row of editing buttons and the shared TestDataPanel. Like the column
 * dialog, it copies the panel into the entry before each operation and shows the entry again
 * after. Here, though, leaving a panel field or choosing a data number can update the current
 * sample at once, marking the dialog changed. SetAddEnabled mostly ties the 追加 button to there
 * being no current sample; clearing the depth and a Down key in the list enable it outright. Only
 * Finish in accept writes the sheet.
 */
#include "sheet/entry/ui/test_data_by_depth_dlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/ui/entry_commands.h"
#include "sheet/entry/ui/test_data_panel.h"

namespace farn6 {

namespace {

using namespace entry_item;

constexpr int kListMinimumHeight = 220;

QPushButton* Button(const char* text, int id) {
  auto* button = IdDialog::WithId(new QPushButton(QString::fromUtf8(text)), id);
  // Without auto-default a button cannot become the dialog's default button and take the Return
  // key typed in the panel.
  button->setAutoDefault(false);
  return button;
}

// Every focus other than kFirstTest maps to the depth field; callers skip kNone before calling.
int FocusItem(PanelFocus focus) {
  return focus == PanelFocus::kFirstTest ? kFirstTest : kDepth;
}

}  // namespace

TestDataByDepthDlg::TestDataByDepthDlg(SheetData& sheet,
                                       TestDataDlgOptions options,
                                       UiServices& services,
                                       EnterMode enter_mode, QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("試験データ　深度順"), services,
               enter_mode, parent),
      sheet_(sheet),
      options_(std::move(options)),
      entry_(EntryLayout::kByDepth, sheet) {
  list_ = WithId(new RowListWidget(entry_.list(), this), kList);
  list_->setMinimumHeight(kListMinimumHeight);
  panel_ = new TestDataPanel(entry_.item_names(), options_.classes,
                             entry_.multi_data(), this);

  auto* add = Button("↑ 追加", kAdd);
  auto* overwrite = Button("↑上書き", kOverwrite);
  auto* remove = Button("行削除", kDelete);
  auto* import = Button("試料読み込み", kImport);
  import->setEnabled(static_cast<bool>(options_.read_samples));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(overwrite);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  buttons->addWidget(import);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  layout->addWidget(panel_);
  layout->addLayout(MakeOkCancelRow());

  connect(add, &QPushButton::clicked, this, [this] { Add(); });
  connect(overwrite, &QPushButton::clicked, this, [this] { Overwrite(); });
  connect(remove, &QPushButton::clicked, this, [this] { Delete(); });
  connect(import, &QPushButton::clicked, this, [this] { Import(); });
  connect(panel_, &TestDataPanel::FieldLeft, this,
          [this](int item) { FieldLeft(item); });
  connect(panel_, &TestDataPanel::DataNumberChosen, this,
          [this](int n) { DataNumberChosen(n); });
  connect(panel_, &TestDataPanel::ClearDepthPressed, this, [this] {
    ReadPanel();
    entry_.ClearDepthAndNumber();
    ShowEntry();
    SetAddEnabled(true);
  });
  connect(panel_, &TestDataPanel::ClearTestsPressed, this, [this] {
    ReadPanel();
    entry_.ClearTestItems();
    ShowEntry();
    panel_->SetCompositionTotal({});
  });
  connect(panel_, &TestDataPanel::CompositionPressed, this,
          [this] { Composition(); });
  connect(list_, &RowListWidget::RowClicked, this,
          [this](int row) { RowClicked(row); });
  connect(list_, &RowListWidget::EditEnded, this,
          [this](int row, int column) { EditEnded(row, column); });
  connect(list_, &RowListWidget::DoubleClickedOutsideRows, this, [this] {
    entry_.ClearPanel();
    ShowEntry();
  });
  list_->installEventFilter(this);

  ShowEntry();
  // With scroll_to_last the first unused row becomes current and selected. Example: if
  // LastUsedSample() is kSamples, next is kSamples + 1, nothing is selected, and the scroll is
  // clamped to row kSamples.
  if (options_.scroll_to_last) {
    const int next = entry_.LastUsedSample() + 1;
    if (next <= TestDataEntry::kSamples) {
      entry_.SetCurrentSample(next);
      list_->SelectRow(next);
    }
    list_->ScrollToRow(std::min(next, TestDataEntry::kSamples));
  }
  // 追加 starts enabled only if no sample became current above.
  SetAddEnabled(entry_.current_sample() == 0);
  resize(1320, 700);
}

TestDataByDepthDlg::~TestDataByDepthDlg() {
  // The list shows the entry's model, which goes with the members before
  // QDialog would delete its children.
  delete list_;
}

// The base filter still gets the event, so the key moves the selection as usual.
bool TestDataByDepthDlg::eventFilter(QObject* watched, QEvent* event) {
  // Down in the list outside editing starts a fresh sample.
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
      !list_->EditActive()) {
    entry_.ResetPanel();
    ShowEntry();
    SetAddEnabled(true);
  }
  return IdDialog::eventFilter(watched, event);
}

void TestDataByDepthDlg::ReadPanel() { entry_.SetPanel(panel_->Texts()); }

void TestDataByDepthDlg::ShowEntry() {
  panel_->SetTexts(entry_.panel());
  // The whole list is redrawn on every ShowEntry, unlike the column dialog, which redraws only
  // after a done step.
  list_->Refresh();
}

void TestDataByDepthDlg::SetAddEnabled(bool enabled) {
  Control(kAdd)->setEnabled(enabled);
}

void TestDataByDepthDlg::AfterStep(const EntryStep& step, bool list_focus) {
  ShowMessages(services(), step.messages);
  ShowEntry();
  // Only a step that changed data marks the dialog changed and scrolls to the affected row.
  if (step.done) {
    MarkChanged();
    if (step.shown_sample > 0) list_->ScrollToRow(step.shown_sample);
  }
  if (list_focus) list_->setFocus();
  // With no current sample, no row stays selected that could look current.
  if (entry_.current_sample() == 0) list_->ClearSelection();
  SetAddEnabled(entry_.current_sample() == 0);
  if (step.focus != PanelFocus::kNone) panel_->FocusItem(FocusItem(step.focus));
}

void TestDataByDepthDlg::Add() {
  ReadPanel();
  // Add leaves focus where it was; Overwrite below passes true so the list takes the focus.
  AfterStep(entry_.Add(), false);
}

void TestDataByDepthDlg::Overwrite() {
  ReadPanel();
  AfterStep(entry_.Overwrite(), true);
}

void TestDataByDepthDlg::Delete() {
  ReadPanel();
  // The selected row, however it was reached (click or arrow keys).
  if (const int row = list_->SelectedRow(); row > 0)
    entry_.SetCurrentSample(row);
  AfterStep(entry_.Delete(), false);
}

void TestDataByDepthDlg::Import() {
  // Guards direct calls as well as the disabled button.
  if (!options_.read_samples) return;
  const std::optional<std::vector<ImportedSample>> samples =
      options_.read_samples();
  if (!samples) return;
  // Here the panel is read only after the reader returned samples.
  ReadPanel();
  const EntryStep step = entry_.ImportSamples(*samples, AskThrough(services()));
  AfterStep(step, false);
}

// Works on the panel texts directly, without copying them into the entry first.
void TestDataByDepthDlg::Composition() {
  const CompositionResult result =
      CompositionTotal(panel_->Texts(), options_.silt_item);
  if (result.message)
    ShowMessage(services(), *result.message, MessageIcon::kInformation);
  panel_->SetCompositionTotal(result.total);
}

void TestDataByDepthDlg::RowClicked(int row) {
  // A row number is the sample number in this layout.
  entry_.ChooseSample(row);
  ShowEntry();
  SetAddEnabled(entry_.current_sample() == 0);
}

void TestDataByDepthDlg::EditEnded(int row, int column) {
  // Any finished cell edit marks the dialog changed; the edited row becomes current and its item
  // is loaded into the panel.
  MarkChanged();
  ReadPanel();
  entry_.SetCurrentSample(row);
  entry_.LoadPanel(row, column);
  // A row typed from scratch counts as the first datum at its depth.
  if (entry_.Item(row, kDataNumber).empty()) entry_.SetDataNumber(1);
  ShowEntry();
}

void TestDataByDepthDlg::FieldLeft(int item) {
  ReadPanel();
  // Only when the panel edit changed the current sample is the dialog marked and that one row
  // redrawn.
  if (entry_.UpdateCurrentSample()) {
    MarkChanged();
    list_->RefreshRow(entry_.current_sample());
  }
  // Leaving the depth field can make or end a current sample, so the 追加 state is checked again.
  if (item == kDepth) SetAddEnabled(entry_.current_sample() == 0);
  if (RecomputesComposition(item, options_.silt_item)) {
    const CompositionResult result =
        CompositionTotal(entry_.panel(), options_.silt_item);
    panel_->SetCompositionTotal(result.total);
  }
}

void TestDataByDepthDlg::DataNumberChosen(int n) {
  ReadPanel();
  entry_.SetDataNumber(n);
  // A data number chosen with no current sample stays in the panel only.
  if (entry_.current_sample() > 0 && entry_.UpdateCurrentSample()) {
    MarkChanged();
  }
  ShowEntry();
}

void TestDataByDepthDlg::accept() {
  // OK while a cell is edited only ends the edit.
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  const EntryFinish finish = entry_.Finish(sheet_);
  if (!finish.ok) {
    ShowMessages(services(), finish.messages);
    // The refused row is scrolled into view, selected, and made current with its data in the
    // panel, through the same path as a click.
    if (finish.refused_sample > 0) {
      list_->ScrollToRow(finish.refused_sample);
      list_->SelectRow(finish.refused_sample);
      RowClicked(finish.refused_sample);
    }
    return;
  }
  if (!finish.duplicates.empty()) ShowText(services(), finish.duplicates);
  QDialog::accept();
}

void TestDataByDepthDlg::reject() {
  // Any open cell edit is ended before deciding whether cancel needs the question.
  if (list_->EditActive()) list_->EndEdit();
  // Edits that left every row empty throw nothing away.
  if (entry_.CancelNeedsQuestion())
    MarkChanged();
  else
    ClearChanged();
  IdDialog::reject();
}

void RegisterTestDataByDepthCommand(CommandTable& table, EntryHost& host) {
  // The handler captures host by reference, so host must outlive every use of the table's handler.
  table.SetHandler(sht_command::kTestDataByDepth, [&host] {
    TestDataByDepthDlg dialog(
        host.document().data,
        TestDataOptionsOf(host.installation(), host.services()),
        host.services(), EntryEnterMode(host), host.window());
    RunEntryDialog(host, dialog);
  });
}

}  // namespace farn6
