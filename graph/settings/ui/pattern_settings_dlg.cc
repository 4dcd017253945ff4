#include "graph/settings/ui/pattern_settings_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "common/qt/qt_text.h"
#include "common/ui/dialog_controls.h"

namespace farn6 {

namespace {

// The radio buttons of the pattern modes, in mode order.
constexpr std::array<int, 4> kModeIds = {
    PatternSettingsDlg::kVectorOnly, PatternSettingsDlg::kVectorFirst,
    PatternSettingsDlg::kBitmapFirst, PatternSettingsDlg::kBitmapOnly};

QCheckBox* CheckBox(const char* utf8, int id) {
  return IdDialog::WithId(new QCheckBox(QString::fromUtf8(utf8)), id);
}

QLineEdit* PathBox(int id, bool read_only) {
  auto* edit = DialogEdit(id);
  edit->setMinimumWidth(
      edit->fontMetrics().horizontalAdvance(QString(40, 'M')));
  edit->setReadOnly(read_only);
  if (read_only) ShowReadOnly(edit, true);
  return edit;
}

}  // namespace

PatternSettingsDlg::PatternSettingsDlg(const GraphSettings& settings,
                                       std::string install_root,
                                       UiServices& services,
                                       EnterMode enter_mode, QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("設定 > 柱状図模様"), services,
               enter_mode, parent),
      settings_(settings),
      install_root_(std::move(install_root)) {
  auto* jacic = new QGroupBox(QString::fromUtf8("JACIC版"));
  auto* jacic_layout = new QVBoxLayout(jacic);
  auto* modes = new QGroupBox(QString::fromUtf8("使用パターン選択"));
  auto* mode_grid = new QGridLayout(modes);
  auto* mode_buttons = new QButtonGroup(this);
  const char* mode_labels[] = {"線描のみ使用", "線描優先", "ビットマップ優先",
                               "ビットマップのみ"};
  for (int i = 0; i < 4; ++i) {
    auto* radio = WithId(new QRadioButton(QString::fromUtf8(mode_labels[i])),
                         kModeIds[i]);
    mode_buttons->addButton(radio, i);
    mode_grid->addWidget(radio, i / 2, i % 2);
  }
  auto* pen_row = new QHBoxLayout;
  pen_row->addWidget(DialogLabel("線太さ"));
  auto* pen = WithId(new QComboBox, kPenWidth);
  for (const char* item : {"1", "2", "3"}) pen->addItem(item);
  pen_row->addWidget(pen);
  pen_row->addSpacing(16);
  pen_row->addWidget(CheckBox("混り/質", kMixedQuality));
  pen_row->addSpacing(16);
  pen_row->addWidget(CheckBox("白黒表示", kJacicBlackWhite));
  pen_row->addStretch(1);
  auto* jacic_bitmaps = new QGroupBox(QString::fromUtf8("ビットマップ"));
  auto* jacic_grid = new QGridLayout(jacic_bitmaps);
  jacic_grid->addWidget(DialogLabel("フォルダ名"), 0, 0, Qt::AlignRight);
  jacic_grid->addWidget(PathBox(kJacicFolder, false), 0, 1);
  jacic_layout->addWidget(modes);
  jacic_layout->addLayout(pen_row);
  jacic_layout->addWidget(jacic_bitmaps);
  auto* jacic_master = new QHBoxLayout;
  jacic_master->addWidget(DialogLabel("土質名マスタ"));
  jacic_master->addWidget(PathBox(kJacicMaster, true), 1);
  jacic_layout->addLayout(jacic_master);

  auto* simple = new QGroupBox(QString::fromUtf8("シンプル版"));
  auto* simple_grid = new QGridLayout(simple);
  simple_grid->addWidget(CheckBox("白黒表示", kSimpleBlackWhite), 0, 1,
                         Qt::AlignLeft);
  simple_grid->addWidget(DialogLabel("フォルダ名"), 1, 0, Qt::AlignRight);
  simple_grid->addWidget(PathBox(kSimpleFolder, false), 1, 1);
  simple_grid->addWidget(DialogLabel("土質名マスタ"), 2, 0, Qt::AlignRight);
  simple_grid->addWidget(PathBox(kSimpleMaster, true), 2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(jacic);
  layout->addWidget(simple);
  auto* standard = DialogButton("標準の設定", kStandard);
  layout->addLayout(MakeOkCancelRow(standard));

  ShowForm(OpenPatternSettingsForm(settings, install_root_));
  connect(standard, &QPushButton::clicked, this, [this] {
    PatternSettingsForm form = ReadForm();
    ApplyStandardPatternSettings(form, install_root_);
    ShowForm(form);
    MarkChanged();
  });
  TrackUserChanges();
}

void PatternSettingsDlg::ShowForm(const PatternSettingsForm& form) {
  Control<QCheckBox>(kJacicBlackWhite)->setChecked(form.jacic_black_white);
  Control<QRadioButton>(kModeIds[form.mode])->setChecked(true);
  Control<QComboBox>(kPenWidth)->setCurrentIndex(form.pen_width_index);
  Control<QCheckBox>(kMixedQuality)->setChecked(form.mixed_quality);
  Control<QLineEdit>(kJacicFolder)->setText(FromCp932(form.jacic_folder));
  Control<QCheckBox>(kSimpleBlackWhite)->setChecked(form.simple_black_white);
  Control<QLineEdit>(kSimpleFolder)->setText(FromCp932(form.simple_folder));
  Control<QLineEdit>(kJacicMaster)->setText(FromCp932(form.jacic_master));
  Control<QLineEdit>(kSimpleMaster)->setText(FromCp932(form.simple_master));
}

PatternSettingsForm PatternSettingsDlg::ReadForm() const {
  PatternSettingsForm form;
  form.jacic_black_white = Control<QCheckBox>(kJacicBlackWhite)->isChecked();
  for (int i = 0; i < static_cast<int>(kModeIds.size()); ++i) {
    if (Control<QRadioButton>(kModeIds[i])->isChecked()) form.mode = i;
  }
  form.pen_width_index =
      std::max(0, Control<QComboBox>(kPenWidth)->currentIndex());
  form.mixed_quality = Control<QCheckBox>(kMixedQuality)->isChecked();
  form.jacic_folder = ToCp932(Control<QLineEdit>(kJacicFolder)->text());
  form.simple_black_white = Control<QCheckBox>(kSimpleBlackWhite)->isChecked();
  form.simple_folder = ToCp932(Control<QLineEdit>(kSimpleFolder)->text());
  return form;
}

void PatternSettingsDlg::accept() {
  StorePatternSettingsForm(ReadForm(), settings_);
  IdDialog::accept();
}

}  // namespace farn6
