#include "graph/scatter/ui/scatter_items_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/qt/qt_text.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/show_messages.h"

namespace farn6 {

namespace {

namespace id = scatter_items_id;

struct AxisLayout {
  const char* title;
  int variable, data_min, data_max, log, rotated;
  int scale[4];  // from, to, step, "すべて"
  int grid1[3], grid2[3];
};

QGroupBox* AxisGroup(const AxisLayout& a) {
  auto* group = new QGroupBox(QString::fromUtf8(a.title));
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(3);
  grid->addWidget(DialogLabel("No"), 0, 0, Qt::AlignRight);
  grid->addWidget(ItemBox(a.variable, 3), 0, 1);
  // "すべて" chooses the labels of a log scale: it sits by its switch.
  auto* switches = new QHBoxLayout;
  switches->addWidget(ItemCheck("対数", a.log));
  switches->addWidget(ItemCheck("すべて", a.scale[3]));
  if (a.rotated) switches->addWidget(ItemCheck("タイトル 90°回転", a.rotated));
  switches->addStretch(1);
  grid->addLayout(switches, 0, 2, 1, 4);
  grid->addWidget(DialogLabel("データ"), 1, 0, Qt::AlignRight);
  grid->addWidget(DialogLabel("最小"), 1, 2, Qt::AlignRight);
  grid->addWidget(ItemBox(a.data_min, 7, true), 1, 3);
  grid->addWidget(DialogLabel("最大"), 1, 4, Qt::AlignRight);
  grid->addWidget(ItemBox(a.data_max, 7, true), 1, 5);
  grid->addWidget(DialogLabel("から"), 2, 1);
  grid->addWidget(DialogLabel("まで"), 2, 3);
  grid->addWidget(DialogLabel("きざみ"), 2, 5);
  const std::pair<const char*, const int*> rows[] = {{"目盛り", a.scale},
                                                     {"グリッド1 mm", a.grid1},
                                                     {"グリッド2 mm", a.grid2}};
  int r = 3;
  for (const auto& [label, ids] : rows) {
    grid->addWidget(DialogLabel(label), r, 0, Qt::AlignRight);
    grid->addWidget(ItemBox(ids[0], 7), r, 1);
    grid->addWidget(ItemBox(ids[1], 7), r, 3);
    grid->addWidget(ItemBox(ids[2], 7), r, 5);
    ++r;
  }
  grid->setRowStretch(r, 1);
  grid->setColumnStretch(6, 1);
  return group;
}

}  // namespace

ScatterItemsDlg::ScatterItemsDlg(const TextTable& settings,
                                 const PlotItemsContext& context,
                                 QWidget* parent)
    : PlotItemsDlg(kResourceId, "散布図 > グラフ項目 見出し 書式", context,
                   parent),
      form_(settings),
      settings_(settings),
      catalogue_(context.catalogue) {
  extra_texts_ = {id::kEquationTop};

  auto* top = new QHBoxLayout;
  top->addWidget(
      PlotFrameGroup(id::kTopMargin, id::kLeftMargin, id::kHeight, id::kWidth),
      1);
  top->addWidget(ReadLayoutButton(id::kReadLayout,
                                  {kScatterLayoutFolderMemory,
                                   "散布図Ver5、4、3 形式(*.gfs);;すべて(*.*)",
                                   "gfs", &ReadScatterLayoutRows}),
                 0, Qt::AlignBottom);

  auto* axes = new QHBoxLayout;
  axes->addWidget(
      AxisGroup({"Y軸",
                 id::kYVariable,
                 id::kYDataMin,
                 id::kYDataMax,
                 id::kYLog,
                 id::kYRotated,
                 {id::kYFrom, id::kYTo, id::kYStep, id::kYEvery},
                 {id::kYGrid1From, id::kYGrid1To, id::kYGrid1Step},
                 {id::kYGrid2From, id::kYGrid2To, id::kYGrid2Step}}));
  axes->addWidget(
      AxisGroup({"X軸",
                 id::kXVariable,
                 id::kXDataMin,
                 id::kXDataMax,
                 id::kXLog,
                 0,
                 {id::kXFrom, id::kXTo, id::kXStep, id::kXEvery},
                 {id::kXGrid1From, id::kXGrid1To, id::kXGrid1Step},
                 {id::kXGrid2From, id::kXGrid2To, id::kXGrid2Step}}));

  const std::vector<TextLineRow> lines = {
      {"Y軸タイトル 1行", {10, id::kYTitle1, {1028, 1029}, 1018, 1019, 1020}},
      {"2行", {11, id::kYTitle2, {1096, 1034, 1035}, 1046, 1047, 1048}, true},
      {"3行", {12, id::kYTitle3, {1103, 1036, 1037}, 1050, 1051, 1052}},
      {"X軸タイトル 1行", {13, id::kXTitle1, {1030, 1031}, 1054, 1055, 1056}},
      {"2行", {14, id::kXTitle2, {1104, 1038, 1039}, 1058, 1059, 1060}, true},
      {"3行", {15, id::kXTitle3, {1105, 1040, 1041}, 1062, 1063, 1064}},
      {"見出し 1", HeadingLines()[0]},
      {"見出し 2", HeadingLines()[1]},
      {"見出し 3", HeadingLines()[2]}};
  QGroupBox* titles = TextLinesGroup("軸タイトルと見出し", lines);

  auto* legend = new QGroupBox(QString::fromUtf8("凡例と回帰式 mm"));
  auto* lg = new QGridLayout(legend);
  lg->setVerticalSpacing(3);
  lg->addWidget(DialogLabel("記号と線"), 0, 0);
  lg->addWidget(DialogLabel("左"), 0, 1, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kLegendLeft), 0, 2);
  lg->addWidget(DialogLabel("右"), 0, 3, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kLegendRight), 0, 4);
  lg->addWidget(DialogLabel("上"), 0, 5, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kLegendTop), 0, 6);
  lg->addWidget(DialogLabel("回帰式"), 1, 0);
  lg->addWidget(DialogLabel("左"), 1, 1, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kEquationLeft), 1, 2);
  lg->addWidget(DialogLabel("上"), 1, 5, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kEquationTop, 5, true), 1, 6);
  auto* labels = new QHBoxLayout;
  labels->addWidget(ItemCheck("r表示", id::kShowR));
  labels->addWidget(LabelCombo(id::kRLabel, {"r=", "相関係数="}));
  labels->addSpacing(12);
  labels->addWidget(ItemCheck("n表示", id::kShowN));
  labels->addWidget(LabelCombo(id::kNLabel, {"n=", "N=", "データ数="}));
  labels->addStretch(1);
  lg->addLayout(labels, 1, 7);
  lg->addWidget(DialogLabel("凡例文字"), 2, 0);
  lg->addWidget(DialogLabel("左"), 2, 1, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kLegendTextLeft), 2, 2);
  lg->addWidget(DialogLabel("右"), 2, 3, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kLegendTextRight), 2, 4);
  lg->addWidget(DialogLabel("上"), 2, 5, Qt::AlignRight);
  lg->addWidget(ItemBox(id::kLegendTextTop, 5, true), 2, 6);
  auto* placement = new QHBoxLayout;
  auto* left = WithId(new QRadioButton(QString::fromUtf8("左詰")), 1032);
  auto* spread = WithId(new QRadioButton(QString::fromUtf8("均等")), 1033);
  placement->addWidget(left);
  placement->addWidget(spread);
  placement->addStretch(1);
  lg->addLayout(placement, 2, 7);
  lg->setColumnStretch(7, 1);

  // OK and キャンセル beside the legend, not under it: the dialog keeps
  // within a laptop's screen.
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(legend, 1);
  auto* ok_column = new QVBoxLayout;
  ok_column->addStretch(1);
  ok_column->addLayout(MakeOkCancelRow());
  bottom->addLayout(ok_column);
  auto* right = new QVBoxLayout;
  right->addLayout(top);
  right->addLayout(axes);
  right->addWidget(titles);
  right->addLayout(bottom);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(PickColumn("クリックで X軸Y軸のNo 選択 →"));
  layout->addLayout(right, 1);

  FillVariableNameCombos({id::kYTitle2, id::kXTitle2});
  WatchLeaving({id::kYTitle2, id::kXTitle2, id::kYVariable, id::kXVariable});
  Push();
  connect(Control<QLineEdit>(id::kLegendTop), &QLineEdit::textEdited, this,
          [this](const QString& text) {
            Pull();
            form_.SetText(id::kLegendTop, ToCp932(text));
            Push();
          });
  Connect();
}

void ScatterItemsDlg::Pick(int number) { form_.Pick(catalogue_, number); }

void ScatterItemsDlg::Focused(int control) {
  if (control == id::kYVariable) form_.FocusVariable(ScatterAxis::kY);
  if (control == id::kXVariable) form_.FocusVariable(ScatterAxis::kX);
}

void ScatterItemsDlg::accept() {
  Pull();
  form_.Leave(id::kYTitle2);
  form_.Leave(id::kXTitle2);
  TextTable rows = settings_;
  const ItemsOkResult result = form_.Ok(rows);
  switch (result.outcome) {
    case ItemsOkOutcome::kStored: {
      // OK on an untouched dialog changes nothing, not even the empty
      // fields it would store as "0", so the document stays unchanged.
      TextTable untouched = settings_;
      ScatterItemsForm(settings_).Ok(untouched);
      if (rows != untouched) settings_ = rows;
      regather_ = result.regather;
      IdDialog::accept();
      return;
    }
    case ItemsOkOutcome::kStayOpen:
      Push();
      ShowMessages(services(), result.messages);
      if (QWidget* box = Control(result.focus_id)) {
        box->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
      }
      return;
    case ItemsOkOutcome::kGiveUp:
      ShowMessages(services(), result.messages);
      // Nothing to keep: closes without the Cancel question.
      QDialog::done(QDialog::Rejected);
      return;
  }
}

}  // namespace farn6
