/*
 * Builds the soil-layer dialog shared by both layer styles: a row list over the LayerEditor's list
 * model, beside an entry panel of edits, attribute check boxes and a separator combo. Control runs
 * in one loop. A widget's signal calls ReadPanel to copy the widgets into editor_.panel(), the
 * editor acts on that panel, and ShowPanel copies the panel back to the widgets and selects the
 * editor's current row. The buttons add, overwrite or delete rows, or import layers from a chosen
 * bore-log file. OK stores the editor's rows into the sheet's layers, and Cancel only records
 * whether anything changed.
 */
#include "sheet/entry/ui/soil_name_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <tuple>

#include "common/qt/qt_text.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/entry/ui/bore_log_chooser.h"

namespace farn6 {

namespace {

// One attribute check box of the panel, tied by its control id to the bit it sets or clears in the
// panel's attributes.
struct AttributeBox {
  int id;
  int bit;
  const char* label;
};

// BuildPanel's box lambda and ShowPanel both walk this table. ShowPanel dereferences the control
// of every entry without a null check, so BuildPanel must place each id listed here.
constexpr AttributeBox kAttributeBoxes[] = {
    {SoilNameDlg::kDepthLine, layer_bit::kDepthLine, "下線"},
    {SoilNameDlg::kNameLine, layer_bit::kNameLine, "下線"},
    {SoilNameDlg::kPatternLine, layer_bit::kPatternLine, "下線"},
    {SoilNameDlg::kAuxiliaryLine, layer_bit::kAuxiliaryLine, "下線"},
    {SoilNameDlg::kAuxiliaryPatternLine, layer_bit::kAuxiliaryPatternLine,
     "下線"},
    {SoilNameDlg::kGroundLine, layer_bit::kGroundLine, "下線"},
    {SoilNameDlg::kShowDepth, layer_bit::kShowDepth, "表示"},
    {SoilNameDlg::kShowName, layer_bit::kShowName, "表示"},
    {SoilNameDlg::kShowAuxiliary, layer_bit::kShowAuxiliary, "表示"},
};

}  // namespace

SoilNameDlg::SoilNameDlg(int resource_id, const QString& caption,
                         LayerStyle style, SheetData& data,
                         SheetInstallation& installation, int topsoil,
                         UiServices& services, EnterMode enter_mode,
                         QWidget* parent)
    : IdDialog(resource_id, caption, services, enter_mode, parent),
      data_(data),
      installation_(installation),
      editor_(data.layers, style),
      initial_topsoil_(topsoil) {
  // The list views editor_.list() directly, so every change made through the editor needs a
  // RefreshRow or Refresh before it shows.
  list_ = WithId(new RowListWidget(editor_.list(), this), kLayerList);
  // The underline columns mirror attribute bits, so they change only through the check boxes.
  for (int column :
       {layer_column::kDepthLine, layer_column::kNameLine,
        layer_column::kAuxiliaryLine, layer_column::kGroundLine,
        layer_column::kPatternLine, layer_column::kAuxiliaryPatternLine})
    list_->SetColumnEditable(column, false);  // they follow the bits
  // In the simple style these columns are kept read-only in the list.
  if (style == LayerStyle::kSimple) {
    for (int column :
         {layer_column::kColour, layer_column::kSymbol, layer_column::kPercent,
          layer_column::kAuxiliaryPercent, layer_column::kSeparator})
      list_->SetColumnEditable(column, false);
  }
  list_->FitWidthToColumns();
  list_->setMinimumHeight(300);

  auto* panel = new QGridLayout;
  panel->setHorizontalSpacing(6);
  panel->setVerticalSpacing(4);
  // The controls built here are found later by id. ShowPanel, called at the end of the
  // constructor, also needs the Add button built below.
  BuildPanel(panel);

  auto* buttons = new QHBoxLayout;
  QPushButton* add = DialogButton("データ追加", kAdd);
  QPushButton* overwrite = DialogButton("上書き", kOverwrite);
  QPushButton* remove = DialogButton("行削除", kDelete);
  QPushButton* import = DialogButton("土質読み込み", kImport);
  buttons->addWidget(add);
  buttons->addWidget(overwrite);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  buttons->addWidget(import);

  // Left empty here; the style's subclass fills it through pick_area(). It takes the column's
  // stretch.
  pick_area_ = new QGridLayout;
  pick_area_->setVerticalSpacing(2);

  auto* right = new QVBoxLayout;
  right->addLayout(panel);
  right->addSpacing(6);
  right->addLayout(buttons);
  right->addSpacing(6);
  right->addLayout(pick_area_, 1);

  auto* body = new QHBoxLayout;
  body->addWidget(list_);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(MakeOkCancelRow());
  // Tall enough for the pick lists to show a dozen names, within a
  // 1366 x 768 screen.
  resize(sizeHint().width(), 620);

  // A click loads that row into the panel.
  connect(list_, &RowListWidget::RowClicked, this, [this](int row) {
    editor_.LoadRow(row);
    ShowPanel();
  });
  // The editor takes the edited cell first, then the row is redrawn and reloaded, so the panel
  // shows what the cell now holds.
  connect(list_, &RowListWidget::EditEnded, this, [this](int row, int) {
    editor_.CellEdited(row);
    list_->RefreshRow(row);
    editor_.LoadRow(row);
    ShowPanel();
  });
  // Clearing the panel here lets the next Add start from blank fields.
  connect(list_, &RowListWidget::DoubleClickedOutsideRows, this, [this] {
    editor_.ClearPanel();
    ShowPanel();
  });
  // Shared tail of the buttons. The whole list is refreshed because add, delete and import can
  // shift or replace rows.
  auto run = [this](Messages messages) {
    ShowMessages(this->services(), messages);
    ShowRows();
    ShowPanel();
  };
  // Scrolling and the move to the depth field happen only when Add returned no messages; otherwise
  // the panel keeps the input for correction.
  connect(add, &QPushButton::clicked, this, [this, run] {
    ReadPanel();
    const Messages messages = editor_.Add();
    run(messages);
    if (messages.empty()) {
      list_->ScrollToRow(editor_.list().LastUsedRow());
      Control<QLineEdit>(kDepth)->setFocus();
    }
  });
  connect(overwrite, &QPushButton::clicked, this, [this, run] {
    ReadPanel();
    run(editor_.Overwrite());
    list_->setFocus();
  });
  // Deletes the list's selected row. No messages come back, so an empty list is passed to run.
  connect(remove, &QPushButton::clicked, this, [this, run] {
    editor_.Delete(list_->SelectedRow());
    run({});
    Control<QLineEdit>(kDepth)->setFocus();
  });
  // A cancelled chooser returns nothing and leaves the rows untouched. The JACIC style asks for
  // JACIC layers, every other style for simple layers.
  connect(import, &QPushButton::clicked, this, [this, style, run] {
    const std::optional<BoreLogFile> file = ChooseBoreLogFile(
        this->services(), installation_.context,
        style == LayerStyle::kJacic ? BoreLogImport::JacicLayers()
                                    : BoreLogImport::SimpleLayers());
    if (!file) return;
    editor_.ImportLayers(*file);
    run({});
  });

  // A current row above zero is selected on opening, and it is also scrolled into view when the
  // installation's scroll_to_last is nonzero.
  if (editor_.current_row() > 0) {
    list_->SelectRow(editor_.current_row());
    if (installation_.sys.scroll_to_last != 0)
      list_->ScrollToRow(editor_.current_row());
  }
  ShowPanel();
}

SoilNameDlg::~SoilNameDlg() {
  // The list shows the editor's model, a member gone before QDialog would
  // delete its children.
  delete list_;
}

// Lays the panel out in grid columns: label, edit, underline box, show box, then the extra
// columns. The JACIC style adds the symbol, the alternation boxes with their percentages, and the
// topsoil box.
void SoilNameDlg::BuildPanel(QGridLayout* grid) {
  const bool jacic = editor_.style() == LayerStyle::kJacic;
  // Returns null for an id missing from kAttributeBoxes. A click sets or clears only that box's
  // bit; for example, attributes 0 with the name underline ticked becomes kNameLine. The
  // show-auxiliary box also notifies the editor.
  auto box = [this](int id) {
    for (const AttributeBox& b : kAttributeBoxes) {
      if (b.id != id) continue;
      auto* check = WithId(new QCheckBox(QString::fromUtf8(b.label)), id);
      connect(
          check, &QCheckBox::clicked, this, [this, bit = b.bit, id](bool on) {
            LayerPanel& p = editor_.panel();
            p.attributes = on ? (p.attributes | bit) : (p.attributes & ~bit);
            if (id == kShowAuxiliary) editor_.AuxiliaryShowClicked();
            PanelEdited();
          });
      return check;
    }
    return static_cast<QCheckBox*>(nullptr);
  };
  // Every keystroke passes through PanelEdited, so the editor may write the panel into the current
  // row as the user types.
  auto edited = [this](QLineEdit* edit) {
    connect(edit, &QLineEdit::textEdited, this, [this] { PanelEdited(); });
    return edit;
  };

  // The depth reaches the row when it is left: a depth half typed would
  // claim the row under another depth.
  QLineEdit* depth = DialogEdit(kDepth, 70);
  depth->setAlignment(Qt::AlignRight);
  connect(depth, &QLineEdit::editingFinished, this, [this] {
    auto* edit = Control<QLineEdit>(kDepth);
    // Only a depth the user changed is re-read; leaving an untouched field just re-evaluates Add.
    if (edit->isModified()) {
      ReadPanel();
      // A depth the row cannot take is said at once, not dropped.
      if (const auto refused = editor_.DepthLeft()) {
        ShowMessages(services(), {*refused});
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return;
      }
      // Clearing the flag keeps a later leave of the same unchanged text from running DepthLeft
      // again.
      edit->setModified(false);
      PanelEdited();
    }
    // A selected row changes only through overwrite.
    Control<QPushButton>(kAdd)->setEnabled(editor_.AddEnabled());
  });
  QLineEdit* colour = edited(DialogEdit(kColour, 40));
  colour->hide();
  QLineEdit* name = edited(DialogEdit(kName, 150));
  QLineEdit* aux = edited(DialogEdit(kAuxiliaryName, 150));
  // The filter records which name field last had focus; that field is where picks go.
  name->installEventFilter(this);
  aux->installEventFilter(this);
  // Leaving the auxiliary name lets the editor react, and ShowPanel shows whatever it changed.
  connect(aux, &QLineEdit::editingFinished, this, [this] {
    editor_.AuxiliaryNameLeft();
    ShowPanel();
  });
  QLineEdit* pattern = edited(DialogEdit(kPattern, 70));
  QLineEdit* aux_pattern = edited(DialogEdit(kAuxiliaryPattern, 70));

  int row = 0;
  grid->addWidget(DialogLabel(jacic ? "深度 m" : "深度ｍ"), row, 0);
  grid->addWidget(depth, row, 1, Qt::AlignLeft);
  grid->addWidget(box(kDepthLine), row, 2);
  grid->addWidget(box(kShowDepth), row, 3);
  grid->addWidget(colour, row, 4);
  ++row;
  grid->addWidget(DialogLabel("地質名"), row, 0);
  grid->addWidget(name, row, 1);
  grid->addWidget(box(kNameLine), row, 2);
  grid->addWidget(box(kShowName), row, 3);
  ++row;
  grid->addWidget(DialogLabel(jacic ? "ﾊﾟﾀｰﾝNo." : "パターンNo."), row, 0);
  grid->addWidget(pattern, row, 1, Qt::AlignLeft);
  grid->addWidget(box(kPatternLine), row, 2);
  ++row;
  grid->addWidget(DialogLabel("補助名"), row, 0);
  grid->addWidget(aux, row, 1);
  QCheckBox* aux_line = box(kAuxiliaryLine);
  aux_line->setEnabled(false);  // the auxiliary name is never underlined
  grid->addWidget(aux_line, row, 2);
  grid->addWidget(box(kShowAuxiliary), row, 3);
  ++row;
  grid->addWidget(DialogLabel(jacic ? "ﾊﾟﾀｰﾝNo." : "パターンNo."), row, 0);
  grid->addWidget(aux_pattern, row, 1, Qt::AlignLeft);
  grid->addWidget(box(kAuxiliaryPatternLine), row, 2);
  ++row;

  // The separator choices depend on the style and are stored as CP932 text.
  auto* separator = WithId(new QComboBox, kSeparator);
  for (const std::string& item : LayerSeparators(editor_.style()))
    separator->addItem(FromCp932(item));
  separator->setFixedWidth(70);
  connect(separator, &QComboBox::activated, this, [this] { PanelEdited(); });
  grid->addWidget(DialogLabel("区切り文字"), row, 0);
  grid->addWidget(separator, row, 1, Qt::AlignLeft);
  ++row;
  grid->addWidget(DialogLabel("地盤材料の分類"), row, 0);
  grid->addWidget(box(kGroundLine), row, 1);
  ++row;

  // The grid rows are fixed: 1 holds the geological name, 2 its pattern and 3 the auxiliary name.
  // The jacic-only controls are placed into those rows' spare columns.
  if (jacic) {
    // Alternation boxes and percentages beside the names, the symbol under
    // the geological name's pattern.
    QLineEdit* symbol = edited(DialogEdit(kSymbol, 70));
    grid->addWidget(DialogLabel("記号"), 2, 3, Qt::AlignRight);
    grid->addWidget(symbol, 2, 4, 1, 2);
    for (auto [check_id, percent_id, at] :
         {std::tuple{kAlternation, kPercent, 1},
          std::tuple{kAuxiliaryAlternation, kAuxiliaryPercent, 3}}) {
      auto* check = WithId(new QCheckBox(QString::fromUtf8("互層")), check_id);
      QLineEdit* percent = edited(DialogEdit(percent_id, 36));
      percent->setAlignment(Qt::AlignRight);
      const NameTarget target =
          check_id == kAlternation ? NameTarget::kName : NameTarget::kAuxiliary;
      // The panel is read before SetAlternation so that text typed but not yet read is not lost
      // when the editor changes the panel.
      connect(check, &QCheckBox::clicked, this, [this, target](bool on) {
        ReadPanel();
        editor_.SetAlternation(target, on);
        PanelEdited();
      });
      grid->addWidget(check, at, 4);
      auto* percent_row = new QHBoxLayout;
      percent_row->addWidget(percent);
      percent_row->addWidget(DialogLabel("%"));
      grid->addLayout(percent_row, at, 5);
    }
    // Starts from the topsoil value given to the constructor. Its state is only reported through
    // topsoil_split and compared in reject.
    auto* topsoil =
        WithId(new QCheckBox(QString::fromUtf8("常に表土分割")), kTopsoilSplit);
    topsoil->setChecked(initial_topsoil_ != 0);
    grid->addWidget(topsoil, row, 0, 1, 3, Qt::AlignLeft);
    ++row;
  }
  // Stretching the empty column 6 keeps the used columns packed to the left.
  grid->setColumnStretch(6, 1);
}

// Without the box, as in the simple style, the value given at construction comes back unchanged.
// Otherwise the result is 1 or 0.
int SoilNameDlg::topsoil_split() const {
  const auto* box = Control<QCheckBox>(kTopsoilSplit);
  if (box == nullptr) return initial_topsoil_;
  return box->isChecked() ? 1 : 0;
}

// Copies the widgets into the editor's panel as CP932. An absent edit reads as empty, and the
// JACIC-only fields are left untouched in the simple style.
void SoilNameDlg::ReadPanel() {
  LayerPanel& p = editor_.panel();
  auto text = [this](int id) {
    const auto* edit = Control<QLineEdit>(id);
    return edit ? ToCp932(edit->text()) : std::string();
  };
  p.depth = text(kDepth);
  p.colour = text(kColour);
  p.name = text(kName);
  p.auxiliary_name = text(kAuxiliaryName);
  p.pattern = text(kPattern);
  p.auxiliary_pattern = text(kAuxiliaryPattern);
  if (editor_.style() == LayerStyle::kJacic) {
    p.symbol = text(kSymbol);
    p.percent = text(kPercent);
    p.auxiliary_percent = text(kAuxiliaryPercent);
  }
  const auto* separator = Control<QComboBox>(kSeparator);
  // An index of -1 happens after ShowPanel found no matching item, and it reads back as an empty
  // separator.
  p.separator =
      separator->currentIndex() < 0 ? "" : ToCp932(separator->currentText());
}

// Writes only texts that differ and sets every box and the separator. It enables Add from the
// editor and matches the list selection to the current row.
void SoilNameDlg::ShowPanel() {
  const LayerPanel& p = editor_.panel();
  auto set = [this](int id, const std::string& value) {
    // An unchanged text keeps the caret where the user is typing.
    auto* edit = Control<QLineEdit>(id);
    const QString text = FromCp932(value);
    if (edit != nullptr && edit->text() != text) edit->setText(text);
  };
  set(kDepth, p.depth);
  set(kColour, p.colour);
  set(kName, p.name);
  set(kAuxiliaryName, p.auxiliary_name);
  set(kPattern, p.pattern);
  set(kAuxiliaryPattern, p.auxiliary_pattern);
  set(kSymbol, p.symbol);
  set(kPercent, p.percent);
  set(kAuxiliaryPercent, p.auxiliary_percent);
  for (const AttributeBox& b : kAttributeBoxes)
    Control<QCheckBox>(b.id)->setChecked((p.attributes & b.bit) != 0);
  if (auto* check = Control<QCheckBox>(kAlternation)) {
    check->setChecked(p.alternation);
    // A percentage can be typed only while its alternation box is ticked.
    ShowReadOnly(Control<QLineEdit>(kPercent), !p.alternation);
  }
  if (auto* check = Control<QCheckBox>(kAuxiliaryAlternation)) {
    check->setChecked(p.auxiliary_alternation);
    ShowReadOnly(Control<QLineEdit>(kAuxiliaryPercent),
                 !p.auxiliary_alternation);
  }
  auto* separator = Control<QComboBox>(kSeparator);
  // findText gives -1 for a separator not in the list, which leaves the combo blank.
  separator->setCurrentIndex(separator->findText(FromCp932(p.separator)));
  separator->setEnabled(editor_.SeparatorEnabled());
  Control<QPushButton>(kAdd)->setEnabled(editor_.AddEnabled());
  if (editor_.current_row() > 0) {
    list_->SelectRow(editor_.current_row());
  } else {
    list_->ClearSelection();
  }
}

// When AutoUpdate reports true, only the current row is redrawn, since that is the only row the
// panel writes into.
void SoilNameDlg::PanelEdited() {
  ReadPanel();
  if (editor_.AutoUpdate()) list_->RefreshRow(editor_.current_row());
  ShowPanel();
}

// Used by the style subclasses after a name pick; it redraws only the current row, if there is
// one.
void SoilNameDlg::AfterPick(const Messages& messages) {
  ShowMessages(services(), messages);
  if (editor_.current_row() > 0) list_->RefreshRow(editor_.current_row());
  ShowPanel();
}

void SoilNameDlg::ShowRows() { list_->Refresh(); }

// Only FocusIn is used, and every event still reaches IdDialog's filter.
bool SoilNameDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == Control<QLineEdit>(kName)) target_ = NameTarget::kName;
    if (watched == Control<QLineEdit>(kAuxiliaryName))
      target_ = NameTarget::kAuxiliary;
  }
  return IdDialog::eventFilter(watched, event);
}

void SoilNameDlg::accept() {
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  // The first refused row keeps the dialog open with that row scrolled into view and selected.
  if (const auto refused = editor_.CheckBeforeStore()) {
    ShowMessages(services(), {refused->message});
    // The row to mend, in sight.
    list_->ScrollToRow(refused->row);
    list_->SelectRow(refused->row);
    return;
  }
  // The messages about duplicates are shown, but the dialog closes anyway after the rows are
  // stored.
  const Messages duplicates = editor_.Store(data_.layers);
  ShowMessages(services(), duplicates);
  IdDialog::accept();
}

// Nothing is written to the sheet here. The changed flag is set when the list asks a question on
// cancel or the topsoil box differs from its opening state, and cleared otherwise.
void SoilNameDlg::reject() {
  const auto* topsoil = Control<QCheckBox>(kTopsoilSplit);
  if (editor_.list().CancelNeedsQuestion() ||
      (topsoil != nullptr && topsoil->isChecked() != (initial_topsoil_ != 0)))
    MarkChanged();
  else
    ClearChanged();
  IdDialog::reject();
}

}  // namespace farn6
