#include "graph/histogram/ui/histogram_items_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/dialog_controls.h"
#include "common/ui/show_messages.h"
#include "graph/histogram/histogram_layout.h"

namespace farn6 {

namespace {

namespace id = histogram_items_id;

QRadioButton* Radio(const char* text, int control) {
  return IdDialog::WithId(new QRadioButton(QString::fromUtf8(text)), control);
}

QGroupBox* FrequencyGroup() {
  auto* group = new QGroupBox(QString::fromUtf8("Y軸（度数）"));
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(3);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(Radio("度数", id::kCount));
  kinds->addWidget(Radio("相対度数", id::kRelative));
  kinds->addWidget(Radio("百分率", id::kPercent));
  kinds->addStretch(1);
  grid->addLayout(kinds, 0, 0, 1, 6);
  grid->addWidget(DialogLabel("最大度数"), 1, 0);
  grid->addWidget(ItemBox(id::kLargestCount, 7, true), 1, 1);
  grid->addWidget(ItemCheck("タイトル 90°回転", id::kYRotated), 1, 2, 1, 4);
  grid->addWidget(DialogLabel("から"), 2, 1);
  grid->addWidget(DialogLabel("まで"), 2, 3);
  grid->addWidget(DialogLabel("きざみ"), 2, 5);
  grid->addWidget(DialogLabel("目盛り"), 3, 0);
  grid->addWidget(ItemBox(id::kYFrom, 7), 3, 1);
  grid->addWidget(ItemBox(id::kYTo, 7), 3, 3);
  grid->addWidget(ItemBox(id::kYStep, 7), 3, 5);
  grid->addWidget(DialogLabel("グリッド1 きざみ mm"), 4, 0, 1, 3);
  grid->addWidget(ItemBox(id::kYGrid1Step, 7), 4, 3);
  grid->addWidget(DialogLabel("グリッド2 きざみ mm"), 5, 0, 1, 3);
  grid->addWidget(ItemBox(id::kYGrid2Step, 7), 5, 3);
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(6, 1);
  return group;
}

QGroupBox* ClassesGroup() {
  auto* group = new QGroupBox(QString::fromUtf8("X軸（階級）"));
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(3);
  grid->addWidget(DialogLabel("No"), 0, 0, Qt::AlignRight);
  grid->addWidget(ItemBox(id::kVariable, 3), 0, 1);
  grid->addWidget(DialogLabel("データ"), 1, 0, Qt::AlignRight);
  grid->addWidget(DialogLabel("最小"), 1, 2, Qt::AlignRight);
  grid->addWidget(ItemBox(id::kDataMin, 7, true), 1, 3);
  grid->addWidget(DialogLabel("最大"), 1, 4, Qt::AlignRight);
  grid->addWidget(ItemBox(id::kDataMax, 7, true), 1, 5);
  grid->addWidget(DialogLabel("から"), 2, 1);
  grid->addWidget(DialogLabel("まで"), 2, 3);
  grid->addWidget(DialogLabel("きざみ"), 2, 5);
  grid->addWidget(DialogLabel("目盛り"), 3, 0, Qt::AlignRight);
  grid->addWidget(ItemBox(id::kXFrom, 7), 3, 1);
  grid->addWidget(ItemBox(id::kXTo, 7), 3, 3);
  grid->addWidget(ItemBox(id::kXStep, 7), 3, 5);
  grid->addWidget(DialogLabel("分割数"), 4, 0, Qt::AlignRight);
  grid->addWidget(ItemBox(id::kBoundaries, 3, true), 4, 1);
  grid->addWidget(DialogLabel("棒の幅 mm"), 4, 2, 1, 1, Qt::AlignRight);
  grid->addWidget(ItemBox(id::kBarWidth, 7, true), 4, 3);
  grid->addWidget(DialogLabel("グリッド1 きざみ mm"), 5, 0, 1, 3);
  grid->addWidget(ItemBox(id::kXGrid1Step, 7), 5, 3);
  grid->addWidget(DialogLabel("グリッド2 きざみ mm"), 6, 0, 1, 3);
  grid->addWidget(ItemBox(id::kXGrid2Step, 7), 6, 3);
  auto* labels = new QHBoxLayout;
  labels->addWidget(ItemCheck("2段表示", id::kTwoRows));
  labels->addSpacing(12);
  labels->addWidget(DialogLabel("間引き"));
  labels->addSpacing(6);
  labels->addWidget(Radio("0", id::kThinNone));
  labels->addWidget(Radio("1", id::kThinOne));
  labels->addWidget(Radio("2", id::kThinTwo));
  labels->addStretch(1);
  grid->addLayout(labels, 7, 0, 1, 7);
  grid->setRowStretch(8, 1);
  grid->setColumnStretch(6, 1);
  return group;
}

}  // namespace

HistogramItemsDlg::HistogramItemsDlg(const TextTable& settings,
                                     const PlotItemsContext& context,
                                     QWidget* parent)
    : PlotItemsDlg(kResourceId, "ヒストグラム > グラフ項目 見出し 書式",
                   context, parent),
      form_(settings),
      settings_(settings),
      catalogue_(context.catalogue) {
  auto* axes = new QHBoxLayout;
  axes->addWidget(FrequencyGroup());
  axes->addWidget(ClassesGroup());

  const std::vector<TextLineRow> lines = {
      {"Y軸タイトル 1行", {10, id::kYTitle1, {1028, 1029}, 1018, 1019, 1020}},
      {"2行", {11, id::kYTitle2, {1096, 1034}, 1046, 1047, 1048}},
      {"3行", {12, id::kYTitle3, {1103, 1036}, 1050, 1051, 1052}},
      {"X軸タイトル 1行", {13, id::kXTitle1, {1030, 1031}, 1054, 1055, 1056}},
      {"2行", {14, id::kXTitle2, {1104, 1038, 1039}, 1058, 1059, 1060}, true},
      {"3行", {15, id::kXTitle3, {1105, 1040, 1041}, 1062, 1063, 1064}},
      {"見出し 1", HeadingLines()[0]},
      {"見出し 2", HeadingLines()[1]},
      {"見出し 3", HeadingLines()[2]}};
  QGroupBox* titles = TextLinesGroup("軸タイトルと見出し", lines);

  auto* stats = new QGroupBox(QString::fromUtf8("統計値の表示 mm"));
  auto* sg = new QGridLayout(stats);
  sg->setVerticalSpacing(3);
  struct StatRow {
    const char* show;
    int show_id, label_id, left_id, top_id;
    std::vector<const char*> labels;
  };
  const StatRow rows[] = {{"ﾃﾞｰﾀ数n 表示",
                           id::kShowN,
                           id::kNLabel,
                           id::kNLeft,
                           id::kNTop,
                           {"n=", "N=", "データ数=", ""}},
                          {"平均値m 表示",
                           id::kShowM,
                           id::kMLabel,
                           id::kMLeft,
                           id::kMTop,
                           {"m=", "M=", "平均値=", "μ=", ""}},
                          {"標準偏差ｓ 表示",
                           id::kShowS,
                           id::kSLabel,
                           id::kSLeft,
                           id::kSTop,
                           {"s=", "S=", "標準偏差=", "ρ=", ""}}};
  int r = 0;
  for (const StatRow& row : rows) {
    sg->addWidget(ItemCheck(row.show, row.show_id), r, 0);
    sg->addWidget(LabelCombo(row.label_id, row.labels), r, 1);
    sg->addWidget(DialogLabel("左"), r, 2, Qt::AlignRight);
    sg->addWidget(ItemBox(row.left_id), r, 3);
    sg->addWidget(DialogLabel("上"), r, 4, Qt::AlignRight);
    sg->addWidget(ItemBox(row.top_id), r, 5);
    ++r;
  }
  sg->setColumnStretch(6, 1);

  // The frame and the statistics side by side and "書式読み込み" by OK keep
  // the dialog within a laptop's screen.
  auto* top = new QHBoxLayout;
  top->addWidget(PlotFrameGroup(id::kTopMargin, id::kLeftMargin, id::kHeight,
                                id::kWidth,
                                /*per_line=*/2));
  top->addWidget(stats, 1);
  auto* right = new QVBoxLayout;
  right->addLayout(top);
  right->addLayout(axes);
  right->addWidget(titles);
  right->addLayout(MakeOkCancelRow(ReadLayoutButton(
      id::kReadLayout, {kHistogramLayoutFolderMemory,
                        "ﾋｽﾄｸﾞﾗﾑ Ver5、4、3 形式(*.gfh);;すべて(*.*)", "gfh",
                        &ReadHistogramLayoutRows})));

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(PickColumn("クリックで X軸のNo 選択 →"));
  layout->addLayout(right, 1);

  FillVariableNameCombos({id::kXTitle2});
  WatchLeaving({id::kXTitle2, id::kXTo, id::kXStep});
  Push();
  Connect();
}

void HistogramItemsDlg::Clicked(int control) {
  const int kinds[] = {id::kCount, id::kRelative, id::kPercent};
  for (int kind = 0; kind < 3; ++kind)
    if (control == kinds[kind]) form_.ChooseFrequencyKind(kind);
}

void HistogramItemsDlg::accept() {
  Pull();
  form_.Leave(id::kXTitle2);
  TextTable rows = settings_;
  const ItemsOkResult result = form_.Ok(rows);
  if (result.outcome != ItemsOkOutcome::kStored) {
    Push();
    ShowMessages(services(), result.messages);
    if (QWidget* box = Control(result.focus_id)) box->setFocus();
    return;
  }
  // OK on an untouched dialog changes nothing, not even the empty fields
  // it would store as "0", so the document stays unchanged.
  TextTable untouched = settings_;
  HistogramItemsForm(settings_).Ok(untouched);
  if (rows != untouched) settings_ = rows;
  regather_ = result.regather;
  IdDialog::accept();
}

}  // namespace farn6
