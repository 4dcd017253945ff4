/*
 * A Qt dialog that edits the line-style settings through a LineStyleEditor. The constructor builds
 * the widgets, each tagged with a dialog id for Control<> lookups. ShowForm copies the editor's
 * form into the widgets and ReadForm copies it back. Every button change goes through Edit, which
 * reads the widgets, applies the change, shows the form again and marks the dialog changed. accept
 * has the editor check the form and fill a copy of the settings, then calls the store callback;
 * settings_ is updated and the dialog closes only when both succeed. RunLineStyles saves through
 * the installation and warns about the silt row afterwards.
 */
#include "sheet/registry/ui/line_style_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/registry/register_string_ids.h"
#include "sheet/registry/ui/registry_commands.h"

namespace farn6 {

namespace {

using N = LineStyleNumber;

// The box of each number, in LineStyleNumber order.
constexpr int kNumberIds[kLineStyleNumbers] = {
    LineStyleDlg::kTitleRuleWidth,  LineStyleDlg::kTitleRuleDash,
    LineStyleDlg::kTitleRuleGap,    LineStyleDlg::kFrameLineWidth,
    LineStyleDlg::kColumnLineWidth, LineStyleDlg::kRowLineWidth,
    LineStyleDlg::kRowLineDash,     LineStyleDlg::kRowLineGap,
    LineStyleDlg::kSiltRow,         LineStyleDlg::kTopMargin,
    LineStyleDlg::kLeftMargin,      LineStyleDlg::kTitlePosition,
};

// Indexes by the enum value, so kNumberIds must list the boxes in LineStyleNumber order.
int IdOf(N number) { return kNumberIds[static_cast<int>(number)]; }

QLineEdit* NumberEdit(N number) {
  auto* edit = IdDialog::WithId(new QLineEdit, IdOf(number));
  edit->setAlignment(Qt::AlignRight);
  edit->setMaxLength(8);
  // The box is sized for five digits plus padding, although up to eight characters can be typed.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("00000") + 16);
  return edit;
}

QCheckBox* Check(const char* utf8, int id) {
  return IdDialog::WithId(new QCheckBox(QString::fromUtf8(utf8)), id);
}

// A row of labelled numbers from `column` on: label, box, label, box ...
void AddNumbers(QGridLayout* grid, int row,
                std::initializer_list<std::pair<const char*, N>> numbers,
                int column = 0) {
  // Each pair takes two columns. The column after the last pair stretches, which keeps the boxes
  // packed to the left.
  for (const auto& [label, number] : numbers) {
    grid->addWidget(DialogLabel(label), row, column++, Qt::AlignRight);
    grid->addWidget(NumberEdit(number), row, column++);
  }
  grid->setColumnStretch(column, 1);
}

// The colour as a swatch behind the code, the text kept readable.
void PaintSwatch(QLineEdit* edit, ColorRef colour) {
  const QColor swatch(RedOf(colour), GreenOf(colour), BlueOf(colour));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, swatch);
  // Dark swatches get white text. For example, black (lightness 0) gives white text and grey
  // 160,160,160 gives black.
  palette.setColor(QPalette::Text,
                   swatch.lightness() < 140 ? Qt::white : Qt::black);
  edit->setPalette(palette);
}

// Puts the accepted settings in the installation and saves Sys.ndx; a
// failed save leaves the settings in memory as they were.
Messages StoreLineStyles(SheetInstallation& installation,
                         const SysSettings& settings) {
  // The previous settings are kept so a failed save can put them back.
  const SysSettings previous = installation.sys;
  installation.sys = settings;
  if (installation.SaveSettings()) return {};
  installation.sys = previous;
  return {Message::Numbered(register_string::kPathNotSaved,
                            installation.InstallFile("Sys.ndx").string())};
}

void RunLineStyles(RegistryHost& host) {
  SheetInstallation& installation = host.installation();
  LineStyleDlg dialog(
      installation.sys,
      [&installation](const SysSettings& settings) {
        return StoreLineStyles(installation, settings);
      },
      host.services(), EnterModeFromSetting(installation.sys.enter_key_mode),
      host.window());
  // The result is not checked, because accept has already saved the settings itself.
  dialog.exec();
  // However the dialog ended, an odd silt row is pointed out again.
  ShowMessages(host.services(), SiltRowWarning(installation.sys));
  host.Redraw();
}

}  // namespace

LineStyleDlg::LineStyleDlg(const SysSettings& settings, Store store,
                           UiServices& services, EnterMode enter_mode,
                           QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("様式 線種"), services,
               enter_mode, parent),
      settings_(settings),
      store_(std::move(store)),
      editor_(settings) {
  auto* title_box = new QGroupBox(QString::fromUtf8("調査件名の下線"));
  auto* title = new QGridLayout(title_box);
  AddNumbers(title, 0,
             {{"太さ", N::kTitleRuleWidth},
              {"実線部", N::kTitleRuleDash},
              {"空白部", N::kTitleRuleGap}});

  auto* frame_box = new QGroupBox(QString::fromUtf8("表枠"));
  auto* frame = new QGridLayout(frame_box);
  // The frame row starts with a lone label in column 0, so its pairs begin at column 1.
  frame->addWidget(DialogLabel("太さ"), 0, 0);
  AddNumbers(frame, 0,
             {{"横線", N::kFrameLineWidth}, {"たて線", N::kColumnLineWidth}},
             1);

  auto* rows_box = new QGroupBox(QString::fromUtf8("横罫線"));
  auto* rows = new QGridLayout(rows_box);
  AddNumbers(rows, 0,
             {{"太さ", N::kRowLineWidth},
              {"実線部", N::kRowLineDash},
              {"空白部", N::kRowLineGap}});
  auto* colour_mode =
      WithId(new QRadioButton(QString::fromUtf8("ｶﾗｰ")), kColourLines);
  auto* black_mode =
      WithId(new QRadioButton(QString::fromUtf8("白黒")), kBlackLines);
  // The group makes the two line modes mutually exclusive.
  auto* modes = new QButtonGroup(this);
  modes->addButton(colour_mode);
  modes->addButton(black_mode);
  auto* code = WithId(new QLineEdit, kColourCode);
  code->setMaxLength(16);
  code->setFixedWidth(code->fontMetrics().horizontalAdvance("0x000000") + 20);
  auto* choose =
      WithId(new QPushButton(QString::fromUtf8("色")), kChooseColour);
  // With autoDefault off, the colour button does not become the button that Enter presses.
  choose->setAutoDefault(false);
  auto* mode_row = new QHBoxLayout;
  mode_row->addWidget(colour_mode);
  mode_row->addWidget(code);
  mode_row->addWidget(choose);
  mode_row->addSpacing(12);
  mode_row->addWidget(black_mode);
  mode_row->addStretch(1);
  // The row spans seven columns: three label-and-box pairs plus the stretch column that AddNumbers
  // set.
  rows->addLayout(mode_row, 1, 0, 1, 7);

  auto* data_box = new QGroupBox(QString::fromUtf8("データの表示"));
  auto* data = new QGridLayout(data_box);
  data->addWidget(Check("深さに '－' を付ける", kDepthNegative), 0, 0, 1, 4);
  data->addWidget(Check("深さ１列目に 'GL' を付ける", kDepthPrefixGL), 1, 0, 1,
                  4);
  data->addWidget(Check("深さを ( ) で囲む", kDepthParentheses), 2, 0, 1, 4);
  data->addWidget(DialogLabel("ｼﾙﾄ分のﾃﾞｰﾀ位置"), 3, 0);
  data->addWidget(NumberEdit(N::kSiltRow), 3, 1);
  data->addWidget(DialogLabel("行目"), 3, 2);
  data->setColumnStretch(3, 1);

  auto* margin_box = new QGroupBox(QString::fromUtf8("マージン (mm)"));
  auto* margin = new QGridLayout(margin_box);
  margin->addWidget(DialogLabel("トップ"), 0, 0);
  margin->addWidget(NumberEdit(N::kTopMargin), 0, 1);
  margin->addWidget(DialogLabel("レフト"), 1, 0);
  margin->addWidget(NumberEdit(N::kLeftMargin), 1, 1);
  margin->addWidget(DialogLabel("タイトル上マージン"), 2, 0);
  margin->addWidget(NumberEdit(N::kTitlePosition), 2, 1);
  margin->setColumnStretch(2, 1);

  auto* company_box = new QGroupBox(QString::fromUtf8("調査業者名の初期設定"));
  auto* company = new QVBoxLayout(company_box);
  auto* company_name = WithId(new QLineEdit, kCompanyName);
  // The box is wide enough for sixteen copies of one wide character.
  company_name->setMinimumWidth(company_name->fontMetrics().horizontalAdvance(
      QString(16, QChar(0x6F22))));
  company->addWidget(company_name);

  auto* standard =
      WithId(new QPushButton(QString::fromUtf8("標準の設定")), kStandard);
  auto* black_and_white =
      WithId(new QPushButton(QString::fromUtf8("白黒罫線")), kBlackAndWhite);
  auto* presets = new QWidget;
  auto* preset_row = new QHBoxLayout(presets);
  preset_row->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {standard, black_and_white}) {
    button->setAutoDefault(false);
    preset_row->addWidget(button);
  }

  auto* left = new QVBoxLayout;
  left->addWidget(title_box);
  left->addWidget(frame_box);
  left->addWidget(rows_box);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(data_box);
  right->addWidget(margin_box);
  right->addWidget(company_box);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(MakeOkCancelRow(presets));

  // The form is filled before any signal is connected, so its setText and setChecked calls run no
  // handlers.
  ShowForm();

  connect(colour_mode, &QRadioButton::clicked, this, [this] {
    Edit([](LineStyleEditor& e) { e.SetBlackRowLines(false); });
  });
  connect(black_mode, &QRadioButton::clicked, this, [this] {
    Edit([](LineStyleEditor& e) { e.SetBlackRowLines(true); });
  });
  connect(standard, &QPushButton::clicked, this,
          [this] { Edit([](LineStyleEditor& e) { e.ApplyStandard(); }); });
  connect(black_and_white, &QPushButton::clicked, this,
          [this] { Edit([](LineStyleEditor& e) { e.ApplyBlackAndWhite(); }); });
  connect(choose, &QPushButton::clicked, this, [this] { ChooseColour(); });
  connect(code, &QLineEdit::textChanged, this, [this] {
    // While ShowForm is filling the boxes, a colour refresh would read half-filled widgets back
    // into the form.
    if (!showing_) ShowColour();
  });
  TrackUserChanges();
}

void LineStyleDlg::ShowForm() {
  showing_ = true;
  const LineStyleForm& f = editor_.form();
  for (int i = 0; i < kLineStyleNumbers; ++i)
    Control<QLineEdit>(kNumberIds[i])->setText(FromCp932(f.numbers[i]));
  Control<QRadioButton>(kColourLines)->setChecked(!f.black_row_lines);
  Control<QRadioButton>(kBlackLines)->setChecked(f.black_row_lines);
  Control<QLineEdit>(kColourCode)->setText(FromCp932(f.row_line_colour));
  Control<QCheckBox>(kDepthNegative)->setChecked(f.depth_negative);
  Control<QCheckBox>(kDepthPrefixGL)->setChecked(f.depth_prefix_gl);
  Control<QCheckBox>(kDepthParentheses)->setChecked(f.depth_parentheses);
  Control<QLineEdit>(kCompanyName)->setText(FromCp932(f.company_name));
  showing_ = false;
  // These run after showing_ is cleared, because ShowColour reads all the widgets back into the
  // form, which now match it.
  ShowModes();
  ShowColour();
}

void LineStyleDlg::ReadForm() {
  LineStyleForm& f = editor_.form();
  for (int i = 0; i < kLineStyleNumbers; ++i)
    f.numbers[i] = ToCp932(Control<QLineEdit>(kNumberIds[i])->text());
  // The mode is read from the black button alone, relying on the button group keeping the two
  // exclusive.
  f.black_row_lines = Control<QRadioButton>(kBlackLines)->isChecked();
  f.row_line_colour = ToCp932(Control<QLineEdit>(kColourCode)->text());
  f.depth_negative = Control<QCheckBox>(kDepthNegative)->isChecked();
  f.depth_prefix_gl = Control<QCheckBox>(kDepthPrefixGL)->isChecked();
  f.depth_parentheses = Control<QCheckBox>(kDepthParentheses)->isChecked();
  f.company_name = ToCp932(Control<QLineEdit>(kCompanyName)->text());
}

// Colour lines have a code and no gap; black lines the other way round.
void LineStyleDlg::ShowModes() {
  // Only the black mode enables the gap box, and only the colour mode enables the code box and
  // colour button.
  const bool black = Control<QRadioButton>(kBlackLines)->isChecked();
  Control<QWidget>(kColourCode)->setEnabled(!black);
  Control<QWidget>(kChooseColour)->setEnabled(!black);
  Control<QWidget>(IdOf(N::kRowLineGap))->setEnabled(black);
}

void LineStyleDlg::ShowColour() {
  // The colour code just typed reaches the editor before the swatch is painted from it.
  ReadForm();
  PaintSwatch(Control<QLineEdit>(kColourCode), editor_.Colour());
}

void LineStyleDlg::ChooseColour() {
  ReadForm();
  const std::optional<ColorRef> chosen =
      services().ChooseColor(editor_.Colour());
  // A cancelled chooser leaves the form and the change mark as they were.
  if (!chosen) return;
  Edit([&chosen](LineStyleEditor& e) { e.SetColour(*chosen); });
}

template <class Change>
void LineStyleDlg::Edit(Change change) {
  // Reading first keeps typed but unapplied text from being lost when ShowForm rewrites the boxes.
  ReadForm();
  change(editor_);
  ShowForm();
  MarkChanged();
}

void LineStyleDlg::accept() {
  ReadForm();
  SysSettings accepted = settings_;
  // The editor fills a copy, so a refusal leaves settings_ unchanged. The refusal names the field
  // that should take focus.
  if (const auto refusal = editor_.Store(accepted)) {
    ShowMessage(services(), refusal->message, MessageIcon::kWarning);
    // Focus goes to the company name when the refusal is about neither a number nor the colour.
    int id = kCompanyName;
    if (refusal->field == LineStyleRefusal::Field::kNumber)
      id = IdOf(refusal->number);
    else if (refusal->field == LineStyleRefusal::Field::kColour)
      id = kColourCode;
    // If no line edit has that id, only the message is shown.
    if (auto* edit = Control<QLineEdit>(id)) {
      edit->setFocus();
      edit->selectAll();
    }
    return;
  }
  // A failed save keeps the dialog open with the edits intact, and settings_ is not changed.
  const Messages failed = store_(accepted);
  if (!failed.empty()) {
    ShowMessages(services(), failed);
    return;
  }
  settings_ = accepted;
  IdDialog::accept();
}

void RegisterLineStyleCommand(CommandTable& table, RegistryHost& host) {
  // The handler keeps a pointer to the host, so the host must outlive the command table's handler.
  RegistryHost* h = &host;
  table.SetHandler(sht_command::kLineStyles, [h] { RunLineStyles(*h); });
}

}  // namespace farn6
