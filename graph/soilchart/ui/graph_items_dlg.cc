/*
 * Edits the soil chart's graph items through a GraphItemsForm: an editable row list of the items,
 * a read-only list of tests, and an entry panel of boxes, radio rows, a symbol combo, a join check
 * box and a picture combo. Clicking a row, or ending a cell edit, selects that row in the form,
 * and Push copies the row's fields into the panel. Pull copies the panel back into the form, and
 * the overwrite button then writes it to a row. Loading the standard file or another document
 * replaces the form's items at once, while OK only stores what the form holds.
 */
#include "graph/soilchart/ui/graph_items_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <filesystem>
#include <span>

#include "common/install/install_context.h"
#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "graph/model/grf_string_ids.h"
#include "graph/scatter/plot_items_form.h"
#include "graph/soilchart/graph_items_file.h"

namespace farn6 {

namespace {

using namespace graph_items_id;

// Each line names a variable and may carry a bracketed note; the note is cut off before a line is
// matched against, or copied into, the variable box.
constexpr std::string_view kPictureList = "Dptn.mst";
// Qt filter syntax: ";;" separates the entries, so the open dialog offers *.gfd files first and
// then all files.
constexpr const char* kItemsFilter =
    "土性図グラフ Ver5、4、3 形式(*.gfd);;すべて(*.*)";

// The boxes of the panel, filled from and read into the form as they are.
constexpr int kBoxes[] = {
    kGraphNumber,   kPositionName, kDefining,  kNumber,    kLegendLeft,
    kTestName,      kTestLeft,     kTestRight, kVariable,  kVariableLeft,
    kVariableRight, kUnit,         kUnitLeft,  kUnitRight, kSymbolSize,
    kFrom,          kTo,           kStep,      kMin,       kMax,
    kWidth};

constexpr const char* kTestAlignNames[] = {"左詰", "均等"};
constexpr const char* kAlignNames[] = {"左詰", "均等", "bmp幅"};

// Radio buttons side by side in a widget of their own, so that each group
// is exclusive by itself.
QWidget* RadioRow(std::span<const int> ids,
                  std::span<const char* const> names) {
  // Qt makes radio buttons exclusive only among siblings with the same parent, so each group needs
  // its own parent widget.
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  // Zero margins keep the buttons lined up with the other cells of the panel grid.
  layout->setContentsMargins(0, 0, 0, 0);
  // Names are taken by the position of their id, so `names` must be at least as long as `ids`.
  for (size_t i = 0; i < ids.size(); ++i) {
    layout->addWidget(IdDialog::WithId(
        new QRadioButton(QString::fromUtf8(names[i])), ids[i]));
  }
  return row;
}

// The listed widths are the least a column gets: a header or a value that
// would not fit widens its column, so nothing shows cut.
void WidenToFit(RowListWidget* list) {
  // Model rows and columns are counted from 1 and widget columns from 0, hence the `c - 1`. For
  // example, a header 40 px wide and a widest cell of 52 px need 52 + 10 = 62: a 50 px column
  // grows to 62, and an 80 px column stays as it is.
  const RowListModel& model = list->row_model();
  const QFontMetrics header(list->horizontalHeader()->font());
  const QFontMetrics cells(list->font());
  constexpr int kPadding = 10;
  for (int c = 1; c <= model.column_count(); ++c) {
    // Headers and cells are held in CP932 and must be converted before Qt can measure them.
    int needed = header.horizontalAdvance(FromCp932(model.column(c).header));
    for (int row = 1; row <= model.row_count(); ++row) {
      needed = std::max(needed,
                        cells.horizontalAdvance(FromCp932(model.Cell(row, c))));
    }
    if (needed + kPadding > list->columnWidth(c - 1))
      list->setColumnWidth(c - 1, needed + kPadding);
  }
  // This is called after every column has its final width.
  list->FitWidthToColumns();
}

// A read-only box is still listed in kBoxes, so Push fills it and Pull copies its text back
// unchanged.
QLineEdit* ReadOnlyEdit(int id, int width) {
  QLineEdit* edit = DialogEdit(id, width);
  ShowReadOnly(edit, true);
  return edit;
}

}  // namespace

GraphItemsDlg::GraphItemsDlg(TextTable& items, const TextTable& formats,
                             const InstallContext& context,
                             UiServices& services, EnterMode enter_mode,
                             QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("土性図 > グラフ項目と目盛り"),
               services, enter_mode, parent),
      context_(context),
      form_(items, formats) {
  // The ids let later Control<> lookups and signal connections reach these widgets.
  list_ = WithId(new RowListWidget(form_.list(), this), kList);
  // The graph number column identifies the item, so only the other columns can be edited in place.
  list_->SetColumnEditable(kGraphNumberColumn, false);
  WidenToFit(list_);
  list_->setMinimumHeight(200);
  // The test list is only for picking: a click hands the test to the form for the current item.
  tests_ = WithId(new RowListWidget(form_.tests(), this), kTests);
  tests_->set_editable(false);
  WidenToFit(tests_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  auto* lower = new QHBoxLayout;
  // BuildPanel must run before the picture combo is filled below, because it creates that combo.
  lower->addWidget(BuildPanel(), 0, Qt::AlignTop);
  auto* pick = new QVBoxLayout;
  pick->addWidget(DialogLabel("クリックでNoを選択 →"), 0, Qt::AlignRight);
  pick->addStretch(1);
  lower->addLayout(pick);
  lower->addWidget(tests_);
  layout->addLayout(lower);
  layout->addLayout(MakeOkCancelRow());

  const VariableNameChoices pictures =
      ReadVariableNameChoices(context.File(kPictureList));
  pictures_ = pictures.lines;
  auto* picture = Control<QComboBox>(kPicture);
  for (const std::string& line : pictures_) picture->addItem(FromCp932(line));
  // The combo starts with nothing chosen and disabled, and UpdatePicture sets both once a row is
  // shown. If Dptn.mst gives no lines, no index can ever be found.
  picture->setCurrentIndex(-1);
  picture->setEnabled(false);

  connect(list_, &RowListWidget::RowClicked, this,
          [this](int row) { ShowRow(row); });
  connect(list_, &RowListWidget::EditEnded, this,
          [this](int row, int) { ShowRow(row); });
  connect(tests_, &RowListWidget::RowClicked, this, [this](int test) {
    // Pull comes first so that unsaved panel entries reach the form before PickTest changes it and
    // Push rewrites the panel.
    Pull();
    form_.PickTest(test);
    Push();
  });

  // The entry panel starts at the first item without a quantity.
  if (const int free = form_.FirstFreeRow()) {
    // FirstFreeRow returns 0 when every item has a quantity, and then the panel is left empty.
    list_->SelectRow(free);
    list_->ScrollToRow(free);
    ShowRow(free);
  }
  // The messages from reading Dptn.mst are shown only after the dialog is fully built.
  ShowMessages(services, pictures.messages);
}

// Members are destroyed before the base dialog deletes its children, so without these deletes the
// lists would outlive the form whose models they show.
GraphItemsDlg::~GraphItemsDlg() {
  // The lists show models the form holds.
  delete list_;
  delete tests_;
}

// Grid columns: 0 labels, 1 texts, 2 alignment radios, 3 and 4 left and right in mm, 5 and 6 the
// picture combo, and 7 a stretch. Rows 3 to 5 hold the test, variable and unit texts.
QWidget* GraphItemsDlg::BuildPanel() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  // Every cell added through this helper is left-aligned, and it can span several columns.
  auto add = [grid](QWidget* w, int row, int col, int span = 1) {
    grid->addWidget(w, row, col, 1, span, Qt::AlignLeft);
  };

  // The item: graph number, its place and the item it shares a scale with.
  auto* number = new QHBoxLayout;
  number->addWidget(ReadOnlyEdit(kGraphNumber, 32));
  number->addWidget(ReadOnlyEdit(kPositionName, 64));
  number->addWidget(DialogLabel("目盛り定義"));
  number->addWidget(ReadOnlyEdit(kDefining, 32));
  number->addSpacing(12);
  number->addWidget(DialogLabel("No"));
  number->addWidget(DialogEdit(kNumber, 40));
  number->addWidget(DialogLabel("記号"));
  auto* symbol = WithId(new QComboBox, kSymbol);
  for (const std::string& s : SymbolChoices()) symbol->addItem(FromCp932(s));
  number->addWidget(symbol);
  number->addWidget(DialogLabel("記号サイズ"));
  number->addWidget(DialogEdit(kSymbolSize, 40));
  number->addWidget(DialogLabel("mm"));
  number->addWidget(
      WithId(new QCheckBox(QString::fromUtf8("線で結ぶ")), kJoin));
  number->addStretch(1);
  grid->addWidget(DialogLabel("ｸﾞﾗﾌ番号"), 0, 0);
  grid->addLayout(number, 0, 1, 1, 6);

  // Texts of the item heading: text, alignment, left and right in mm.
  grid->addWidget(DialogLabel("左"), 1, 3, Qt::AlignCenter);
  grid->addWidget(DialogLabel("右"), 1, 4, Qt::AlignCenter);
  grid->addWidget(DialogLabel("凡例"), 2, 0);
  // The legend group has a single button, which is checked and disabled further down, so its
  // choice can never change.
  const int legend_ids[] = {kLegendAlign};
  const char* const legend_names[] = {"左詰"};
  QWidget* legend = RadioRow(legend_ids, legend_names);
  add(legend, 2, 2);
  add(DialogEdit(kLegendLeft, 48), 2, 3);

  struct TextRow {
    const char* label;
    int text;
    QWidget* align;
    int left, right;
  };
  const TextRow rows[] = {
      {"試験名", kTestName, RadioRow(kTestAlign, kTestAlignNames), kTestLeft,
       kTestRight},
      {"変数名", kVariable, RadioRow(kVariableAlign, kAlignNames),
       kVariableLeft, kVariableRight},
      {"単位", kUnit, RadioRow(kUnitAlign, kAlignNames), kUnitLeft, kUnitRight},
  };
  // The text rows take grid rows 3, 4 and 5; `line` then goes on to the scale row (6) and the
  // button row (7).
  int line = 3;
  for (const TextRow& r : rows) {
    grid->addWidget(DialogLabel(r.label), line, 0);
    add(DialogEdit(r.text, 120), line, 1);
    add(r.align, line, 2);
    add(DialogEdit(r.left, 48), line, 3);
    add(DialogEdit(r.right, 48), line, 4);
    ++line;
  }
  auto* picture = WithId(new QComboBox, kPicture);
  picture->setMinimumWidth(140);
  // Row 4 is the variable row, so the picture combo sits beside the variable name it fills.
  grid->addWidget(DialogLabel("bmp"), 4, 5);
  add(picture, 4, 6);

  // The scale and what the gathering found.
  auto* scale = new QHBoxLayout;
  const struct {
    const char* label;
    int id;
  } scale_boxes[] = {{"から", kFrom},  {"まで", kTo},    {"きざみ", kStep},
                     {"最小値", kMin}, {"最大値", kMax}, {"幅", kWidth}};
  for (const auto& b : scale_boxes) {
    scale->addWidget(DialogLabel(b.label));
    scale->addWidget(DialogEdit(b.id, 56));
  }
  scale->addWidget(DialogLabel("mm"));
  scale->addStretch(1);
  grid->addWidget(DialogLabel("目盛り"), line, 0);
  grid->addLayout(scale, line, 1, 1, 6);
  ++line;

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DialogButton("↑上書き", kOverwrite));
  buttons->addSpacing(24);
  buttons->addWidget(DialogButton("標準の書式", kStandard));
  buttons->addWidget(DialogButton("書式読み込み", kLoad));
  buttons->addStretch(1);
  grid->addLayout(buttons, line, 0, 1, 7);
  // Column 7 takes all the spare width, so columns 0 to 6 keep their natural sizes.
  grid->setColumnStretch(7, 1);

  auto* legend_left = Control<QRadioButton>(kLegendAlign);
  legend_left->setChecked(true);
  legend_left->setEnabled(false);
  // Only the variable alignment drives the picture combo. `toggled` fires both for the button that
  // turns off and for the one that turns on, so only the `on` call acts.
  for (int id : kVariableAlign) {
    connect(Control<QRadioButton>(id), &QRadioButton::toggled, this,
            [this](bool on) {
              if (on) UpdatePicture();
            });
  }
  // `activated` fires only on a choice by the user, not on setCurrentIndex, so UpdatePicture's own
  // index changes never rewrite the variable box.
  connect(picture, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { PictureChosen(index); });
  connect(Control<QPushButton>(kOverwrite), &QPushButton::clicked, this,
          [this] { Overwrite(); });
  connect(Control<QPushButton>(kStandard), &QPushButton::clicked, this,
          [this] { LoadStandard(); });
  connect(Control<QPushButton>(kLoad), &QPushButton::clicked, this,
          [this] { LoadFromDocument(); });
  return panel;
}

void GraphItemsDlg::Pull() {
  for (int id : kBoxes)
    form_.text(id) = ToCp932(Control<QLineEdit>(id)->text());
  // The combo index is 0-based and the stored text 1-based: index 2 is stored as "3". With nothing
  // chosen (-1), the form's symbol text is left as it was.
  const int symbol = Control<QComboBox>(kSymbol)->currentIndex();
  if (symbol >= 0) form_.text(kSymbol) = std::to_string(symbol + 1);
  form_.SetTestAlign(ReadRadioChoice(*this, kTestAlign, form_.test_align()));
  form_.SetVariableAlign(
      ReadRadioChoice(*this, kVariableAlign, form_.variable_align()));
  form_.SetUnitAlign(ReadRadioChoice(*this, kUnitAlign, form_.unit_align()));
  form_.SetJoin(Control<QCheckBox>(kJoin)->isChecked());
}

void GraphItemsDlg::Push() {
  for (int id : kBoxes)
    Control<QLineEdit>(id)->setText(FromCp932(form_.text(id)));
  const std::string& symbol = form_.text(kSymbol);
  // atoi gives 0 for empty or non-numeric text, so that text and any value outside 1 to the number
  // of choices clear the combo. For example, "3" selects index 2.
  const int value = std::atoi(symbol.c_str());
  Control<QComboBox>(kSymbol)->setCurrentIndex(
      value >= 1 && value <= static_cast<int>(SymbolChoices().size())
          ? value - 1
          : -1);
  ShowRadioChoice(*this, kTestAlign, form_.test_align());
  ShowRadioChoice(*this, kVariableAlign, form_.variable_align());
  ShowRadioChoice(*this, kUnitAlign, form_.unit_align());
  Control<QCheckBox>(kJoin)->setChecked(form_.join());
  // This runs last because it reads the variable box and the alignment radios set just above.
  UpdatePicture();
}

void GraphItemsDlg::ShowRow(int row) {
  form_.SelectRow(row);
  Push();
}

// The combo is enabled only while the variable alignment's picture button is checked.
void GraphItemsDlg::UpdatePicture() {
  auto* picture = Control<QComboBox>(kPicture);
  const bool enabled =
      Control<QRadioButton>(kVariableAlign[kAlignPicture])->isChecked();
  picture->setEnabled(enabled);
  int index = -1;
  if (enabled) {
    // The line naming the variable shown, its "【…】" note aside.
    const std::string name = ToCp932(Control<QLineEdit>(kVariable)->text());
    // The first matching line wins; the `index < 0` test stops the search there.
    for (size_t i = 0; i < pictures_.size() && index < 0; ++i) {
      if (CutBracketedSuffix(pictures_[i]) == name) index = static_cast<int>(i);
    }
  }
  // The index is -1 when the combo is disabled or no line matches, which leaves the combo blank.
  picture->setCurrentIndex(index);
}

void GraphItemsDlg::PictureChosen(int index) {
  // Indexes outside the loaded lines are ignored.
  if (index < 0 || index >= static_cast<int>(pictures_.size())) return;
  Control<QLineEdit>(kVariable)->setText(
      FromCp932(CutBracketedSuffix(pictures_[static_cast<size_t>(index)])));
}

void GraphItemsDlg::Overwrite() {
  // An open cell edit is committed first, so the list model holds the typed value before the form
  // is changed.
  if (list_->EditActive()) list_->EndEdit();
  Pull();
  const GraphItemsForm::OverwriteResult result = form_.Overwrite();
  ShowMessages(services(), result.messages);
  // Row 0 means nothing was written; any reason was already shown by the messages above.
  if (result.row == 0) return;
  list_->RefreshRow(result.row);
  list_->ScrollToRow(result.row);
  // Selection is cleared and the legend's left box gets focus, ready for the next entry.
  list_->ClearSelection();
  Control<QLineEdit>(kLegendLeft)->setFocus();
}

void GraphItemsDlg::LoadStandard() {
  if (list_->EditActive()) list_->EndEdit();
  const std::filesystem::path file = context_.File(kDefaultSoilChartFile);
  std::error_code error;
  // The error_code overload does not throw. A missing or non-regular file warns and returns before
  // anything is asked.
  if (!std::filesystem::is_regular_file(file, error)) {
    ShowMessage(services(),
                Message::Numbered(grf_string::kFileNotFound, file.string()),
                MessageIcon::kWarning);
    return;
  }
  const Answer answer = services().Message(
      Utf8ToCp932("現在の書式を削除し 出荷時の標準書式に戻します.　"),
      Buttons::kOkCancel, MessageIcon::kQuestion);
  // Only OK replaces the items; any other answer leaves them untouched.
  if (answer != Answer::kOk) return;
  ShowMessages(services(), form_.ReplaceItemsFrom(file));
  // The whole list is refreshed even when messages were shown, because the rows may all have
  // changed.
  list_->Refresh();
}

void GraphItemsDlg::LoadFromDocument() {
  if (list_->EditActive()) list_->EndEdit();
  FileDialogSpec desc;
  desc.title = "書式読み込み";
  desc.folder = context_.RememberedFolder(kItemsFolderMemory);
  // With no remembered folder, the dialog opens at the installation root.
  if (desc.folder.empty()) desc.folder = context_.location().NativeRoot();
  desc.filter = kItemsFilter;
  desc.default_suffix = "gfd";
  const auto chosen = services().OpenFileName(desc);
  // An empty result means the user cancelled, and nothing changes.
  if (!chosen) return;
  const Messages messages = form_.ReplaceItemsFrom(*chosen);
  ShowMessages(services(), messages);
  // Any message stops the refresh and the folder memory, unlike LoadStandard.
  if (!messages.empty()) return;
  list_->Refresh();
  // The file's folder is remembered for the next load.
  context_.RememberFolder(kItemsFolderMemory, chosen->parent_path());
}

void GraphItemsDlg::accept() {
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  // Store's messages are shown, but the dialog closes whatever they say.
  ShowMessages(services(), form_.Store());
  QDialog::accept();
}

void GraphItemsDlg::reject() {
  if (list_->EditActive()) list_->EndEdit();
  // Only an edited list with rows in it asks before closing.
  if (form_.list().CancelNeedsQuestion()) {
    MarkChanged();
  } else {
    ClearChanged();
  }
  IdDialog::reject();
}

}  // namespace farn6
