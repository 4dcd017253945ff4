/*
 * Builds the heading dialog over a HeaderEntry, which holds the heading lines and print switches
 * while the dialog is open. Two tables tie each text field and free-text combo to its heading
 * line, so ShowLines copies entry lines into the controls and ReadControls copies them back. The
 * radio pairs and the frame check map to the switches. The water-level combo is settled when focus
 * leaves it, and the import button fills the entry from a chosen bore-log file. OK reads all
 * controls and calls Store on the sheet, and its result decides whether RunHeader marks the
 * document.
 */
#include "sheet/entry/ui/header_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "common/qt/qt_text.h"
#include "common/ui/command_table.h"
#include "common/ui/dialog_controls.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/ui/bore_log_chooser.h"
#include "sheet/entry/ui/entry_commands.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

namespace {

// The plain text fields and the heading line each shows.
constexpr struct {
  // Each entry pairs a control id with the heading line number that HeaderEntry::Line and SetLine
  // use for it.
  int id;
  int line;
} kTextFields[] = {
    {HeaderDlg::kTitle1, header::kTitle1},
    {HeaderDlg::kTitle2, header::kTitle2},
    {HeaderDlg::kStation, header::kStation},
    {HeaderDlg::kDatumKind, header::kDatumKind},
    {HeaderDlg::kElevation, header::kElevation},
    {HeaderDlg::kYear, header::kYear},
    {HeaderDlg::kMonth, header::kMonth},
    {HeaderDlg::kDay, header::kDay},
    {HeaderDlg::kVerticalHeading, header::kVerticalHeading},
    {HeaderDlg::kSheetNote, header::kSheetNote},
    {HeaderDlg::kChartNote1, header::kChartNote1},
    {HeaderDlg::kChartNote2, header::kChartNote2},
    {HeaderDlg::kChartNote3, header::kChartNote3},
    {HeaderDlg::kMemo, header::kMemo},
    {HeaderDlg::kLatitude, header::kLatitude},
    {HeaderDlg::kLongitude, header::kLongitude},
    {HeaderDlg::kCompany, header::kCompany},
    {HeaderDlg::kTopsoilSplit, header::kTopsoilSplit},
};

// The combo boxes with free text.
constexpr struct {
  // Same pairing as kTextFields, but read and written through each combo's edit text.
  int id;
  int line;
} kComboFields[] = {
    {HeaderDlg::kEngineer, header::kEngineer},
    {HeaderDlg::kEra, header::kEra},
    {HeaderDlg::kWaterLevel, header::kWaterLevel},
    {HeaderDlg::kWaterCondition, header::kWaterCondition},
};

// The combo is editable with NoInsert, so confirmed typed text stays as edit text and is never
// added as an item; the item list stays as given.
QComboBox* Combo(int id, std::initializer_list<const char*> items, int width) {
  auto* combo = IdDialog::WithId(new QComboBox, id);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  for (const char* item : items) combo->addItem(QString::fromUtf8(item));
  combo->setFixedWidth(width);
  return combo;
}

// Two radios in a titled box; index 0 is the first.
QGroupBox* RadioPair(const char* title, const char* first, int first_id,
                     const char* second, int second_id) {
  auto* box = new QGroupBox(QString::fromUtf8(title));
  auto* layout = new QHBoxLayout(box);
  // The group is owned by the box and makes the two radios exclusive. It is not kept, because the
  // radios are reached by id.
  auto* group = new QButtonGroup(box);
  for (auto [text, id] : {std::pair{first, first_id}, {second, second_id}}) {
    auto* radio =
        IdDialog::WithId(new QRadioButton(QString::fromUtf8(text)), id);
    group->addButton(radio);
    layout->addWidget(radio);
  }
  layout->addStretch(1);
  return box;
}

// Two radios as a choice: 0 or 1, or nothing when neither is checked
// (a stored value outside 0 and 1 is kept).
void ShowChoice(const HeaderDlg& d, int first, int second, int value) {
  d.Control<QRadioButton>(first)->setChecked(value == 0);
  d.Control<QRadioButton>(second)->setChecked(value == 1);
}

// A value is written only for a checked radio, so an untouched pair leaves a stored 3 as 3.
void ReadChoice(const HeaderDlg& d, int first, int second, int& value) {
  if (d.Control<QRadioButton>(first)->isChecked()) value = 0;
  if (d.Control<QRadioButton>(second)->isChecked()) value = 1;
}

}  // namespace

HeaderDlg::HeaderDlg(SheetData& sheet, SheetInstallation& installation,
                     UiServices& services, EnterMode enter_mode,
                     QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("見出し"), services, enter_mode,
               parent),
      sheet_(sheet),
      installation_(installation),
      entry_(sheet) {
  // Pixel widths for long text, short text and the small date number fields.
  constexpr int kWide = 360, kShort = 96, kNumber = 44;
  // The survey and where it was made.
  auto* survey = new QGridLayout;
  // row advances only in the last addWidget of each line, so controls that share a line are placed
  // before the increment.
  int row = 0;
  survey->addWidget(DialogLabel("調査件名1"), row, 0);
  survey->addWidget(DialogEdit(kTitle1, kWide), row++, 1, 1, 3);
  survey->addWidget(DialogLabel("調査件名2"), row, 0);
  survey->addWidget(DialogEdit(kTitle2, kWide), row++, 1, 1, 3);
  survey->addWidget(DialogLabel("測点番号"), row, 0);
  survey->addWidget(DialogEdit(kStation, kShort), row++, 1);
  survey->addWidget(DialogLabel("AP.TP種別"), row, 0);
  survey->addWidget(DialogEdit(kDatumKind, kShort), row, 1);
  survey->addWidget(DialogLabel("孔口標高"), row, 2, Qt::AlignRight);
  auto* elevation = new QHBoxLayout;
  elevation->addWidget(DialogEdit(kElevation, kShort));
  elevation->addWidget(DialogLabel("m"));
  elevation->addStretch(1);
  survey->addLayout(elevation, row++, 3);
  survey->addWidget(DialogLabel("北緯"), row, 0);
  survey->addWidget(DialogEdit(kLatitude, kShort + 40), row, 1);
  survey->addWidget(DialogLabel("東経"), row, 2, Qt::AlignRight);
  survey->addWidget(DialogEdit(kLongitude, kShort + 40), row++, 3);

  survey->addWidget(DialogLabel("整理担当者"), row, 0);
  auto* engineer = Combo(kEngineer, {}, 200);
  // OnInitDialog: the engineers of M.mst in file order; none without it.
  if (const auto names = ReadMasterLines(installation.InstallFile("M.mst"),
                                         kEngineerLineForHeader)) {
    for (const std::string& name : *names) engineer->addItem(FromCp932(name));
  }
  survey->addWidget(engineer, row++, 1, 1, 3);
  survey->addWidget(DialogLabel("作成日"), row, 0);
  auto* date = new QHBoxLayout;
  // The era combo offers three eras but stays editable, so any era text can be typed.
  date->addWidget(Combo(kEra, {"令和", "平成", "昭和"}, 72));
  date->addWidget(DialogEdit(kYear, kNumber));
  date->addWidget(DialogLabel("年"));
  date->addWidget(DialogEdit(kMonth, kNumber));
  date->addWidget(DialogLabel("月"));
  date->addWidget(DialogEdit(kDay, kNumber));
  date->addWidget(DialogLabel("日"));
  date->addStretch(1);
  survey->addLayout(date, row++, 1, 1, 3);

  survey->addWidget(DialogLabel("孔内水位 GL."), row, 0);
  auto* water = new QHBoxLayout;
  auto* level = Combo(kWaterLevel, {}, 200);
  // The combo holds the focus for its edit field: it sees the field left.
  level->installEventFilter(this);
  // Only textEdited, which Qt emits for typing and not for setEditText, sets water_typed_;
  // eventFilter clears it when the field is left.
  connect(level->lineEdit(), &QLineEdit::textEdited, this,
          [this] { water_typed_ = true; });
  water->addWidget(level);
  water->addWidget(DialogLabel("m"));
  water->addSpacing(12);
  water->addWidget(DialogLabel("測定条件"));
  // The empty third item lets the condition be picked as blank.
  water->addWidget(Combo(kWaterCondition, {"自然", "泥水", ""}, 72));
  water->addStretch(1);
  survey->addLayout(water, row++, 1, 1, 3);
  survey->addWidget(DialogLabel("縦書き見出し"), row, 0);
  survey->addWidget(DialogEdit(kVerticalHeading, kWide), row++, 1, 1, 3);
  survey->addWidget(DialogLabel("調査業者名"), row, 0);
  survey->addWidget(DialogEdit(kCompany, kWide), row++, 1, 1, 3);
  survey->addWidget(DialogLabel("メモ"), row, 0);
  survey->addWidget(DialogEdit(kMemo, kWide), row++, 1, 1, 3);
  survey->setColumnStretch(3, 1);

  // The notes printed at the foot of each sheet and chart.
  auto* notes = new QGroupBox(QString::fromUtf8("特記事項"));
  auto* note_grid = new QGridLayout(notes);
  note_grid->addWidget(DialogLabel("データシート ( 試験結果一覧表 )"), 0, 0, 1,
                       2);
  note_grid->addWidget(DialogLabel("最下行"), 1, 0);
  note_grid->addWidget(DialogEdit(kSheetNote), 1, 1);
  note_grid->addWidget(DialogLabel("土性図"), 2, 0, 1, 2);
  note_grid->addWidget(DialogLabel("1行目"), 3, 0);
  note_grid->addWidget(DialogEdit(kChartNote1), 3, 1);
  note_grid->addWidget(DialogLabel("2行目"), 4, 0);
  note_grid->addWidget(DialogEdit(kChartNote2), 4, 1);
  note_grid->addWidget(DialogLabel("3行目"), 5, 0);
  note_grid->addWidget(DialogEdit(kChartNote3), 5, 1);

  auto* left = new QVBoxLayout;
  left->addLayout(survey);
  left->addWidget(notes);
  left->addStretch(1);

  // How the sheet prints, and the bore-log file the heading comes from.
  auto* right = new QVBoxLayout;
  right->addWidget(
      RadioPair("データ数 セル", "単数", kSingleData, "複数", kMultiData));
  auto* style = RadioPair("柱状図種別", "シンプル様式", kSimpleStyle,
                          "ＪＡＣＩＣ様式", kJacicStyle);
  // The always-split-topsoil switch of the JACIC layers, shown only.
  auto* topsoil = DialogEdit(kTopsoilSplit, 28);
  // The field is read-only, unfocusable and painted in the window colour, so it looks like a label
  // but keeps its id for ShowLines and ReadControls.
  topsoil->setReadOnly(true);
  topsoil->setFocusPolicy(Qt::NoFocus);
  topsoil->setToolTip(QString::fromUtf8("常に表土分割"));
  QPalette palette = topsoil->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  topsoil->setPalette(palette);
  // RadioPair gives its box a QHBoxLayout, so the cast holds, and the field lands after the
  // stretch at the box's right edge.
  static_cast<QHBoxLayout*>(style->layout())->addWidget(topsoil);
  right->addWidget(style);
  right->addWidget(
      RadioPair("印刷様式", "1 すべて", kFormAll, "2 データ", kFormData));
  right->addWidget(WithId(
      new QCheckBox(QString::fromUtf8("タイトルに枠線を付ける")), kTitleFrame));
  auto* open = new QGroupBox(QString::fromUtf8("柱状図 開く"));
  auto* open_layout = new QVBoxLayout(open);
  auto* read = WithId(new QPushButton(QString::fromUtf8("見出し読み込み")),
                      kReadHeading);
  // Without auto-default the button never becomes the default, so Enter in a field does not start
  // an import.
  read->setAutoDefault(false);
  open_layout->addWidget(read);
  right->addWidget(open);
  right->addStretch(1);

  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addSpacing(8);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(MakeOkCancelRow());

  const QDate today = QDate::currentDate();
  // Today's date reaches the entry before ShowLines, so whatever ProposeDate sets appears in the
  // date fields.
  entry_.ProposeDate(today.year(), today.month(), today.day());
  ShowLines();
  ShowWaterChoices();
  ShowChoice(*this, kSingleData, kMultiData, entry_.switches().multi_data);
  ShowChoice(*this, kSimpleStyle, kJacicStyle,
             entry_.switches().bore_log_style);
  ShowChoice(*this, kFormAll, kFormData, entry_.switches().sheet_form);
  Control<QCheckBox>(kTitleFrame)
      ->setChecked(entry_.switches().title_frame != 0);
  TrackUserChanges();
  // Picking an item is a change too, typed text is tracked by the edits.
  for (auto* combo : findChildren<QComboBox*>())
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this] { MarkChanged(); });
  // ClearChanged runs after every control is filled and every tracker is connected, so the dialog
  // opens unchanged.
  ClearChanged();
  connect(read, &QPushButton::clicked, this, [this] { ReadHeading(); });
}

void HeaderDlg::ShowLines() {
  for (const auto& field : kTextFields)
    Control<QLineEdit>(field.id)->setText(FromCp932(entry_.Line(field.line)));
  // setEditText is used rather than picking an item, so a stored line that is not in the list
  // still shows.
  for (const auto& field : kComboFields)
    Control<QComboBox>(field.id)->setEditText(
        FromCp932(entry_.Line(field.line)));
}

void HeaderDlg::ShowWaterChoices() {
  auto* level = Control<QComboBox>(kWaterLevel);
  // The blocker keeps clear() and addItem from emitting currentIndexChanged, which would mark the
  // dialog changed.
  const QSignalBlocker quiet(level);
  // The typed level stays; the user picks one of the new items.
  const QString typed = level->currentText();
  level->clear();
  for (const std::string& choice : entry_.WaterChoices())
    level->addItem(FromCp932(choice));
  // clear() also empties the edit text, so the saved text is put back.
  level->setEditText(typed);
}

void HeaderDlg::ReadControls() {
  for (const auto& field : kTextFields)
    entry_.SetLine(field.line, ToCp932(Control<QLineEdit>(field.id)->text()));
  for (const auto& field : kComboFields)
    entry_.SetLine(field.line,
                   ToCp932(Control<QComboBox>(field.id)->currentText()));
  // switches refers into entry_, so ReadChoice writes straight into the entry.
  HeaderSwitches& switches = entry_.switches();
  ReadChoice(*this, kSingleData, kMultiData, switches.multi_data);
  ReadChoice(*this, kSimpleStyle, kJacicStyle, switches.bore_log_style);
  ReadChoice(*this, kFormAll, kFormData, switches.sheet_form);
  // Stored as 1 or 0, which matches the constructor's title_frame != 0 test.
  switches.title_frame = Control<QCheckBox>(kTitleFrame)->isChecked() ? 1 : 0;
}

bool HeaderDlg::eventFilter(QObject* watched, QEvent* event) {
  auto* level = Control<QComboBox>(kWaterLevel);
  // Only leaving the water-level combo acts here, and every event then goes on to IdDialog.
  if (event->type() == QEvent::FocusOut && level != nullptr &&
      watched == level) {
    water_typed_ = false;
    // Level and condition go into the entry first, because LeaveWaterLevel takes no arguments and
    // works from the entry's lines.
    entry_.SetLine(header::kWaterLevel, ToCp932(level->currentText()));
    // A choice of the import puts its condition beside the level.
    entry_.SetLine(header::kWaterCondition,
                   ToCp932(Control<QComboBox>(kWaterCondition)->currentText()));
    const QString shown = FromCp932(entry_.LeaveWaterLevel());
    // The level text is set again only when the entry changed it.
    if (shown != level->currentText()) level->setEditText(shown);
    Control<QComboBox>(kWaterCondition)
        ->setEditText(FromCp932(entry_.Line(header::kWaterCondition)));
  }
  return IdDialog::eventFilter(watched, event);
}

void HeaderDlg::ReadHeading() {
  // Controls are read first, so the style chosen on screen decides the import kind and typed lines
  // are in the entry before Import.
  ReadControls();
  // The second style radio stores 1, so choosing it passes true to Heading.
  const std::optional<BoreLogFile> file = ChooseBoreLogFile(
      services(), installation_.context,
      BoreLogImport::Heading(entry_.switches().bore_log_style != 0));
  // With no file chosen, neither the entry nor the controls change.
  if (!file) return;
  entry_.Import(*file);
  ShowLines();
  ShowWaterChoices();
  // An import always counts as a change, even when the lines read match those shown.
  MarkChanged();
}

void HeaderDlg::accept() {
  ReadControls();
  // Enter in the water level ends the dialog without leaving the field;
  // a level only shown as it was stored is left alone.
  if (water_typed_) {
    entry_.LeaveWaterLevel();
  } else {
    entry_.TakeWaterChoice();  // picked and confirmed with Enter
  }
  // Store writes the sheet and reports whether anything differed, and RunHeader marks the document
  // only then.
  stored_changes_ = entry_.Store(sheet_);
  IdDialog::accept();
}

namespace {

void RunHeader(EntryHost& host) {
  SheetDocument& document = host.document();
  HeaderDlg dialog(document.data, host.installation(), host.services(),
                   EntryEnterMode(host), host.window());
  // RunEntryDialog is not used here because it marks the document on every OK; here an OK with no
  // differences leaves it unmarked.
  if (dialog.exec() == QDialog::Accepted && dialog.stored_changes())
    host.SetModified();
  // The view's style follows line 20 however the dialog ended.
  document.boring_log_style = BoreLogStyleOf(document.data);
  host.Redraw();
}

}  // namespace

void RegisterHeaderCommand(CommandTable& table, EntryHost& host) {
  // The handler keeps a raw pointer, so host must outlive the table.
  EntryHost* h = &host;
  table.SetHandler(sht_command::kHeader, [h] { RunHeader(*h); });
}

}  // namespace farn6
