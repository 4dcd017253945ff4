/*
 * Builds the dialog that assigns samples to the sheet's page.column rows. A ColumnAssignEditor
 * holds the row list, the chosen row, its four slot texts and the current slot. Buttons, list
 * clicks and slot edits each call into the editor and then ShowPanel, which copies the editor's
 * state back into the label, slot fields, radios and list selection. The column list shows the
 * editor's own list model, and the sample list shows a read-only model built once from the
 * editor's samples. OK writes the editor into data_.columns, and RunColumnAssign opens the dialog
 * from the command table.
 */
#include "sheet/entry/ui/column_assign_dlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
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
#include "sheet/entry/ui/entry_commands.h"

namespace farn6 {

namespace {

std::unique_ptr<RowListModel> SampleModel(
    const std::vector<SampleListRow>& rows) {
  auto model = std::make_unique<RowListModel>(
      static_cast<int>(rows.size()),
      std::vector<RowListColumn>{{Utf8ToCp932("連番"), 40},
                                 {Utf8ToCp932("試料番号"), 64},
                                 {Utf8ToCp932("デ-タNo"), 54},
                                 {Utf8ToCp932("深さ"), 86}});
  for (size_t i = 0; i < rows.size(); ++i) {
    // Model rows start at 1, so the third sample (i = 2) fills row 3.
    const int row = static_cast<int>(i) + 1;
    model->SetRow(row, {std::to_string(rows[i].sequence), rows[i].sample_number,
                        rows[i].data_number, rows[i].depth});
  }
  // Filling the rows is not a user edit, so the model starts unmodified.
  model->ClearModified();
  return model;
}

}  // namespace

ColumnAssignDlg::ColumnAssignDlg(SheetData& data, UiServices& services,
                                 EnterMode enter_mode, QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("データの記入ページと列"),
               services, enter_mode, parent),
      data_(data),
      editor_(data),
      samples_(SampleModel(editor_.samples())) {
  // Cell typing goes straight into the editor's list model, which is why reject can check
  // editor_.list().modified().
  column_list_ = WithId(new RowListWidget(editor_.list(), this), kColumnList);
  // The labels name the sheet's columns; only the slots are typed.
  column_list_->SetColumnEditable(ColumnAssignEditor::kLabelColumn, false);
  column_list_->FitWidthToColumns();
  // The sample list only takes clicks, and its model is owned by samples_.
  sample_list_ = WithId(new RowListWidget(*samples_, this), kSampleList);
  sample_list_->set_editable(false);
  sample_list_->FitWidthToColumns();

  // The row being filled and its four slots with their radios.
  auto* panel = new QGridLayout;
  // The field is read-only, unfocusable and painted in the window colour, so the page.column text
  // shows only what ShowPanel puts there.
  auto* label = WithId(new QLineEdit, kLabel);
  label->setReadOnly(true);
  label->setFocusPolicy(Qt::NoFocus);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  label->setPalette(palette);
  label->setFixedWidth(64);
  auto* label_row = new QHBoxLayout;
  label_row->addWidget(new QLabel(QString::fromUtf8("頁．列")));
  label_row->addWidget(label);
  label_row->addStretch(1);
  panel->addWidget(new QLabel(QString::fromUtf8("連番")), 1, 0);
  // Slot numbers run from 1 to kColumnSlots to match editor_.current_slot(), so the id arrays are
  // indexed with slot - 1.
  for (int slot = 1; slot <= kColumnSlots; ++slot) {
    auto* field = WithId(new QLineEdit, kSlotFields[slot - 1]);
    field->setFixedWidth(44);
    field->setAlignment(Qt::AlignRight);
    // The filter lets eventFilter make a slot current whenever its field takes focus, by click or
    // by Tab.
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this,
            [this, slot](const QString& text) {
              // Typing alone changes the fields, not the list.
              editor_.SetSlotText(slot, ToCp932(text));
              MarkChanged();
            });
    // A radio click moves the editor's current slot and redraws the whole panel from the editor.
    auto* radio =
        WithId(new QRadioButton(QString::number(slot)), kSlotRadios[slot - 1]);
    connect(radio, &QRadioButton::clicked, this, [this, slot] {
      editor_.SetCurrentSlot(slot);
      ShowPanel();
    });
    panel->addWidget(field, 1, slot);
    panel->addWidget(radio, 2, slot, Qt::AlignHCenter);
    // Without multiple data only slot 1 is usable: slots 3 and 4 vanish, and slot 2 keeps a
    // visible but disabled radio while its field is hidden.
    if (!editor_.multiple() && slot > 2) {
      field->hide();
      radio->hide();
    }
    if (!editor_.multiple() && slot == 2) {
      field->hide();
      radio->setEnabled(false);
    }
  }
  // The stretch column after the last slot keeps the slots packed to the left.
  panel->setColumnStretch(kColumnSlots + 1, 1);

  auto* buttons = new QGridLayout;
  QPushButton* overwrite = DialogButton("上書き", kOverwrite);
  QPushButton* automatic = DialogButton("自動", kAuto);
  QPushButton* blank = DialogButton("空白", kBlank);
  QPushButton* all = DialogButton("全自動", kAssignAll);
  buttons->addWidget(overwrite, 0, 0);
  buttons->addWidget(automatic, 0, 1);
  buttons->addWidget(blank, 1, 0);
  buttons->addWidget(all, 1, 1);

  auto* middle = new QVBoxLayout;
  for (const char* line : {"頁毎、各6列に", "表示するデ-タ", "を指定します"})
    middle->addWidget(new QLabel(QString::fromUtf8(line)));
  middle->addSpacing(12);
  middle->addLayout(label_row);
  middle->addLayout(panel);
  middle->addSpacing(8);
  middle->addLayout(buttons);
  middle->addStretch(1);
  auto* pointer =
      new QLabel(QString::fromUtf8("クリックで 「頁.列」データNo に適用 →"));
  middle->addWidget(pointer);
  middle->addStretch(1);

  auto* lists = new QHBoxLayout;
  lists->addWidget(column_list_);
  lists->addLayout(middle, 1);
  lists->addWidget(sample_list_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(MakeOkCancelRow());
  resize(sizeHint().width(), 440);

  connect(column_list_, &RowListWidget::RowClicked, this, [this](int row) {
    editor_.ChooseRow(row);
    ShowPanel();
  });
  // After a cell edit, the edited row becomes the chosen one and the dialog counts as changed.
  connect(column_list_, &RowListWidget::EditEnded, this, [this](int row, int) {
    editor_.ChooseRow(row);
    MarkChanged();
    ShowPanel();
  });
  // Enter past the last slot goes on in the next row: the panel follows.
  connect(column_list_, &RowListWidget::EditStarted, this,
          [this](int row, int) {
            // Starting an edit in the row already chosen does not run ChooseRow again for it.
            if (row == editor_.chosen_row()) return;
            editor_.ChooseRow(row);
            ShowPanel();
          });
  // A double click below the rows empties the panel through the editor.
  connect(column_list_, &RowListWidget::DoubleClickedOutsideRows, this, [this] {
    editor_.ClearPanel();
    ShowPanel();
  });
  connect(sample_list_, &RowListWidget::RowClicked, this, [this](int row) {
    // Sample rows are 1-based but the editor takes a 0-based index, so clicking row 1 passes 0.
    // When the editor returns messages, they are shown and nothing is redrawn.
    const Messages messages = editor_.ClickSample(row - 1);
    if (!messages.empty()) {
      ShowMessages(this->services(), messages);
      return;
    }
    column_list_->Refresh();
    ShowPanel();
  });
  connect(overwrite, &QPushButton::clicked, this, [this] {
    // A false result leaves the panel untouched. Otherwise focus returns to slot 1 for the next
    // entry.
    if (!editor_.Overwrite()) return;
    column_list_->Refresh();
    ShowPanel();
    Control<QLineEdit>(kSlotFields[0])->setFocus();
  });
  connect(automatic, &QPushButton::clicked, this, [this] {
    editor_.AutoForChosenRow();
    column_list_->Refresh();
    ShowPanel();
  });
  connect(blank, &QPushButton::clicked, this, [this] {
    // Blank acts on the list's selected row, not on the editor's chosen row.
    editor_.BlankRow(column_list_->SelectedRow());
    column_list_->Refresh();
    ShowPanel();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    editor_.AssignAll();
    column_list_->Refresh();
    ShowPanel();
  });
  ShowPanel();
}

ColumnAssignDlg::~ColumnAssignDlg() {
  // The lists show models that go with the members, before QDialog would
  // delete its children.
  delete column_list_;
  delete sample_list_;
}

// ShowPanel only writes to the widgets and never reads them back, so typed slot text reaches the
// editor through textEdited alone.
void ColumnAssignDlg::ShowPanel() {
  Control<QLineEdit>(kLabel)->setText(FromCp932(editor_.label()));
  for (int slot = 1; slot <= kColumnSlots; ++slot) {
    Control<QLineEdit>(kSlotFields[slot - 1])
        ->setText(
            FromCp932(editor_.slot_texts()[static_cast<size_t>(slot - 1)]));
    Control<QRadioButton>(kSlotRadios[slot - 1])
        ->setChecked(slot == editor_.current_slot());
  }
  // A chosen row of 0 or less means none is chosen, so the list selection is cleared to match.
  if (editor_.chosen_row() > 0) {
    column_list_->SelectRow(editor_.chosen_row());
  } else {
    column_list_->ClearSelection();
  }
}

bool ColumnAssignDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only FocusIn on a slot field acts here, and every event still passes on to IdDialog.
  if (event->type() == QEvent::FocusIn) {
    for (int slot = 1; slot <= kColumnSlots; ++slot) {
      if (watched == Control<QLineEdit>(kSlotFields[slot - 1])) {
        editor_.SetCurrentSlot(slot);
        // The radio is checked from current_slot() rather than slot, so it follows whatever slot
        // the editor kept.
        Control<QRadioButton>(kSlotRadios[editor_.current_slot() - 1])
            ->setChecked(true);
      }
    }
  }
  return IdDialog::eventFilter(watched, event);
}

void ColumnAssignDlg::accept() {
  // An open cell edit is committed first and the dialog stays open; a second OK stores.
  if (column_list_->EditActive()) {
    column_list_->EndEdit();
    return;
  }
  // The editor's rows replace data_.columns only here, so Cancel leaves the table as it was.
  editor_.Store(data_.columns);
  IdDialog::accept();
}

void ColumnAssignDlg::reject() {
  // The buttons and sample clicks change the list without calling MarkChanged, so any list
  // modification is reported as a change to the base reject.
  if (editor_.list().modified()) MarkChanged();
  IdDialog::reject();
}

namespace {

void RunColumnAssign(EntryHost& host) {
  SheetData& data = host.document().data;
  // The first assignment is stored whatever the dialog ends with.
  if (AssignColumnsIfEmpty(data)) host.SetModified();
  ColumnAssignDlg dialog(data, host.services(), EntryEnterMode(host),
                         host.window());
  // No on_ok is passed because accept already stored the columns; RunEntryDialog then only marks
  // and redraws.
  RunEntryDialog(host, dialog);
}

}  // namespace

void RegisterColumnAssignCommand(CommandTable& table, EntryHost& host) {
  // The handler keeps a raw pointer, so host must outlive the command table's handler.
  EntryHost* h = &host;
  table.SetHandler(sht_command::kEntryPageColumn, [h] { RunColumnAssign(*h); });
}

}  // namespace farn6
