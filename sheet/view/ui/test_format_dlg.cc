/*
 * Runs a dialog that edits the table of test formats: a row list over the editor's model and a
 * panel of fields, radio groups and check boxes showing one row. editor_ holds the current row and
 * the panel. ShowPanel copies the editor's panel into the controls, PanelFromControls reads them
 * back, and PanelChanged writes the panel into the current row when a radio or check box is
 * clicked, a field loses focus, or a bitmap line is picked. Row edits reach the caller's table
 * through editor_.Store on OK. Reading formats from a file or from the standard file also hands
 * the caller's table to the editor. Cancel only decides whether the caller counts the dialog as a
 * change.
 */
#include "sheet/view/ui/test_format_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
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
#include <span>

#include "common/qt/qt_text.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"

namespace farn6 {

namespace {

using D = TestFormatDlg;

// Each array lists one radio group's ids in the order of the panel's choice index. Example: index
// 2 of kVariableAligns is bitmap width.
constexpr int kNameAligns[] = {D::kNameLeftAlign, D::kNameSpread};
constexpr int kVariableAligns[] = {D::kVariableLeftAlign, D::kVariableSpread,
                                   D::kVariableBitmap};
constexpr int kUnitAligns[] = {D::kUnitLeftAlign, D::kUnitSpread,
                               D::kUnitBitmap};
constexpr int kTypes[] = {D::kTypeText, D::kTypeInteger, D::kTypeReal};
constexpr int kDataAligns[] = {D::kDataLeftAlign, D::kDataSpread,
                               D::kDataCentre};
// All radio groups together, so every button gets the same click handler.
constexpr std::span<const int> kRadioGroups[] = {
    kNameAligns, kVariableAligns, kUnitAligns, kTypes, kDataAligns};
constexpr int kChecks[] = {D::kForm1, D::kForm2, D::kShown};
// The line edits whose loss of focus writes the panel into the current row.
constexpr int kEdits[] = {D::kNumber,        D::kName,     D::kNameLeft,
                          D::kNameRight,     D::kVariable, D::kVariableLeft,
                          D::kVariableRight, D::kUnit,     D::kUnitLeft,
                          D::kUnitRight,     D::kDataLeft, D::kDataRight,
                          D::kWidth,         D::kDecimals};

// Two filter entries separated by ";;", as Qt file dialogs expect.
constexpr char kSheetFilter[] =
    "土性図1データシートVer3-5形式(*.shw);;すべて(*)";

// A row of radio buttons, one exclusive group.
QHBoxLayout* Radios(QWidget* owner, std::span<const int> ids,
                    std::initializer_list<const char*> texts) {
  // Texts are paired with ids by position, so there must be no more texts than ids. The button
  // group is parented to `owner`, which keeps it alive as long as the dialog.
  auto* row = new QHBoxLayout;
  auto* group = new QButtonGroup(owner);
  size_t i = 0;
  for (const char* text : texts) {
    auto* radio =
        IdDialog::WithId(new QRadioButton(QString::fromUtf8(text)), ids[i++]);
    group->addButton(radio);
    row->addWidget(radio);
  }
  row->addStretch(1);
  return row;
}

// The left and right edge fields of a text, in mm.
QHBoxLayout* Edges(int left, int right) {
  // `left` and `right` are control ids; each edit is 48 px wide.
  auto* row = new QHBoxLayout;
  row->addWidget(DialogLabel("左"));
  row->addWidget(DialogEdit(left, 48));
  row->addWidget(DialogLabel("右"));
  row->addWidget(DialogEdit(right, 48));
  row->addWidget(DialogLabel("mm"));
  row->addStretch(1);
  return row;
}

}  // namespace

TestFormatDlg::TestFormatDlg(TextTable& formats,
                             const std::vector<std::string>& bitmap_lines,
                             std::filesystem::path sheet_folder,
                             std::filesystem::path defaults,
                             UiServices& services, EnterMode enter_mode,
                             QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("試験名 書式"), services,
               enter_mode, parent),
      formats_(formats),
      editor_(formats),
      sheet_folder_(std::move(sheet_folder)),
      defaults_(std::move(defaults)) {
  // The list shows the editor's model of the table, which is why the list must be destroyed before
  // editor_.
  list_ = WithId(new RowListWidget(editor_.list(), this), kList);
  // The number column is read-only in the list; the number is edited in the No. field below the
  // list.
  list_->SetColumnEditable(format_column::kNumber, false);
  list_->FitWidthToColumns();
  list_->setMinimumHeight(220);

  // 試験名
  auto* name = new QGroupBox(QString::fromUtf8("試験名"));
  auto* name_layout = new QVBoxLayout(name);
  name_layout->addWidget(DialogEdit(kName, 120));
  name_layout->addLayout(Radios(this, kNameAligns, {"左詰", "均等"}));
  name_layout->addLayout(Edges(kNameLeft, kNameRight));
  name_layout->addStretch(1);

  // 変数名 with the bitmap names
  auto* variable = new QGroupBox(QString::fromUtf8("変数名"));
  auto* variable_layout = new QVBoxLayout(variable);
  variable_layout->addWidget(DialogEdit(kVariable, 120));
  variable_layout->addLayout(
      Radios(this, kVariableAligns, {"左詰", "均等", "bmp幅"}));
  variable_layout->addLayout(Edges(kVariableLeft, kVariableRight));
  auto* bitmap_row = new QHBoxLayout;
  bitmap_row->addWidget(DialogLabel("bmp"));
  auto* bitmaps = WithId(new QComboBox, kBitmapList);
  // The box is editable so a bitmap name can be typed. NoInsert keeps typed names out of the list.
  bitmaps->setEditable(true);
  bitmaps->setInsertPolicy(QComboBox::NoInsert);
  bitmaps->setMinimumWidth(150);
  for (const std::string& line : bitmap_lines)
    bitmaps->addItem(FromCp932(line));
  // The edit text is cleared so that no bitmap appears chosen at first.
  bitmaps->setEditText({});
  // The filter catches this box losing focus, as with the line edits.
  bitmaps->installEventFilter(this);
  bitmap_row->addWidget(bitmaps, 1);
  variable_layout->addLayout(bitmap_row);

  // 単位
  auto* unit = new QGroupBox(QString::fromUtf8("単位"));
  auto* unit_layout = new QVBoxLayout(unit);
  unit_layout->addWidget(DialogEdit(kUnit, 90));
  unit_layout->addLayout(Radios(this, kUnitAligns, {"左詰", "均等", "bmp幅"}));
  unit_layout->addLayout(Edges(kUnitLeft, kUnitRight));
  unit_layout->addStretch(1);

  // データ
  auto* data = new QGroupBox(QString::fromUtf8("データ"));
  auto* data_layout = new QVBoxLayout(data);
  data_layout->addLayout(Radios(this, kTypes, {"文字", "整数", "実数"}));
  data_layout->addLayout(Radios(this, kDataAligns, {"左詰", "均等", "中央"}));
  data_layout->addLayout(Edges(kDataLeft, kDataRight));
  auto* digits = new QGridLayout;
  digits->addWidget(DialogLabel("全桁数"), 0, 0);
  digits->addWidget(DialogEdit(kWidth, 40), 0, 1);
  digits->addWidget(DialogLabel("小数以下桁数"), 1, 0);
  digits->addWidget(DialogEdit(kDecimals, 40), 1, 1);
  digits->setColumnStretch(2, 1);
  data_layout->addLayout(digits);

  // 表示
  auto* display = new QGroupBox(QString::fromUtf8("表示"));
  auto* display_layout = new QVBoxLayout(display);
  display_layout->addWidget(
      WithId(new QCheckBox(QString::fromUtf8("様式1で表示")), kForm1));
  display_layout->addWidget(
      WithId(new QCheckBox(QString::fromUtf8("様式2で表示")), kForm2));
  display_layout->addWidget(
      WithId(new QCheckBox(QString::fromUtf8("表示する")), kShown));
  display_layout->addWidget(
      DialogLabel("メモや検索キーデータなら\n表示しない設定にして下さい"));
  display_layout->addStretch(1);

  auto* groups = new QHBoxLayout;
  for (QGroupBox* group : {name, variable, unit, data, display})
    groups->addWidget(group);
  groups->addStretch(1);

  auto* number_row = new QHBoxLayout;
  number_row->addWidget(DialogLabel("No."));
  auto* number = DialogEdit(kNumber, 40);
  number->setAlignment(Qt::AlignRight);
  number_row->addWidget(number);
  number_row->addSpacing(12);
  number_row->addWidget(DialogButton("↑上書き", kOverwrite));
  number_row->addStretch(1);
  number_row->addWidget(DialogButton("書式読み込み", kReadFormats));
  number_row->addSpacing(12);
  auto* reset_label = DialogLabel("初期設定に戻す");
  reset_label->setEnabled(false);
  number_row->addWidget(reset_label);
  number_row->addWidget(DialogButton("標準の書式", kStandardFormats));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(number_row);
  layout->addLayout(groups);
  layout->addLayout(MakeOkCancelRow());

  // Line edits apply when they lose focus, while radios and check boxes apply on click. In Qt,
  // clicked fires only on user action, not on setChecked, so ShowPanel does not call PanelChanged.
  for (int id : kEdits) Control<QLineEdit>(id)->installEventFilter(this);
  for (std::span<const int> group : kRadioGroups)
    for (int id : group)
      connect(Control<QRadioButton>(id), &QRadioButton::clicked, this,
              [this] { PanelChanged(); });
  for (int id : kChecks)
    connect(Control<QCheckBox>(id), &QCheckBox::clicked, this,
            [this] { PanelChanged(); });
  // The panel as it stands in the controls goes to the editor first, so the chosen line is applied
  // over the unsaved edits. The panel is then shown again and written to the row.
  connect(bitmaps, &QComboBox::activated, this, [this, bitmaps](int index) {
    TestFormatPanel panel = PanelFromControls();
    editor_.SetPanel(panel);
    editor_.ChooseBitmapLine(ToCp932(bitmaps->itemText(index)));
    ShowPanel();
    PanelChanged();
  });
  connect(Control<QPushButton>(kOverwrite), &QPushButton::clicked, this,
          [this] { Overwrite(); });
  connect(Control<QPushButton>(kReadFormats), &QPushButton::clicked, this,
          [this] { ReadFormats(); });
  connect(Control<QPushButton>(kStandardFormats), &QPushButton::clicked, this,
          [this] { StandardFormats(); });
  connect(list_, &RowListWidget::RowClicked, this, [this](int row) {
    editor_.ChooseRow(row);
    ShowPanel();
  });
  // An edited cell marks the dialog changed and reloads the panel from that row.
  connect(list_, &RowListWidget::EditEnded, this, [this](int row, int) {
    MarkChanged();
    editor_.ChooseRow(row);
    ShowPanel();
  });
  // A double-click below the rows empties the panel and leaves no row selected.
  connect(list_, &RowListWidget::DoubleClickedOutsideRows, this, [this] {
    editor_.ClearPanel();
    editor_.Deselect();
    list_->ClearSelection();
    ShowPanel();
  });

  ShowPanel();
  resize(sizeHint().width(), 600);
}

// In Qt, children are deleted in ~QWidget, which runs after the members are destroyed. Deleting
// list_ here makes it go before editor_, whose model it shows.
TestFormatDlg::~TestFormatDlg() {
  // The list shows a model that goes with the editor member.
  delete list_;
}

TestFormatPanel TestFormatDlg::PanelFromControls() const {
  TestFormatPanel p;
  auto text = [this](int id) {
    return ToCp932(Control<QLineEdit>(id)->text());
  };
  // Returns the index of the checked button, or 0 when none is checked. Example: with Real checked
  // in kTypes, the index is 2.
  auto choice = [this](std::span<const int> ids) {
    for (size_t i = 0; i < ids.size(); ++i)
      if (Control<QRadioButton>(ids[i])->isChecked())
        return static_cast<int>(i);
    return 0;
  };
  p.number = text(kNumber);
  p.name = text(kName);
  p.name_align = choice(kNameAligns);
  p.name_left = text(kNameLeft);
  p.name_right = text(kNameRight);
  p.variable = text(kVariable);
  p.variable_align = choice(kVariableAligns);
  p.variable_left = text(kVariableLeft);
  p.variable_right = text(kVariableRight);
  p.bitmap = ToCp932(Control<QComboBox>(kBitmapList)->currentText());
  p.unit = text(kUnit);
  p.unit_align = choice(kUnitAligns);
  p.unit_left = text(kUnitLeft);
  p.unit_right = text(kUnitRight);
  p.type = choice(kTypes);
  p.data_align = choice(kDataAligns);
  p.data_left = text(kDataLeft);
  p.data_right = text(kDataRight);
  p.width = text(kWidth);
  p.decimals = text(kDecimals);
  p.form1 = Control<QCheckBox>(kForm1)->isChecked();
  p.form2 = Control<QCheckBox>(kForm2)->isChecked();
  p.shown = Control<QCheckBox>(kShown)->isChecked();
  return p;
}

void TestFormatDlg::ShowPanel() {
  const TestFormatPanel& p = editor_.panel();
  auto set = [this](int id, const std::string& text) {
    Control<QLineEdit>(id)->setText(FromCp932(text));
  };
  auto check = [this](std::span<const int> ids, int index) {
    // `index` must lie within the group. Checking one button in an exclusive group unchecks the
    // others.
    Control<QRadioButton>(ids[static_cast<size_t>(index)])->setChecked(true);
  };
  set(kNumber, p.number);
  set(kName, p.name);
  check(kNameAligns, p.name_align);
  set(kNameLeft, p.name_left);
  set(kNameRight, p.name_right);
  set(kVariable, p.variable);
  check(kVariableAligns, p.variable_align);
  set(kVariableLeft, p.variable_left);
  set(kVariableRight, p.variable_right);
  Control<QComboBox>(kBitmapList)->setEditText(FromCp932(p.bitmap));
  set(kUnit, p.unit);
  check(kUnitAligns, p.unit_align);
  set(kUnitLeft, p.unit_left);
  set(kUnitRight, p.unit_right);
  check(kTypes, p.type);
  check(kDataAligns, p.data_align);
  set(kDataLeft, p.data_left);
  set(kDataRight, p.data_right);
  set(kWidth, p.width);
  set(kDecimals, p.decimals);
  Control<QCheckBox>(kForm1)->setChecked(p.form1);
  Control<QCheckBox>(kForm2)->setChecked(p.form2);
  Control<QCheckBox>(kShown)->setChecked(p.shown);
  ShowEnables();
}

void TestFormatDlg::ShowEnables() {
  // Reads the controls, not the editor's panel, so the enables follow edits that have not been
  // written yet.
  const TestFormatPanel p = PanelFromControls();
  Control<QLineEdit>(kNameRight)->setEnabled(p.NameRightEnabled());
  Control<QLineEdit>(kVariableRight)->setEnabled(p.VariableRightEnabled());
  Control<QLineEdit>(kUnitRight)->setEnabled(p.UnitRightEnabled());
  Control<QLineEdit>(kDataRight)->setEnabled(p.DataRightEnabled());
  auto* bitmaps = Control<QComboBox>(kBitmapList);
  // The pick list names a bitmap only at bitmap width.
  if (!p.BitmapEnabled()) bitmaps->setEditText({});
  bitmaps->setEnabled(p.BitmapEnabled());
  // The renderer places units by text only.
  Control<QRadioButton>(kUnitBitmap)->setEnabled(false);
}

void TestFormatDlg::PanelChanged() {
  // A nested call while one is running returns at once; the flag is cleared only at the end.
  if (updating_) return;
  updating_ = true;
  ShowEnables();
  editor_.SetPanel(PanelFromControls());
  bool written = false;
  const Messages messages = editor_.UpdateCurrentRow(&written);
  // The dialog is marked changed and the list row refreshed only when the editor wrote the row.
  // Messages are shown either way.
  if (written) {
    MarkChanged();
    list_->RefreshRow(editor_.current_row());
  }
  ShowMessages(services(), messages);
  updating_ = false;
}

bool TestFormatDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Switching to another window is no edit.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Losing focus because another window became active or a popup opened, such as the combo box's
    // own list, writes nothing.
    if (reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      for (int id : kEdits)
        if (watched == Control<QLineEdit>(id)) PanelChanged();
      if (watched == Control<QComboBox>(kBitmapList)) PanelChanged();
    }
  }
  // The event is always passed on to the base class, so focus handling continues.
  return IdDialog::eventFilter(watched, event);
}

void TestFormatDlg::Overwrite() {
  // An open cell edit is ended first so its value is in the table before the panel is read.
  if (list_->EditActive()) list_->EndEdit();
  editor_.SetPanel(PanelFromControls());
  // The row is taken before Overwrite, and that row is the one refreshed afterwards.
  const int row = editor_.current_row();
  const Messages messages = editor_.Overwrite();
  ShowMessages(services(), messages);
  // Any message stops here: the dialog is not marked changed and the panel is not reloaded.
  if (!messages.empty()) return;
  MarkChanged();
  list_->RefreshRow(row);
  ShowPanel();
  list_->setFocus();
  list_->ClearSelection();
  Control<QLineEdit>(kName)->setFocus();
}

void TestFormatDlg::ReadFormats() {
  if (list_->EditActive()) list_->EndEdit();
  FileDialogSpec desc;
  desc.title = "書式読み込み";
  desc.folder = sheet_folder_;
  desc.filter = kSheetFilter;
  desc.default_suffix = "shw";
  const auto chosen = services().OpenFileName(desc);
  // A cancelled file choice leaves everything as it was.
  if (!chosen) return;
  // The editor reads straight into the caller's table.
  AfterTableReplaced(editor_.ReadFormatsFrom(*chosen, formats_));
}

void TestFormatDlg::StandardFormats() {
  if (list_->EditActive()) list_->EndEdit();
  AfterTableReplaced(editor_.LoadStandardFormats(defaults_, formats_));
}

void TestFormatDlg::AfterTableReplaced(const Messages& messages) {
  ShowMessages(services(), messages);
  // On messages the list and panel are left as they were.
  if (!messages.empty()) return;
  // The list shows the table again: Cancel keeps it without asking.
  ClearChanged();
  list_->Refresh();
  list_->ClearSelection();
  ShowPanel();
}

void TestFormatDlg::accept() {
  // OK while a cell edit is open only ends the edit; a second OK stores the table and closes the
  // dialog.
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  editor_.Store(formats_);
  QDialog::accept();
}

void TestFormatDlg::reject() {
  if (list_->EditActive()) list_->EndEdit();
  // The editor decides whether closing counts as a change, and the changed flag is set to match
  // before the base reject runs.
  if (editor_.CancelNeedsQuestion()) {
    MarkChanged();
  } else {
    ClearChanged();
  }
  IdDialog::reject();
}

}  // namespace farn6
