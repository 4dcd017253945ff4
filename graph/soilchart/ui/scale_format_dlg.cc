/*
 * Edits the soil chart's scale, start and overlap depths, label-place radio groups, format
 * switches and company name through a ScaleFormatForm built from the chart tables. ShowForm copies
 * the form into the controls and ReadForm copies the controls back. "標準の設定" reads the controls,
 * resets the form with the margin company name and shows it again. accept reads the controls and
 * lets the form check them; a refused box keeps the dialog open, and after OK the caller reads
 * form() to store the result.
 */
#include "graph/soilchart/ui/scale_format_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

#include "common/qt/qt_text.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/show_messages.h"

namespace farn6 {

namespace {

using namespace scale_format;

struct Radio {
  const char* label;
  int id;
};

// A group box of radio buttons, ids in the order of their values.
QGroupBox* RadioGroup(const char* title, std::span<const int> ids,
                      std::span<const char* const> labels) {
  // The group box parents its buttons, so each group is exclusive by itself. Labels are taken by
  // the position of their id, so `labels` must be at least as long as `ids`.
  auto* group = new QGroupBox(QString::fromUtf8(title));
  auto* box = new QVBoxLayout(group);
  for (size_t i = 0; i < ids.size(); ++i) {
    box->addWidget(IdDialog::WithId(
        new QRadioButton(QString::fromUtf8(labels[i])), ids[i]));
  }
  return group;
}

// Both sample-depth groups share these four labels, and their button order matches the order of
// the ids.
constexpr const char* kDepthPlaces[] = {"自動", "線の上", "線の下",
                                        "印刷しない"};
constexpr const char* kSides[] = {"自動", "左側", "右側", "印刷しない"};
constexpr const char* kPlaces[] = {"ﾃﾞｰﾀの上", "中央", "ﾃﾞｰﾀの下"};

struct CheckLabel {
  int id;
  const char* label;
};
// The display order follows this array. The staff heading comes right after the layer elevations
// switch that enables it.
constexpr CheckLabel kCheckLabels[] = {
    {kTitleFrame, "タイトルに枠線を付ける"},
    {kLayerElevations, "土質深度の標高表示"},
    {kStaffHeading, "項目名に（標尺）を加える"},
    {kUnderlineToClass, "土質名の下線を地盤材料までのばす"},
    {kSampleElevations, "試料深度の標高表示"}};

}  // namespace

// form_ is declared before company_name_, so it receives the parameter before the move. Swapping
// the two declarations would hand the form a moved-from string.
ScaleFormatDlg::ScaleFormatDlg(const SoilChartTables& soil,
                               std::string company_name, UiServices& services,
                               EnterMode enter_mode, QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("土性図 > 縮尺 書式"), services,
               enter_mode, parent),
      form_(soil, company_name),
      company_name_(std::move(company_name)) {
  auto* layout = new QVBoxLayout(this);

  auto* depths = new QGridLayout;
  const auto add_box = [depths](int row, const char* label, int id,
                                const char* unit) {
    depths->addWidget(DialogLabel(label), row, 0);
    depths->addWidget(DialogEdit(id, 56), row, 1);
    depths->addWidget(DialogLabel(unit), row, 2);
  };
  add_box(0, "深度の縮尺  1/n", kScale, "");
  add_box(1, "表示開始深度", kStartDepth, "m");
  add_box(2, "改頁の重複深度", kOverlap, "m");
  // Column 3 takes the spare width, so the edit boxes keep their set size.
  depths->setColumnStretch(3, 1);
  layout->addLayout(depths);

  auto* groups = new QHBoxLayout;
  groups->addWidget(RadioGroup("試料深さ上", kSampleTop, kDepthPlaces));
  groups->addWidget(RadioGroup("試料深さ下", kSampleBottom, kDepthPlaces));
  groups->addWidget(RadioGroup("試験条件 左右", kConditionSide, kSides));
  groups->addWidget(RadioGroup("試験条件 上下", kConditionPlace, kPlaces));
  layout->addLayout(groups);

  auto* checks = new QVBoxLayout;
  for (const CheckLabel& c : kCheckLabels) {
    auto* check = WithId(new QCheckBox(QString::fromUtf8(c.label)), c.id);
    // The staff heading belongs to the elevation switch above it.
    if (c.id == kStaffHeading) check->setContentsMargins(20, 0, 0, 0);
    checks->addWidget(check);
  }
  layout->addLayout(checks);

  auto* company = new QHBoxLayout;
  company->addWidget(DialogLabel("調査業者名"));
  company->addWidget(DialogEdit(kCompany, 280), 1);
  layout->addLayout(company);

  auto* note = DialogLabel(
      "* 表示開始深度と改頁重複深度は印刷時、または本画面でOKボタンののち"
      "有効です.");
  note->setWordWrap(true);
  layout->addWidget(note);
  // The standard button sits in the same row as OK and Cancel.
  layout->addLayout(MakeOkCancelRow(DialogButton("標準の設定", kStandard)));

  ShowForm();
  connect(Control<QCheckBox>(kLayerElevations), &QCheckBox::toggled, this,
          [this] { UpdateStaffHeading(); });
  // The controls are read first, so the form holds the current entries before SetStandard changes
  // it. MarkChanged is called because this change comes from code, not from typing.
  connect(Control<QPushButton>(kStandard), &QPushButton::clicked, this, [this] {
    ReadForm();
    form_.SetStandard(company_name_);
    ShowForm();
    MarkChanged();
  });
  TrackUserChanges();
}

void ScaleFormatDlg::ShowForm() {
  for (int id : {kScale, kStartDepth, kOverlap, kCompany})
    Control<QLineEdit>(id)->setText(FromCp932(form_.text(id)));
  for (const CheckLabel& c : kCheckLabels)
    Control<QCheckBox>(c.id)->setChecked(form_.checked(c.id));
  ShowRadioChoice(*this, kSampleTop, form_.Choice(kSampleTop));
  ShowRadioChoice(*this, kSampleBottom, form_.Choice(kSampleBottom));
  ShowRadioChoice(*this, kConditionSide, form_.Choice(kConditionSide));
  ShowRadioChoice(*this, kConditionPlace, form_.Choice(kConditionPlace));
  // This runs last so that the staff heading's enabled state follows the elevation switch just
  // loaded.
  UpdateStaffHeading();
}

void ScaleFormatDlg::ReadForm() {
  for (int id : {kScale, kStartDepth, kOverlap, kCompany})
    form_.text(id) = ToCp932(Control<QLineEdit>(id)->text());
  for (const CheckLabel& c : kCheckLabels)
    form_.SetChecked(c.id, Control<QCheckBox>(c.id)->isChecked());
  form_.SetChoice(kSampleTop,
                  ReadRadioChoice(*this, kSampleTop, form_.Choice(kSampleTop)));
  form_.SetChoice(kSampleBottom, ReadRadioChoice(*this, kSampleBottom,
                                                 form_.Choice(kSampleBottom)));
  form_.SetChoice(
      kConditionSide,
      ReadRadioChoice(*this, kConditionSide, form_.Choice(kConditionSide)));
  form_.SetChoice(
      kConditionPlace,
      ReadRadioChoice(*this, kConditionPlace, form_.Choice(kConditionPlace)));
}

void ScaleFormatDlg::UpdateStaffHeading() {
  // Disabling the box leaves its checked state as it is.
  Control<QCheckBox>(kStaffHeading)
      ->setEnabled(Control<QCheckBox>(kLayerElevations)->isChecked());
}

void ScaleFormatDlg::accept() {
  ReadForm();
  // A refusal carries a message and the id of the box at fault.
  if (const auto refusal = form_.Check()) {
    ShowMessage(services(), refusal->message, MessageIcon::kWarning);
    // If the id names no line edit, only the message is shown.
    if (auto* edit = Control<QLineEdit>(refusal->id)) {
      edit->setFocus();
      edit->selectAll();
    }
    return;
  }
  IdDialog::accept();
}

}  // namespace farn6
