/*
 * Builds the N-value dialog over an NValueEntry, which holds the N-value rows and the panel being
 * edited. PanelFromControls and ReadPanel move control text into the entry, and ShowPanel copies
 * the entry's panel back. Each field is committed to the current row through FieldLeft when it
 * loses focus. Add, Overwrite, Delete and Import return an NValueStep, which AfterStep applies as
 * messages, list refresh, scroll, selection, Add state and focus. OK hands the rows to Finish,
 * which writes sheet.nvalues or names a refused row; RunNValues supplies the remark choices and a
 * bore-log reader.
 */
#include "sheet/entry/ui/nvalue_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/header_entry.h"
#include "sheet/model/nvalue_count.h"
#include "sheet/entry/ui/bore_log_chooser.h"
#include "sheet/entry/ui/entry_commands.h"

namespace farn6 {

namespace {

// The three stage edits, typed only for 10cm N values.
constexpr int kStageIds[] = {NValueDlg::kStage1, NValueDlg::kStage2,
                             NValueDlg::kStage3};
// Every line edit of the panel; each gets the focus-out filter that commits it.
constexpr int kPanelEdits[] = {NValueDlg::kDepth, NValueDlg::kNValue,
                               NValueDlg::kStage1, NValueDlg::kStage2,
                               NValueDlg::kStage3};

// Each increment radio paired with the depth step in metres it sets in the entry; 0.0 is the
// no-step choice.
constexpr struct {
  int id;
  double metres;
} kIncrements[] = {{NValueDlg::kStep1m, 1.0},
                   {NValueDlg::kStep075m, 0.75},
                   {NValueDlg::kStep05m, 0.5},
                   {NValueDlg::kStepNone, 0.0}};

QLineEdit* NumberEdit(int id) {
  auto* edit = IdDialog::WithId(new QLineEdit, id);
  edit->setFixedWidth(64);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

// The question of a bore-log row whose depth is listed: Yes, No, Cancel.
NValueImportChoice Ask(UiServices& services, const Message& question) {
  // Yes (and Ok) add the row, No skips it, and Cancel or any other answer stops the whole import.
  switch (services.Message(Utf8ToCp932(MessageText(question)),
                           Buttons::kYesNoCancel, MessageIcon::kQuestion)) {
    case Answer::kYes:
    case Answer::kOk:
      return NValueImportChoice::kAdd;
    case Answer::kNo:
      return NValueImportChoice::kSkip;
    case Answer::kCancel:
    case Answer::kRetry:  // never offered here
      break;
  }
  return NValueImportChoice::kStop;
}

// Compares cell by cell over a's rows and fields, both counted from 1, and returns false at the
// first text that differs.
bool SameTable(const TextTable& a, const TextTable& b) {
  for (int row = 1; row <= a.rows(); ++row) {
    for (int field = 1; field <= a.fields(); ++field)
      if (a.Get(row, field) != b.Get(row, field)) return false;
  }
  return true;
}

}  // namespace

// The entry starts from sheet.nvalues, and sheet_ is kept so accept can write the finished rows
// back.
NValueDlg::NValueDlg(SheetData& sheet, std::vector<std::string> remarks,
                     int bore_log_style, bool scroll_to_last, ReadNValues read,
                     UiServices& services, EnterMode enter_mode,
                     QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("Ｎ値"), services, enter_mode,
               parent),
      sheet_(sheet),
      entry_(sheet.nvalues),
      read_(std::move(read)) {
  list_ = WithId(new RowListWidget(entry_.list(), this), kList);
  list_->FitWidthToColumns();

  // N-value kind and depth increment.
  auto* kind = new QGroupBox(QString::fromUtf8("Ｎ値種別"));
  auto* kind_layout = new QHBoxLayout(kind);
  auto* kind_group = new QButtonGroup(kind);
  // The kind radios are checked from the entry by ShowKind, not here.
  for (auto [text, id] : {std::pair{"30cm", kKind30cm}, {"10cm", kKind10cm}}) {
    auto* radio = WithId(new QRadioButton(QString::fromUtf8(text)), id);
    kind_group->addButton(radio);
    kind_layout->addWidget(radio);
  }
  auto* step = new QGroupBox(QString::fromUtf8("深度増分"));
  auto* step_layout = new QHBoxLayout(step);
  auto* step_group = new QButtonGroup(step);
  const char* step_texts[] = {"1m", "0.75m", "0.5m", "なし"};
  for (size_t i = 0; i < std::size(kIncrements); ++i) {
    auto* radio = WithId(new QRadioButton(QString::fromUtf8(step_texts[i])),
                         kIncrements[i].id);
    step_group->addButton(radio);
    step_layout->addWidget(radio);
    // metres is copied into each lambda, so each radio sets its own increment.
    const double metres = kIncrements[i].metres;
    connect(radio, &QRadioButton::clicked, this,
            [this, metres] { entry_.set_increment(metres); });
  }

  // The entry panel.
  auto* panel = new QGridLayout;
  panel->addWidget(DialogLabel("深度"), 0, 0);
  auto* depth_row = new QHBoxLayout;
  depth_row->addWidget(NumberEdit(kDepth));
  depth_row->addWidget(DialogLabel("m"));
  depth_row->addStretch(1);
  panel->addLayout(depth_row, 0, 1, 1, 3);
  panel->addWidget(DialogLabel("N値"), 1, 0);
  panel->addWidget(NumberEdit(kNValue), 1, 1);
  panel->addWidget(DialogLabel("10cm"), 2, 1, Qt::AlignHCenter);
  panel->addWidget(DialogLabel("20cm"), 2, 2, Qt::AlignHCenter);
  panel->addWidget(DialogLabel("30cm"), 2, 3, Qt::AlignHCenter);
  panel->addWidget(DialogLabel("打撃回数"), 3, 0);
  for (int i = 0; i < 3; ++i)
    panel->addWidget(NumberEdit(kStageIds[i]), 3, i + 1);
  panel->addWidget(DialogLabel("備考"), 4, 0);
  auto* remark = WithId(new QComboBox, kRemark);
  remark->setEditable(true);
  remark->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& item : remarks) remark->addItem(FromCp932(item));
  // The edit text starts empty, so no remark is proposed before a row is chosen.
  remark->setEditText({});
  // The combo holds the focus for its edit field: it sees the field left.
  remark->installEventFilter(this);
  panel->addWidget(remark, 4, 1, 1, 3);
  auto* graph = new QGroupBox(QString::fromUtf8("グラフ折れ線"));
  auto* graph_layout = new QHBoxLayout(graph);
  graph_layout->addWidget(WithId(
      new QCheckBox(QString::fromUtf8("前深度と結ばない")), kGraphBreak));
  panel->addWidget(graph, 5, 0, 1, 4);
  panel->setColumnStretch(4, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* add = DialogButton("データ追加", kAdd);
  QPushButton* overwrite = DialogButton("上書き", kOverwrite);
  QPushButton* remove = DialogButton("行削除", kDelete);
  buttons->addWidget(add);
  buttons->addWidget(overwrite);
  buttons->addWidget(remove);
  buttons->addStretch(1);

  auto* open = new QGroupBox(QString::fromUtf8("柱状図 開く"));
  auto* open_layout = new QHBoxLayout(open);
  QPushButton* read_button = DialogButton("Ｎ値読み込み", kReadNValues);
  open_layout->addWidget(read_button);
  open_layout->addStretch(1);
  // The sheet's bore-log style, shown for reference only.
  auto* style = new QLabel(QString::number(bore_log_style));
  style->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  style->setToolTip(QString::fromUtf8("柱状図種別"));
  style->setMinimumWidth(24);
  style->setAlignment(Qt::AlignCenter);
  open_layout->addWidget(style);

  auto* right = new QVBoxLayout;
  right->addWidget(kind);
  right->addWidget(step);
  right->addSpacing(6);
  right->addLayout(panel);
  right->addLayout(buttons);
  right->addStretch(1);
  right->addWidget(open);

  auto* body = new QHBoxLayout;
  body->addWidget(list_);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(MakeOkCancelRow());
  resize(sizeHint().width(), 520);

  for (int id : kPanelEdits) {
    auto* edit = Control<QLineEdit>(id);
    // Leaving any panel edit commits it through FieldLeft.
    edit->installEventFilter(this);
  }
  for (int id : kStageIds) {
    // The N value follows the stages as they are typed.
    connect(Control<QLineEdit>(id), &QLineEdit::textEdited, this, [this] {
      // In 30cm kind the N value is typed directly, so stage typing changes nothing.
      if (entry_.kind() != NValueKind::k10cm) return;
      // The stage texts go to the entry first, and the N value it derives then replaces the
      // N-value field at each keystroke.
      ReadPanel();
      Control<QLineEdit>(kNValue)->setText(
          FromCp932(entry_.ReadPanel().nvalue));
    });
  }
  // Picking an item does not move focus, so it is committed as if the field had been left.
  connect(remark, &QComboBox::activated, this, [this] { FieldLeft(kRemark); });
  connect(Control<QCheckBox>(kGraphBreak), &QCheckBox::clicked, this,
          [this] { FieldLeft(kGraphBreak); });
  connect(Control<QRadioButton>(kKind30cm), &QRadioButton::clicked, this,
          [this] {
            // Changing kind only switches which fields are enabled; the panel's values stay as
            // they are.
            entry_.set_kind(NValueKind::k30cm);
            ShowKind();
          });
  connect(Control<QRadioButton>(kKind10cm), &QRadioButton::clicked, this,
          [this] {
            entry_.set_kind(NValueKind::k10cm);
            ShowKind();
          });
  connect(add, &QPushButton::clicked, this, [this] {
    // The panel is read first because the field that still has focus has not yet been committed by
    // FieldLeft.
    ReadPanel();
    AfterStep(entry_.Add());
  });
  connect(overwrite, &QPushButton::clicked, this, [this] {
    ReadPanel();
    AfterStep(entry_.Overwrite());
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    // An open cell edit is committed before the delete, so the delete acts on the list as shown.
    if (list_->EditActive()) list_->EndEdit();
    AfterStep(entry_.Delete(list_->SelectedRow()));
  });
  connect(read_button, &QPushButton::clicked, this, [this] { Import(); });
  connect(list_, &RowListWidget::RowClicked, this, [this](int row) {
    // Choosing a row loads it into the panel, and Add is rechecked for the loaded values.
    entry_.ChooseRow(row);
    ShowPanel();
    SetAddEnabled(entry_.AddEnabled());
  });
  connect(list_, &RowListWidget::EditEnded, this, [this](int row, int column) {
    entry_.CellEdited(row, column);
    ShowPanel();
    SetAddEnabled(entry_.AddEnabled());
  });
  connect(list_, &RowListWidget::DoubleClickedOutsideRows, this, [this] {
    entry_.ClearPanel();
    ShowPanel();
  });

  // setChecked does not emit clicked, so the increment is also set by hand to match the radio.
  Control<QRadioButton>(kStep1m)->setChecked(true);
  entry_.set_increment(1.0);
  ShowKind();
  ShowPanel();
  const int current = entry_.current_row();
  if (current > 0) {
    // Selecting scrolls to the row (when the list is shown); without the
    // option the list opens at its top.
    const bool scrolls = list_->hasAutoScroll();
    list_->setAutoScroll(scroll_to_last);
    list_->SelectRow(current);
    // The list's own auto-scroll setting is restored after this one selection.
    list_->setAutoScroll(scrolls);
  }
  SetAddEnabled(entry_.AddEnabled());
}

NValueDlg::~NValueDlg() {
  // The list shows a model that goes with the entry member.
  delete list_;
}

// Texts are converted to CP932 for the entry, and graph_break is taken from the check state.
NValuePanel NValueDlg::PanelFromControls() const {
  NValuePanel panel;
  panel.depth = ToCp932(Control<QLineEdit>(kDepth)->text());
  panel.nvalue = ToCp932(Control<QLineEdit>(kNValue)->text());
  panel.stage1 = ToCp932(Control<QLineEdit>(kStage1)->text());
  panel.stage2 = ToCp932(Control<QLineEdit>(kStage2)->text());
  panel.stage3 = ToCp932(Control<QLineEdit>(kStage3)->text());
  panel.remark = ToCp932(Control<QComboBox>(kRemark)->currentText());
  panel.graph_break = Control<QCheckBox>(kGraphBreak)->isChecked();
  return panel;
}

// Only this puts typed text into the entry; the entry never reads widgets itself.
void NValueDlg::ReadPanel() { entry_.SetPanel(PanelFromControls()); }

void NValueDlg::ShowPanel() {
  const NValuePanel& panel = entry_.panel();
  Control<QLineEdit>(kDepth)->setText(FromCp932(panel.depth));
  Control<QLineEdit>(kNValue)->setText(FromCp932(panel.nvalue));
  Control<QLineEdit>(kStage1)->setText(FromCp932(panel.stage1));
  Control<QLineEdit>(kStage2)->setText(FromCp932(panel.stage2));
  Control<QLineEdit>(kStage3)->setText(FromCp932(panel.stage3));
  Control<QComboBox>(kRemark)->setEditText(FromCp932(panel.remark));
  Control<QCheckBox>(kGraphBreak)->setChecked(panel.graph_break);
}

void NValueDlg::ShowKind() {
  // 10cm means the N value comes from the stages, so its field is disabled and the stages are
  // enabled; 30cm is the other way round.
  const bool staged = entry_.kind() == NValueKind::k10cm;
  Control<QRadioButton>(kKind10cm)->setChecked(staged);
  Control<QRadioButton>(kKind30cm)->setChecked(!staged);
  Control<QLineEdit>(kNValue)->setEnabled(!staged);
  for (int id : kStageIds) Control<QLineEdit>(id)->setEnabled(staged);
}

void NValueDlg::SetAddEnabled(bool enabled) {
  Control<QPushButton>(kAdd)->setEnabled(enabled);
}

void NValueDlg::AfterStep(const NValueStep& step) {
  ShowMessages(services(), step.messages);
  list_->Refresh();
  // A shown_row of 0 means there is no row to bring into view.
  if (step.shown_row > 0) list_->ScrollToRow(step.shown_row);
  // Only a completed step refills the panel and counts as a change. An unfinished step leaves the
  // typed values on screen for correction.
  if (step.done) {
    ShowPanel();
    MarkChanged();
  }
  // The selection follows the entry's current row, where 0 means none.
  if (entry_.current_row() == 0) {
    list_->ClearSelection();
  } else {
    list_->SelectRow(entry_.current_row());
  }
  SetAddEnabled(entry_.AddEnabled());
  switch (step.focus) {
    case NValueFocus::kDepth:
      Control<QLineEdit>(kDepth)->setFocus();
      break;
    case NValueFocus::kNValue:
      Control<QLineEdit>(kNValue)->setFocus();
      break;
    case NValueFocus::kStage1:
      Control<QLineEdit>(kStage1)->setFocus();
      break;
    case NValueFocus::kList:
      list_->setFocus();
      break;
    case NValueFocus::kNone:
      break;
  }
}

void NValueDlg::FieldLeft(int id) {
  // The panel is read first so the entry sees the field that was just left.
  ReadPanel();
  if (id == kDepth) {
    // A depth the row cannot take is said at once, not dropped.
    if (const auto refused = entry_.DepthLeft()) {
      auto* depth = Control<QLineEdit>(kDepth);
      ShowMessages(services(), {*refused});
      // Focus goes back and the text is selected, so the next keystrokes replace the refused
      // depth; the row is not updated.
      depth->setFocus(Qt::OtherFocusReason);
      depth->selectAll();
      return;
    }
  }
  // UpdateCurrentRow reports whether the current row changed, and only then is that one row
  // redrawn and the dialog marked.
  if (entry_.UpdateCurrentRow()) {
    MarkChanged();
    list_->RefreshRow(entry_.current_row());
  }
  // Only leaving the depth rechecks whether Add is possible.
  if (id == kDepth) SetAddEnabled(entry_.AddEnabled());
}

bool NValueDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (int id : kPanelEdits) {
      if (watched == Control<QLineEdit>(id)) FieldLeft(id);
    }
    if (watched == Control<QComboBox>(kRemark)) FieldLeft(kRemark);
  }
  return IdDialog::eventFilter(watched, event);
}

void NValueDlg::Import() {
  // Without a reader, or when the reader returns nothing, the import does nothing.
  if (!read_) return;
  const std::optional<std::vector<BoreLogNValueRow>> rows = read_();
  if (!rows) return;
  // The panel is read first so Import works with what is on screen.
  ReadPanel();
  // Each listed depth is put to the user through Ask. For example, No skips that row and the
  // import goes on, while Cancel stops it.
  const NValueStep step = entry_.Import(*rows, [this](const Message& question) {
    return Ask(services(), question);
  });
  AfterStep(step);
  // The change mark also follows entry_.modified(), not only the step's done flag inside
  // AfterStep.
  if (entry_.modified()) MarkChanged();
}

void NValueDlg::accept() {
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  // The table is copied before Finish writes into it, so stored_changes_ can tell whether anything
  // differs.
  const TextTable before = sheet_.nvalues;
  const NValueFinish finish = entry_.Finish(sheet_.nvalues);
  if (!finish.ok) {
    ShowMessages(services(), finish.messages);
    // A refused row is scrolled to, selected and loaded into the panel, and the dialog stays open.
    if (finish.refused_row > 0) {
      list_->ScrollToRow(finish.refused_row);
      list_->SelectRow(finish.refused_row);
      entry_.ChooseRow(finish.refused_row);
      ShowPanel();
      SetAddEnabled(entry_.AddEnabled());
    }
    return;
  }
  stored_changes_ = !SameTable(before, sheet_.nvalues);
  // Duplicate findings are shown as text after a successful store and do not stop OK.
  if (!finish.duplicates.empty()) ShowText(services(), finish.duplicates);
  QDialog::accept();
}

void NValueDlg::reject() {
  // A pending cell edit is committed so that CancelNeedsQuestion sees it.
  if (list_->EditActive()) list_->EndEdit();
  // Edits that left every row empty throw nothing away.
  if (entry_.CancelNeedsQuestion()) {
    MarkChanged();
  } else {
    // ClearChanged drops earlier marks, so the base reject treats the dialog as unchanged.
    ClearChanged();
  }
  IdDialog::reject();
}

namespace {

void RunNValues(EntryHost& host) {
  SheetDocument& document = host.document();
  SheetInstallation& installation = host.installation();
  UiServices& services = host.services();
  // The reader captures services and installation by reference, and it is only called while the
  // dialog runs inside this function.
  NValueDlg::ReadNValues read =
      [&]() -> std::optional<std::vector<BoreLogNValueRow>> {
    std::optional<BoreLogFile> file = ChooseBoreLogFile(
        services, installation.context, BoreLogImport::NValuesOrSamples());
    if (!file) return std::nullopt;
    // Only the N-value rows of the chosen file are handed to the dialog.
    return std::move(file->nvalues);
  };
  // Remark choices come from Kjn.mst, and scroll_to_last counts as on only when it is 1.
  NValueDlg dialog(
      document.data, NValueRemarkChoices(installation.InstallFile("Kjn.mst")),
      document.boring_log_style, installation.sys.scroll_to_last == 1,
      std::move(read), services, EntryEnterMode(host), host.window());
  // The document is marked only when OK stored a table that differs, so OK with no edits leaves it
  // unmarked; the sheet is redrawn either way.
  if (dialog.exec() == QDialog::Accepted && dialog.stored_changes())
    host.SetModified();
  host.Redraw();
}

}  // namespace

void RegisterNValueCommand(CommandTable& table, EntryHost& host) {
  // The handler keeps a raw pointer, so host must outlive the table.
  EntryHost* h = &host;
  table.SetHandler(sht_command::kNValues, [h] { RunNValues(*h); });
}

}  // namespace farn6
