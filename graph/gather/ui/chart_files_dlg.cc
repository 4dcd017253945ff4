/*
 * Lets the user edit one chart's list of data files and the chart-wide values that go with it, and
 * writes them back into the document's tables on OK. The list is a working copy held by `editor_`
 * and shown in `list_`; the entry panel mirrors one row at a time. Clicking a row loads it into
 * the panel (ShowRow). Panel edits reach the list only through "追加 上書き↑" (Overwrite), except a
 * file condition, which is written straight to the selected row. Chart-wide fields are filled from
 * `tables_` while the dialog is built, and StoreChartValues writes them back, called only from
 * accept after `editor_.Store`.
 */
#include "graph/gather/ui/chart_files_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "common/install/install_context.h"
#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "graph/gather/boring_heading.h"
#include "graph/gather/file_list.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/gather/search_condition.h"
#include "graph/gather/ui/condition_dlg.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"

namespace farn6 {

namespace {

// Items of the scatter symbol combo. A row's symbol cell is shown by selecting the item with the
// same text (SetField), and Field reads the item text back.
constexpr const char* kSymbols[] = {"●", "○", "×", "▲", "△"};
// Items of the histogram pattern combo. Field returns the whole item text, digit included, so that
// whole text is what StoreChartValues writes back.
constexpr const char* kHatches[] = {"1 ／", "2 ＼", "3 ×", "4 ┼",
                                    "5 ─",  "6 │",  "0 ■"};

// Labels of the entry fields, by the list column they show.
const char* PanelLabel(ChartKind kind, int cell) {
  // `cell` counts from 1, as the list cells do, so cell 1 (the file) is entry 0. BuildPanel asks
  // for cells 1 and 2, then 3 up to FileListCells(kind).
  static const char* const soil[] = {"ﾌｧｲﾙ名", "調査件名", "地点No", "水位",
                                     "標高",   "深度",     "タイプ"};
  static const char* const scatter[] = {
      "ﾌｧｲﾙ名", "調査件名", "地点No", "標高", "ｼﾝﾎﾞﾙ", "ｻｲｽﾞ", "折れ線",
      "回帰線", "色RGB",    "記事",   "検索", "以上",  "以下"};
  static const char* const histogram[] = {
      "ﾌｧｲﾙ名", "調査件名", "地点No", "標高", "検索", "以上", "以下"};
  switch (kind) {
    case ChartKind::kSoilChart:
      return soil[cell - 1];
    case ChartKind::kScatter:
      return scatter[cell - 1];
    case ChartKind::kHistogram:
      return histogram[cell - 1];
  }
  // Only reached for a value outside the three kinds; the label is then empty.
  return "";
}

// Message text in CP932, the encoding that services().Message and the entry fields take here;
// ExamineChosen also puts it into a survey cell.
std::string StringText(int id) {
  return Utf8ToCp932(MessageText(Message::Numbered(id)));
}

// Width 0 is used for the summary field, whose room then comes from its layout stretch.
QLineEdit* ReadOnlyEdit(int id, int width) {
  QLineEdit* edit = DialogEdit(id, width);
  ShowReadOnly(edit, true);
  return edit;
}

const char* Caption(ChartKind kind) {
  switch (kind) {
    case ChartKind::kSoilChart:
      return "土性図 > ファイル指定";
    case ChartKind::kScatter:
      return "散布図 > ファイル指定";
    case ChartKind::kHistogram:
      return "ヒストグラム > ファイル指定";
  }
  return "";
}

// The soil chart has no PlotTables, so every kind but the histogram gets the scatter tables. The
// callers here avoid passing the soil chart: Files checks for it first, and the others run only
// for plot kinds.
PlotTables& Plot(GraphTables& tables, ChartKind kind) {
  if (kind == ChartKind::kHistogram) return tables.histogram;
  return tables.scatter;
}

// The stored file list of `kind`. The editor starts from it, and accept stores the edited list
// back into it.
TextTable& Files(GraphTables& tables, ChartKind kind) {
  if (kind == ChartKind::kSoilChart) return tables.soil.files;
  return Plot(tables, kind).files;
}

}  // namespace

// The dialog's id is the chart's command number, as RegisterChartDataCommands maps them.
int ChartFilesDlg::ResourceId(ChartKind kind) {
  switch (kind) {
    case ChartKind::kSoilChart:
      return 130;
    case ChartKind::kScatter:
      return 140;
    case ChartKind::kHistogram:
      return 171;
  }
  return 0;
}

// `conditions_` always exists. For the soil chart it is an empty table shaped like the plot
// conditions, because the soil chart keeps its one condition elsewhere (BuildSoilChart). For the
// plots it starts from the chart's conditions, which reach the tables again only in
// StoreChartValues. `folder_` is where Open starts.
ChartFilesDlg::ChartFilesDlg(ChartKind kind, GraphTables& tables,
                             const InstallContext& context,
                             const VariableCatalogue& catalogue,
                             bool scroll_to_end, UiServices& services,
                             EnterMode enter_mode, SheetSource source,
                             ResultDecimals decimals, QWidget* parent)
    : IdDialog(ResourceId(kind), QString::fromUtf8(Caption(kind)), services,
               enter_mode, parent),
      kind_(kind),
      tables_(tables),
      context_(context),
      catalogue_(catalogue),
      source_(std::move(source)),
      decimals_(decimals),
      editor_(kind, Files(tables, kind)),
      conditions_(
          kind == ChartKind::kSoilChart
              ? TextTable(PlotTables::kConditions, PlotTables::kConditionFields)
              : Plot(tables, kind).conditions),
      folder_(context.RememberedFolder(FileListFolderMemory(kind))) {
  // The list draws `editor_`'s model directly, so editor changes need a RefreshRow or Refresh to
  // show. The file number column cannot be edited in place.
  list_ = WithId(new RowListWidget(editor_.list(), this), kList);
  list_->SetColumnEditable(kFileNumberColumn, false);
  list_->setMinimumHeight(250);
  list_->FitWidthToColumns();

  // The stretch factor 1 gives any extra height to the list, not to the panel.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(BuildPanel());
  if (kind == ChartKind::kSoilChart) {
    layout->addWidget(BuildSoilChart());
  } else {
    layout->addWidget(BuildAllData());
  }
  layout->addLayout(MakeOkCancelRow());

  // An in-place edit changes the row behind the panel, so the row is shown again to keep the panel
  // in step, and the change is recorded.
  connect(list_, &RowListWidget::RowClicked, this,
          [this](int row) { ShowRow(row); });
  connect(list_, &RowListWidget::EditEnded, this, [this](int row, int) {
    ShowRow(row);
    MarkChanged();
  });

  if (kind == ChartKind::kScatter) {
    // The fits are shown with the chart's decimals.
    namespace f = scatter_file_field;
    // The list column of a cell is the cell number plus one, the same offset PanelCells uses. Only
    // the display is rounded; the stored text stays as gathered.
    const std::pair<int, int> results[] = {{f::kR, decimals.correlation},
                                           {f::kA0, decimals.coefficients},
                                           {f::kA1, decimals.coefficients}};
    for (const auto& [cell, places] : results) {
      // A structured binding cannot be captured by a lambda before C++20, so the count is copied
      // into a plain int first.
      const int shown_places = places;
      list_->SetColumnDisplay(cell + 1, [shown_places](const std::string& s) {
        return ShownResult(s, shown_places, ZeroDecimals::kGeneral);
      });
    }
  }

  // The entry fields start at the first row not in use, with the values a
  // new row takes.
  const int first_free = editor_.FirstFreeRow();
  // A first free row of 0 means every row is in use; the number field is then left empty, and
  // PanelCells and Overwrite read it as row 0.
  if (first_free > 0) {
    ProposeRow(first_free, /*keep_file=*/false);
    list_->SelectRow(first_free);
  } else {
    SetField(kNumber, "");
  }
  // Example: last used row 12 of 50 scrolls to row 13. With row 50 in use, `std::min` keeps the
  // target at 50.
  if (scroll_to_end) {
    // The row after the last filled one becomes the last row shown.
    const int last = editor_.list().LastUsedRow();
    list_->ScrollToRow(std::min(last + 1, editor_.list().row_count()));
  } else {
    list_->ScrollToRow(1);
  }
  TrackUserChanges();
}

// Members are destroyed before the QWidget base deletes its children, so without this line `list_`
// would outlive `editor_`, whose model it shows. Deleting it here ends it first.
ChartFilesDlg::~ChartFilesDlg() {
  // The list shows the editor's model.
  delete list_;
}

QWidget* ChartFilesDlg::BuildPanel() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(DialogLabel("No"), 0, 0);
  grid->addWidget(ReadOnlyEdit(kNumber, 32), 0, 1, Qt::AlignLeft);
  grid->addWidget(DialogLabel(PanelLabel(kind_, 1)), 1, 0);
  grid->addWidget(DialogEdit(kPath, 480), 1, 1, 1, 7, Qt::AlignLeft);
  grid->addWidget(DialogLabel(PanelLabel(kind_, 2)), 2, 0);
  grid->addWidget(DialogEdit(kSurvey, 480), 2, 1, 1, 7, Qt::AlignLeft);

  // The remaining cells, four to a line; the soil chart's short ones and
  // its condition share one line, so the dialog fits a laptop's screen.
  const int per_line = kind_ == ChartKind::kSoilChart ? 6 : 4;
  const std::vector<RowListColumn> columns = FileListColumns(kind_);
  int line = 3, col = 0;
  for (int cell = 3; cell <= FileListCells(kind_); ++cell) {
    const int id = columns[static_cast<size_t>(cell)].control_id;
    // A cell without a control id gets no field and takes no place in the grid.
    if (id == 0) continue;
    // The condition and its bounds share a line of their own.
    if (cell == FileConditionCell(kind_) && col != 0) {
      col = 0;
      ++line;
    }
    QWidget* field = nullptr;
    // The symbol is a combo only for the scatter plot; other kinds get line edits.
    if (kind_ == ChartKind::kScatter && id == kSymbol) {
      auto* combo = WithId(new QComboBox, id);
      for (const char* s : kSymbols) combo->addItem(QString::fromUtf8(s));
      // Empty until a row or a proposal fills it.
      combo->setCurrentIndex(-1);
      field = combo;
    } else if (cell == FileConditionCell(kind_)) {
      // The key is picked in the condition dialog, never typed.
      field = ReadOnlyEdit(id, 120);
    } else if (kind_ == ChartKind::kSoilChart && id == kStyle) {
      field = ReadOnlyEdit(id, 32);
    } else {
      // The legend needs more room than the short numeric cells.
      field = DialogEdit(id, id == kLegend ? 120 : 64);
    }
    grid->addWidget(DialogLabel(PanelLabel(kind_, cell)), line, col * 2);
    auto* box = new QHBoxLayout;
    box->addWidget(field);
    // The button opens the colour chooser for this field; it is connected below, only for the
    // scatter plot.
    if (kind_ == ChartKind::kScatter && id == kColour)
      box->addWidget(DialogButton("色", kColourButton));
    // Filled by ShowStyleName whenever SetField sets the style.
    if (kind_ == ChartKind::kSoilChart && id == kStyle) {
      auto* name = WithId(new QLabel, kStyleName);
      name->setMinimumWidth(80);
      box->addWidget(name);
    }
    box->addStretch(1);
    grid->addLayout(box, line, col * 2 + 1);
    if (++col == per_line) {
      col = 0;
      ++line;
    }
  }
  // The soil chart's examined-condition field follows the last cell. It shows the condition
  // ExamineChosen found in a chosen file, and it is not a list cell.
  if (kind_ == ChartKind::kSoilChart) {
    grid->addWidget(DialogLabel("条件"), line, col * 2);
    grid->addWidget(DialogEdit(kExaminedCondition, 64), line, col * 2 + 1,
                    Qt::AlignLeft);
  }
  // The buttons always take a line of their own below the fields.
  ++line;

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DialogButton("開く", kOpen));
  buttons->addWidget(DialogButton("追加 上書き↑", kOverwrite));
  buttons->addWidget(DialogButton("削除", kDelete));
  if (kind_ == ChartKind::kScatter) {
    buttons->addWidget(DialogButton("↑", kUp));
    buttons->addWidget(DialogButton("↓", kDown));
  }
  if (kind_ != ChartKind::kSoilChart)
    buttons->addWidget(DialogButton("検索条件", kFileCondition));
  buttons->addStretch(1);
  grid->addLayout(buttons, line, 0, 1, 2 * per_line);
  // The last column stretches, so the field pairs stay packed to the left.
  grid->setColumnStretch(2 * per_line - 1, 1);

  connect(Control<QPushButton>(kOpen), &QPushButton::clicked, this,
          [this] { Open(); });
  connect(Control<QPushButton>(kOverwrite), &QPushButton::clicked, this,
          [this] { Overwrite(); });
  connect(Control<QPushButton>(kDelete), &QPushButton::clicked, this,
          [this] { Delete(); });
  // The up, down and colour buttons are created only for the scatter plot, so only it connects
  // them; the same holds for the file condition button and the soil chart.
  if (kind_ == ChartKind::kScatter) {
    connect(Control<QPushButton>(kUp), &QPushButton::clicked, this,
            [this] { Move(true); });
    connect(Control<QPushButton>(kDown), &QPushButton::clicked, this,
            [this] { Move(false); });
    connect(Control<QPushButton>(kColourButton), &QPushButton::clicked, this,
            [this] { ChooseColour(kColour); });
  }
  if (kind_ != ChartKind::kSoilChart) {
    connect(Control<QPushButton>(kFileCondition), &QPushButton::clicked, this,
            [this] { EditFileCondition(); });
  }
  return panel;
}

// Shows the files table's all-data row, which holds the chart-wide settings and results. Results
// are shown rounded through SetResult. Only the editable settings and the common conditions are
// written back by StoreChartValues.
QWidget* ChartFilesDlg::BuildAllData() {
  const TextTable& files = Plot(tables_, kind_).files;
  auto* group = new QGroupBox(QString::fromUtf8("全データ"), this);
  auto* grid = new QGridLayout(group);
  // The label goes in column `col * 2` and the field in the column after it, as in BuildPanel.
  auto add = [grid](const char* label, QWidget* field, int row, int col) {
    grid->addWidget(DialogLabel(label), row, col * 2);
    grid->addWidget(field, row, col * 2 + 1, Qt::AlignLeft);
  };
  // A colour edit with its "色" button in one widget; the button opens ChooseColour for that edit.
  auto colour_box = [this](int field, int button) {
    auto* w = new QWidget(this);
    auto* box = new QHBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(DialogEdit(field, 72));
    box->addWidget(DialogButton("色", button));
    connect(Control<QPushButton>(button), &QPushButton::clicked, this,
            [this, field] { ChooseColour(field); });
    return w;
  };
  if (kind_ == ChartKind::kScatter) {
    namespace f = scatter_all_field;
    add("回帰線", DialogEdit(kAllWidth, 48), 0, 0);
    add("色RGB", colour_box(kAllColour, kAllColourButton), 0, 1);
    add("記事", DialogEdit(kAllLegend, 140), 0, 2);
    add("n", ReadOnlyEdit(kAllN, 56), 1, 0);
    add("r", ReadOnlyEdit(kAllR, 72), 1, 1);
    add("a0", ReadOnlyEdit(kAllA0, 72), 1, 2);
    add("a1", ReadOnlyEdit(kAllA1, 72), 1, 3);
    auto* show_r = WithId(new QCheckBox(QString::fromUtf8("r表示")), kShowR);
    auto* show_n = WithId(new QCheckBox(QString::fromUtf8("n表示")), kShowN);
    grid->addWidget(show_r, 0, 6);
    grid->addWidget(show_n, 0, 7);
    SetField(kAllWidth, files.Get(kAllDataRow, f::kRegressionWidth));
    SetField(kAllColour, files.Get(kAllDataRow, f::kColour));
    SetField(kAllLegend, files.Get(kAllDataRow, f::kLegendText));
    SetField(kAllN, files.Get(kAllDataRow, f::kN));
    SetResult(kAllR, files.Get(kAllDataRow, f::kR), decimals_.correlation);
    SetResult(kAllA0, files.Get(kAllDataRow, f::kA0), decimals_.coefficients);
    SetResult(kAllA1, files.Get(kAllDataRow, f::kA1), decimals_.coefficients);
    // Only "1" checks a box; StoreChartValues writes back "1" or "0".
    show_r->setChecked(files.Get(kAllDataRow, f::kShowR) == "1");
    show_n->setChecked(files.Get(kAllDataRow, f::kShowN) == "1");
  } else {
    namespace f = histogram_all_field;
    add("色RGB", colour_box(kHatchColour, kAllColourButton), 0, 0);
    auto* hatch = WithId(new QComboBox, kHatchPattern);
    for (const char* h : kHatches) hatch->addItem(QString::fromUtf8(h));
    // When no item matches the stored text, the combo stays on its first item, and that item is
    // what StoreChartValues writes on OK.
    hatch->setCurrentText(FromCp932(files.Get(kAllDataRow, f::kHatchPattern)));
    add("模様", hatch, 0, 1);
    add("n", ReadOnlyEdit(kAllN, 56), 1, 0);
    add("m", ReadOnlyEdit(kMean, 72), 1, 1);
    add("s", ReadOnlyEdit(kDeviation, 72), 1, 2);
    SetField(kHatchColour, files.Get(kAllDataRow, f::kHatchColour));
    SetField(kAllN, files.Get(kAllDataRow, f::kN));
    SetResult(kMean, files.Get(kAllDataRow, f::kMean), decimals_.mean);
    SetResult(kDeviation, files.Get(kAllDataRow, f::kDeviation),
              decimals_.deviation);
  }
  auto* conditions = new QHBoxLayout;
  conditions->addWidget(DialogButton("検索条件", kCommonCondition));
  QLineEdit* summary = ReadOnlyEdit(kSummary, 0);
  summary->setText(FromCp932(CommonConditionSummary(conditions_)));
  conditions->addWidget(summary, 1);
  // The condition row spans all eight grid columns; column 8 takes any spare width.
  grid->addLayout(conditions, 2, 0, 1, 8);
  grid->setColumnStretch(8, 1);
  connect(Control<QPushButton>(kCommonCondition), &QPushButton::clicked, this,
          [this] { EditCommonConditions(); });
  return group;
}

// Builds three groups: the heading, the boring file number with its read button, and the soil
// chart's condition. They are filled from the soil tables' stored heading, boring file setting and
// condition, and written back by StoreChartValues.
QWidget* ChartFilesDlg::BuildSoilChart() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* heading = new QGroupBox(QString::fromUtf8("見出し記事"));
  auto* grid = new QGridLayout(heading);
  // The label goes in column `col` and the field starts one column later, spanning `span` columns.
  auto add = [grid](const char* label, QWidget* field, int row, int col,
                    int span = 1) {
    grid->addWidget(DialogLabel(label), row, col);
    grid->addWidget(field, row, col + 1, 1, span);
  };
  add("調査件名1", DialogEdit(kTitle1), 0, 0, 5);
  add("調査件名2", DialogEdit(kTitle2), 1, 0, 5);
  add("地点No", DialogEdit(kHeadingPoint, 96), 2, 0);
  add("地盤高", DialogEdit(kGroundHeight, 96), 2, 2);
  add("整理年月日", DialogEdit(kDate, 96), 2, 4);
  add("担当者", DialogEdit(kEngineer, 96), 3, 0);
  auto* water = new QHBoxLayout;
  water->addWidget(DialogButton("GL", kPrefixToggle));
  water->addWidget(DialogEdit(kWaterPrefix, 40));
  water->addWidget(DialogEdit(kHeadingWater, 64));
  grid->addWidget(DialogLabel("孔内水位"), 3, 2);
  grid->addLayout(water, 3, 3);
  add("測定条件", DialogEdit(kWaterCondition, 96), 3, 4);
  grid->addWidget(
      WithId(new QCheckBox(QString::fromUtf8("常に表土分割")), kTopsoilSplit),
      2, 6);
  grid->setColumnStretch(7, 1);

  auto* boring = new QGroupBox(QString::fromUtf8(
      "見出し記事と柱状図（土質名、図模様）を適用するファイルNo. の指定"));
  auto* boring_row = new QHBoxLayout(boring);
  boring_row->addWidget(DialogLabel("ファイルNo."));
  boring_row->addWidget(DialogEdit(kBoringFile, 40));
  boring_row->addWidget(DialogButton("読み込み", kReadHeading));
  boring_row->addStretch(1);

  auto* condition = new QGroupBox(QString::fromUtf8("全データ から"));
  auto* condition_row = new QHBoxLayout(condition);
  condition_row->addWidget(DialogButton("検索条件", kCommonCondition));
  condition_row->addWidget(DialogLabel("検索"));
  condition_row->addWidget(ReadOnlyEdit(kSoilConditionKey, 140));
  condition_row->addWidget(DialogLabel("以上"));
  condition_row->addWidget(DialogEdit(kSoilConditionLower, 64));
  condition_row->addWidget(DialogLabel("以下"));
  condition_row->addWidget(DialogEdit(kSoilConditionUpper, 64));
  condition_row->addStretch(1);

  layout->addWidget(heading);
  auto* lower = new QHBoxLayout;
  lower->addWidget(boring);
  lower->addWidget(condition);
  layout->addLayout(lower);

  const SoilChartTables& soil = tables_.soil;
  const BoringHeading h = StoredHeading(soil);
  SetField(kTitle1, h.title1);
  SetField(kTitle2, h.title2);
  SetField(kHeadingPoint, h.point);
  SetField(kGroundHeight, h.ground_height);
  SetField(kDate, h.date);
  SetField(kEngineer, h.engineer);
  SetField(kWaterPrefix, h.water_prefix);
  SetField(kHeadingWater, h.water_level);
  SetField(kWaterCondition, h.condition);
  Control<QCheckBox>(kTopsoilSplit)->setChecked(h.topsoil_split);
  SetField(kBoringFile, soil.Setting(soil_line::kBoringFile));
  const SearchCondition c = SoilChartCondition(soil);
  SetField(kSoilConditionKey, c.key);
  SetField(kSoilConditionLower, c.lower);
  SetField(kSoilConditionUpper, c.upper);

  connect(Control<QPushButton>(kPrefixToggle), &QPushButton::clicked, this,
          [this] {
            // The toggle puts "GL." into an empty prefix. Any other text, typed or not, is
            // cleared.
            SetField(kWaterPrefix, Field(kWaterPrefix).empty() ? "GL." : "");
            MarkChanged();
          });
  connect(Control<QPushButton>(kReadHeading), &QPushButton::clicked, this,
          [this] { ReadHeading(); });
  // For the soil chart this id opens the single soil condition dialog. The plots' common
  // conditions group, which uses the same id, is not built for this kind.
  connect(Control<QPushButton>(kCommonCondition), &QPushButton::clicked, this,
          [this] { EditSoilCondition(); });
  return box;
}

// Takes CP932 text. Ids that are neither an edit nor a combo are ignored. Setting a value also
// refreshes what depends on it: the style name beside the soil style, and the background of colour
// fields.
void ChartFilesDlg::SetField(int id, const std::string& cp932) {
  if (auto* edit = Control<QLineEdit>(id)) {
    edit->setText(FromCp932(cp932));
  } else if (auto* combo = Control<QComboBox>(id)) {
    combo->setCurrentText(FromCp932(cp932));
  }
  if (kind_ == ChartKind::kSoilChart && id == kStyle) ShowStyleName();
  const bool colour =
      (kind_ == ChartKind::kScatter && (id == kColour || id == kAllColour)) ||
      (kind_ == ChartKind::kHistogram && id == kHatchColour);
  // Text is black or white to stay readable. Example: a colour of RGB(0, 0, 128) has lightness
  // (128 + 0) / 2 = 64, below 128, so its text is white.
  if (colour) {
    // The field shows its colour (0x00BBGGRR) behind the text.
    const ColorRef c = ColourValue(cp932);
    const QColor shown(RedOf(c), GreenOf(c), BlueOf(c));
    const bool dark = shown.lightness() < 128;
    // An empty colour field drops the style sheet and looks like any other edit.
    Control<QLineEdit>(id)->setStyleSheet(
        cp932.empty() ? QString()
                      : QString("background-color: %1; color: %2")
                            .arg(shown.name(), dark ? "white" : "black"));
  }
}

// An id with neither an edit nor a combo reads as empty text.
std::string ChartFilesDlg::Field(int id) const {
  if (auto* edit = Control<QLineEdit>(id)) return ToCp932(edit->text());
  if (auto* combo = Control<QComboBox>(id))
    return ToCp932(combo->currentText());
  return {};
}

void ChartFilesDlg::ShowStyleName() {
  const std::string style = Field(kStyle);
  // Only "0" and "1" have names; any other style leaves the label blank.
  const char* name = style == "0"   ? "シンプル版"
                     : style == "1" ? "JACIC版"
                                    : "";
  Control<QLabel>(kStyleName)->setText(QString::fromUtf8(name));
}

// The row comes from the number field, and std::atoi gives 0 for empty text. The vector holds cell
// N at index N - 1, the layout SetEntry and ExamineChosen use.
std::vector<std::string> ChartFilesDlg::PanelCells() const {
  const std::vector<RowListColumn> columns = FileListColumns(kind_);
  const int row = std::atoi(Field(kNumber).c_str());
  std::vector<std::string> cells;
  for (int cell = 1; cell <= FileListCells(kind_); ++cell) {
    const int id = columns[static_cast<size_t>(cell)].control_id;
    // Cells without a field (the regression results) stay as they were.
    cells.push_back(id ? Field(id) : editor_.list().Cell(row, cell + 1));
  }
  return cells;
}

// Cells missing from the end of `cells` clear their fields. Cells without a field are not touched.
void ChartFilesDlg::SetEntry(const std::vector<std::string>& cells) {
  const std::vector<RowListColumn> columns = FileListColumns(kind_);
  for (int cell = 1; cell <= FileListCells(kind_); ++cell) {
    const int id = columns[static_cast<size_t>(cell)].control_id;
    const size_t i = static_cast<size_t>(cell - 1);
    if (id) SetField(id, i < cells.size() ? cells[i] : std::string());
  }
}

void ChartFilesDlg::ShowRow(int row) {
  // Rows outside the list, such as 0 from an empty selection, leave the panel as it is.
  if (row < 1 || row > editor_.list().row_count()) return;
  // An empty row keeps the values a new row takes, and a file chosen but
  // not yet added.
  if (!editor_.RowInUse(row)) {
    // `file_pending_` carries a file chosen with Open over to the proposal, so clicking an empty
    // row does not lose it.
    ProposeRow(row, file_pending_);
    return;
  }
  // Showing a used row replaces the panel, so any file not yet added is dropped.
  file_pending_ = false;
  SetField(kNumber, std::to_string(row));
  SetEntry(editor_.RowCells(row));
}

void ChartFilesDlg::ProposeRow(int row, bool keep_file) {
  SetField(kNumber, std::to_string(row));
  // The proposal is built from what the panel shows now; with `keep_file` the chosen file's cells
  // are kept.
  SetEntry(editor_.ProposedEntry(row, PanelCells(), keep_file));
  // The examined condition belongs to the file just examined, so it is cleared together with that
  // file.
  if (!keep_file && kind_ == ChartKind::kSoilChart)
    SetField(kExaminedCondition, "");
}

// Histogram results are formatted with ZeroDecimals::kWhole, the plots' results with kGeneral. The
// tooltip keeps the full stored text.
void ChartFilesDlg::SetResult(int id, const std::string& stored, int decimals) {
  const ZeroDecimals zero = kind_ == ChartKind::kHistogram
                                ? ZeroDecimals::kWhole
                                : ZeroDecimals::kGeneral;
  auto* edit = Control<QLineEdit>(id);
  edit->setText(FromCp932(ShownResult(stored, decimals, zero)));
  edit->setToolTip(FromCp932(stored));
  // A long number shows its start, not its last digits.
  edit->setCursorPosition(0);
}

// Several files chosen at once go straight into the list through AddChosen. The first file's
// folder becomes the start folder of the next Open, and accept remembers it for this kind.
void ChartFilesDlg::Open() {
  FileDialogSpec desc;
  desc.title = "開く";
  desc.folder = folder_;
  desc.filter = kind_ == ChartKind::kSoilChart
                    ? "土性図1データシート(*.shw);;すべて(*.*)"
                    : "土性図1データシート (*.shw);;すべて(*.*)";
  desc.default_suffix = "shw";
  const std::vector<std::filesystem::path> chosen =
      services().OpenFileNames(desc);
  if (chosen.empty()) return;
  folder_ = chosen.front().parent_path();
  folder_chosen_ = true;
  if (chosen.size() > 1) {
    AddChosen(chosen);
    return;
  }
  // One file: only the entry fields, the list changes with "追加 上書き↑".
  std::vector<std::string> cells = PanelCells();
  ExamineChosen(chosen.front(), cells);
  SetEntry(cells);
  file_pending_ = true;
  MarkChanged();
}

// ExaminedFileStringId returns 0 for a usable sheet. A sheet that may be an external file asks Yes
// or No. Any other id puts its message text into the survey cell and refuses the file. The return
// value tells whether the file was accepted; the cells are filled either way.
bool ChartFilesDlg::ExamineChosen(const std::filesystem::path& path,
                                  std::vector<std::string>& cells) {
  ExaminedFile file = ExamineSheetFile(path, kind_);
  bool accepted = true;
  switch (ExaminedFileStringId(file, kind_)) {
    case grf_string::kAskExternalFile:
      if (services().Message(StringText(grf_string::kAskExternalFile),
                             Buttons::kYesNo,
                             MessageIcon::kQuestion) == Answer::kYes) {
        AcceptAsExternalFile(file);
      } else {
        file.survey = StringText(grf_string::kNotASummarySheet);
        accepted = false;
      }
      break;
    case 0:
      break;
    default:
      file.survey = StringText(ExaminedFileStringId(file, kind_));
      accepted = false;
      break;
  }
  // The resize makes cells 1 to FileListCells(kind) valid for the `cell` helper, whatever size the
  // caller passed.
  cells.resize(static_cast<size_t>(FileListCells(kind_)));
  auto cell = [&cells](int c) -> std::string& {
    return cells[static_cast<size_t>(c - 1)];
  };
  cell(plot_file_field::kPath) = ListedFileText(path);
  cell(plot_file_field::kSurveyName) = file.survey;
  cell(plot_file_field::kPointNumber) = file.point;
  if (kind_ == ChartKind::kSoilChart) {
    cell(soil_file_cell::kElevation) = file.elevation;
    cell(soil_file_cell::kWaterLevel) = file.water_level;
    cell(soil_file_cell::kDepth) = file.depth;
    // The soil style is written as its number, which ShowStyleName then names.
    cell(soil_file_cell::kStyle) = std::to_string(file.style);
    SetField(kExaminedCondition, file.condition);
  } else {
    cell(plot_file_field::kElevation) = file.elevation;
  }
  return accepted;
}

// Every action here that changes the list ends an in-place edit first. AddChosen writes each
// chosen file into the next free row.
void ChartFilesDlg::AddChosen(const std::vector<std::filesystem::path>& paths) {
  if (list_->EditActive()) list_->EndEdit();
  int row = std::atoi(Field(kNumber).c_str());
  // Starts at the panel's row when it is free, otherwise at the next free row. Example: the panel
  // shows row 5 in use and rows 6 and 7 are free, so two files go to rows 6 and 7.
  if (row < 1 || editor_.RowInUse(row)) row = editor_.NextFreeRow(row);
  for (const std::filesystem::path& path : paths) {
    // A NextFreeRow of 0 means no free row is left; the rest of the chosen files are dropped after
    // one warning.
    if (row == 0) {
      ShowMessage(services(), Message::Numbered(grf_string::kListFull),
                  MessageIcon::kWarning);
      break;
    }
    std::vector<std::string> cells =
        editor_.ProposedEntry(row, PanelCells(), /*keep_file=*/false);
    // A file that is no data sheet, and not taken as an external one,
    // is left out rather than listed with a refusal as its name.
    if (!ExamineChosen(path, cells)) continue;
    editor_.Overwrite(std::to_string(row), cells);
    list_->RefreshRow(row);
    row = editor_.NextFreeRow(row);
  }
  file_pending_ = false;
  // The panel ends on a proposal for the next free row, or empty with nothing selected when the
  // list is full.
  if (row > 0) {
    ProposeRow(row, /*keep_file=*/false);
    list_->SelectRow(row);
  } else {
    SetField(kNumber, "");
    list_->ClearSelection();
  }
  MarkChanged();
}

void ChartFilesDlg::Overwrite() {
  if (list_->EditActive()) list_->EndEdit();
  const std::string number = Field(kNumber);
  const int row = std::atoi(number.c_str());
  // `adding` must be decided before the write, because afterwards the row is in use. A number
  // outside the list or an empty one is not an add.
  const bool adding =
      row >= 1 && row <= editor_.list().row_count() && !editor_.RowInUse(row);
  // The editor refuses some entries, in which case nothing in the dialog changes.
  if (!editor_.Overwrite(number, PanelCells())) return;
  list_->RefreshRow(row);
  MarkChanged();
  file_pending_ = false;
  // After an add the entry moves on to the next free row, so that adding
  // file after file never overwrites the one before.
  const int next =
      adding && editor_.RowInUse(row) ? editor_.NextFreeRow(row) : 0;
  if (next > 0) {
    ProposeRow(next, /*keep_file=*/false);
    list_->SelectRow(next);
  } else {
    list_->SelectRow(row);
  }
}

// Deletes the selected row. The row shown afterwards is now empty, so ShowRow fills the panel with
// a proposal for it.
void ChartFilesDlg::Delete() {
  if (list_->EditActive()) list_->EndEdit();
  const int row = list_->SelectedRow();
  if (!editor_.Delete(row)) return;
  list_->RefreshRow(row);
  ShowRow(row);
  MarkChanged();
}

// MoveUp and MoveDown return the row the entry moved to, or 0 when it cannot move. Two rows
// change, so the whole list is redrawn, and the selection and the panel follow the moved entry.
void ChartFilesDlg::Move(bool up) {
  if (list_->EditActive()) list_->EndEdit();
  const int row = list_->SelectedRow();
  const int to = up ? editor_.MoveUp(row) : editor_.MoveDown(row);
  if (to == 0) return;
  list_->Refresh();
  list_->SelectRow(to);
  ShowRow(to);
  MarkChanged();
}

void ChartFilesDlg::ChooseColour(int field) {
  // The chooser starts at the field's current colour; cancelling it leaves the field unchanged.
  const std::optional<ColorRef> colour =
      services().ChooseColor(ColourValue(Field(field)));
  if (!colour) return;
  SetField(field, ColourText(*colour));
  MarkChanged();
}

// The condition is edited from the panel's three fields, and its fourth member starts empty. On OK
// it goes into the panel and, when a row is selected, straight into that row without "追加 上書き↑".
// With no row selected, only the panel changes.
void ChartFilesDlg::EditFileCondition() {
  SearchCondition condition{
      Field(kConditionKey), Field(kConditionLower), Field(kConditionUpper), {}};
  FileConditionDlg dialog(condition, catalogue_, services(), enter_mode(),
                          this);
  if (dialog.exec() != QDialog::Accepted) return;
  condition = dialog.condition();
  SetField(kConditionKey, condition.key);
  SetField(kConditionLower, condition.lower);
  SetField(kConditionUpper, condition.upper);
  const int row = list_->SelectedRow();
  if (row > 0) {
    editor_.SetRowCondition(row, condition);
    list_->RefreshRow(row);
  }
  MarkChanged();
}

// Only `conditions_` and the summary change here; the chart's tables get the conditions in
// StoreChartValues on OK.
void ChartFilesDlg::EditCommonConditions() {
  CommonConditionDlg dialog(conditions_, catalogue_, services(), enter_mode(),
                            this);
  if (dialog.exec() != QDialog::Accepted) return;
  conditions_ = dialog.conditions();
  SetField(kSummary, CommonConditionSummary(conditions_));
  MarkChanged();
}

// Only the three fields change; StoreChartValues writes them into the soil tables on OK.
void ChartFilesDlg::EditSoilCondition() {
  const SearchCondition condition{Field(kSoilConditionKey),
                                  Field(kSoilConditionLower),
                                  Field(kSoilConditionUpper),
                                  {}};
  FileConditionDlg dialog(condition, catalogue_, services(), enter_mode(),
                          this);
  if (dialog.exec() != QDialog::Accepted) return;
  SetField(kSoilConditionKey, dialog.condition().key);
  SetField(kSoilConditionLower, dialog.condition().lower);
  SetField(kSoilConditionUpper, dialog.condition().upper);
  MarkChanged();
}

// Reads the heading from the boring file numbered in the field, among the editor's current files,
// so rows not yet stored count too. Unreadable files go through `source_`'s Retry or Cancel
// question. The number field is set to the number the read returns, and the heading fields change
// only when a heading was read.
void ChartFilesDlg::ReadHeading() {
  const HeadingRead read =
      ReadBoringHeading(editor_.Files(), Field(kBoringFile), source_);
  ShowMessages(services(), read.messages);
  SetField(kBoringFile, read.number);
  if (!read.heading) return;
  const BoringHeading& h = *read.heading;
  SetField(kTitle1, h.title1);
  SetField(kTitle2, h.title2);
  SetField(kHeadingPoint, h.point);
  SetField(kGroundHeight, h.ground_height);
  SetField(kDate, h.date);
  SetField(kEngineer, h.engineer);
  SetField(kWaterPrefix, h.water_prefix);
  SetField(kHeadingWater, h.water_level);
  SetField(kWaterCondition, h.condition);
  Control<QCheckBox>(kTopsoilSplit)->setChecked(h.topsoil_split);
  MarkChanged();
}

// Writes the chart-wide fields back into `tables_`: the heading, boring file and condition for the
// soil chart; the common conditions and the all-data row's settings for the plots.
void ChartFilesDlg::StoreChartValues() {
  if (kind_ == ChartKind::kSoilChart) {
    SoilChartTables& soil = tables_.soil;
    BoringHeading h;
    h.title1 = Field(kTitle1);
    h.title2 = Field(kTitle2);
    h.point = Field(kHeadingPoint);
    h.ground_height = Field(kGroundHeight);
    h.date = Field(kDate);
    h.engineer = Field(kEngineer);
    h.water_prefix = Field(kWaterPrefix);
    h.water_level = Field(kHeadingWater);
    h.condition = Field(kWaterCondition);
    h.topsoil_split = Control<QCheckBox>(kTopsoilSplit)->isChecked();
    StoreHeading(soil, h);
    soil.SetSetting(soil_line::kBoringFile, Field(kBoringFile));
    SetSoilChartCondition(soil, {Field(kSoilConditionKey),
                                 Field(kSoilConditionLower),
                                 Field(kSoilConditionUpper),
                                 {}});
    return;
  }
  PlotTables& plot = Plot(tables_, kind_);
  plot.conditions = conditions_;
  if (kind_ == ChartKind::kScatter) {
    namespace f = scatter_all_field;
    plot.files.At(kAllDataRow, f::kRegressionWidth) = Field(kAllWidth);
    plot.files.At(kAllDataRow, f::kColour) = Field(kAllColour);
    plot.files.At(kAllDataRow, f::kLegendText) = Field(kAllLegend);
    // Checkboxes are stored as "1" or "0", the values BuildAllData reads.
    plot.files.At(kAllDataRow, f::kShowR) =
        Control<QCheckBox>(kShowR)->isChecked() ? "1" : "0";
    plot.files.At(kAllDataRow, f::kShowN) =
        Control<QCheckBox>(kShowN)->isChecked() ? "1" : "0";
  } else {
    namespace f = histogram_all_field;
    plot.files.At(kAllDataRow, f::kHatchColour) = Field(kHatchColour);
    plot.files.At(kAllDataRow, f::kHatchPattern) = Field(kHatchPattern);
  }
}

// OK or Enter during an in-place edit only ends that edit, and the dialog stays open. Otherwise
// the files are stored first, with the editor's messages shown but not stopping the close. The
// chart values follow, then the start folder is remembered if the user chose one.
void ChartFilesDlg::accept() {
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  ShowMessages(services(), editor_.Store(Files(tables_, kind_)));
  StoreChartValues();
  if (folder_chosen_)
    context_.RememberFolder(FileListFolderMemory(kind_), folder_);
  QDialog::accept();
}

void ChartFilesDlg::reject() {
  if (list_->EditActive()) list_->EndEdit();
  // Nothing to lose while no row is in use.
  if ((changed() || editor_.list().modified()) && editor_.RowsInUse() > 0) {
    MarkChanged();
  } else {
    ClearChanged();
  }
  IdDialog::reject();
}

}  // namespace farn6
