/*
 * Edits a soil-name register, JACIC or simple style, through SoilRegister. Entry fields fill the
 * register's panel, step buttons insert, overwrite, load, delete or move rows, and a read-only
 * list shows them. A pattern panel lists the folder's bitmap files. In JACIC style only, it also
 * shows a colour table kept by a PatternColourEditor. Picking from either panel fills a number
 * that "←適用" hands to the register. ReadPanel copies the fields into the register before a step,
 * and ShowPanel copies the panel back. OK stores the names, then the colours. RunSoilRegister
 * opens the dialog, saves a changed folder setting and reloads the JACIC names after a write.
 */
#include "sheet/registry/ui/soil_register_dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/install/install_location.h"
#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/text/message.h"
#include "common/ui/command_table.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/registry/master_files.h"
#include "sheet/registry/register_string_ids.h"
#include "sheet/registry/ui/pattern_preview_widget.h"
#include "sheet/registry/ui/registry_commands.h"

namespace farn6 {

namespace {

// A read-only box holding `text`.
QLineEdit* ReadOnlyField(int id, const QString& text) {
  // The cursor is put at 0 so a long path shows its start.
  QLineEdit* edit = DialogEdit(id);
  edit->setText(text);
  ShowReadOnly(edit, true);
  edit->setCursorPosition(0);
  return edit;
}

// Empty or unreadable text gives nullopt, which the callers treat as no preview.
std::optional<long> Number(const std::string& text) {
  const auto number = ParsePatternNumber(text);
  if (!number) return std::nullopt;
  return number->number;
}

QString StyleCaption(SoilRegisterStyle style) {
  return QString::fromUtf8(style == SoilRegisterStyle::kJacic
                               ? "JACIC版土質名と図模様の設定登録"
                               : "シンプル版土質名 図模様の設定登録");
}

}  // namespace

SoilRegisterDlg::SoilRegisterDlg(SoilRegisterStyle style,
                                 const std::filesystem::path& master,
                                 const std::filesystem::path& colours,
                                 const std::filesystem::path& folder,
                                 UiServices& services, EnterMode enter_mode,
                                 QWidget* parent)
    : IdDialog(style == SoilRegisterStyle::kJacic ? kJacicResourceId
                                                  : kSimpleResourceId,
               StyleCaption(style), services, enter_mode, parent),
      register_(style, master),
      folder_(folder) {
  // colours_ exists only in JACIC style. Every use of it is either guarded or reached only from
  // controls built for JACIC.
  if (style == SoilRegisterStyle::kJacic)
    colours_ = std::make_unique<PatternColourEditor>(colours);

  list_ = WithId(new RowListWidget(register_.list(), this), kNameList);
  // RowClicked only moves the register's selection; a row reaches the fields through "↑編集".
  list_->set_editable(false);  // rows change through the entry fields
  list_->FitWidthToColumns();
  list_->setMinimumHeight(320);
  connect(list_, &RowListWidget::RowClicked, this,
          [this](int row) { register_.Select(row); });
  // A double-click below the rows empties the panel and clears the fields.
  connect(list_, &RowListWidget::DoubleClickedOutsideRows, this, [this] {
    register_.SetPanel({});
    ShowPanel();
  });

  auto* entry = new QGridLayout;
  entry->setHorizontalSpacing(6);
  entry->setVerticalSpacing(4);
  BuildEntry(entry);
  entry_preview_ = WithId(new PatternPreviewWidget, kEntryPreview);

  auto* steps = new QHBoxLayout;
  const struct {
    const char* label;
    int id;
  } step_buttons[] = {{"↓挿入", kInsert}, {"↓上書き", kOverwrite},
                      {"↑編集", kEdit},   {"削除", kDelete},
                      {"↑", kUp},         {"↓", kDown}};
  for (const auto& b : step_buttons) {
    QPushButton* button = DialogButton(b.label, b.id);
    if (b.id == kUp || b.id == kDown) button->setFixedWidth(32);
    steps->addWidget(button);
  }
  steps->addStretch(1);

  auto* entry_row = new QHBoxLayout;
  auto* entry_column = new QVBoxLayout;
  entry_column->addLayout(entry);
  entry_column->addLayout(steps);
  entry_column->addStretch(1);
  entry_row->addLayout(entry_column, 1);
  entry_row->addWidget(entry_preview_, 0, Qt::AlignTop);

  auto* names = new QGroupBox(
      QString::fromUtf8("土質名マスタファイル （土質名とパターンNo）"));
  auto* names_layout = new QVBoxLayout(names);
  names_layout->addLayout(entry_row);
  names_layout->addWidget(list_, 1);

  auto* paths = new QGridLayout;
  paths->addWidget(DialogLabel("マスタファイル"), 0, 0);
  paths->addWidget(
      ReadOnlyField(kMasterPath, QString::fromStdString(master.string())), 0,
      1);
  paths->addWidget(DialogLabel("ビットマップフォルダ"), 1, 0);
  paths->addWidget(
      ReadOnlyField(kFolder, QString::fromStdString(folder.string())), 1, 1);

  auto* body = new QHBoxLayout;
  body->addWidget(names);
  body->addWidget(BuildPatternPanel(), 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(paths);
  layout->addLayout(MakeOkCancelRow());

  // Lets the register ask yes/no questions through the dialog's message box in the middle of a
  // step.
  auto ask = [this](const Message& m) { return Ask(m); };
  connect(Control<QPushButton>(kInsert), &QPushButton::clicked, this,
          [this, ask] {
            // The check boxes have no connection of their own, so their state reaches the panel
            // only through this ReadPanel.
            ReadPanel();
            AfterStep(register_.Insert(kind(), ask));
          });
  connect(Control<QPushButton>(kOverwrite), &QPushButton::clicked, this,
          [this, ask] {
            ReadPanel();
            AfterStep(register_.Overwrite(kind(), ask));
          });
  connect(Control<QPushButton>(kEdit), &QPushButton::clicked, this, [this] {
    // Edit loads the selected row into the panel, and ShowPanel then puts it into the fields.
    AfterStep(register_.Edit());
    ShowPanel();
  });
  connect(Control<QPushButton>(kDelete), &QPushButton::clicked, this,
          [this, ask] { AfterStep(register_.Delete(ask)); });
  // The init-capture copies the binding because, before C++20, a lambda cannot capture a
  // structured binding by name.
  for (const auto& [id, up] : {std::pair{kUp, true}, {kDown, false}}) {
    connect(Control<QPushButton>(id), &QPushButton::clicked, this,
            [this, up = up] {
              // A move only refreshes and reselects the list. It shows no messages and does not
              // move the focus.
              if (up ? register_.MoveUp() : register_.MoveDown()) {
                list_->Refresh();
                list_->SelectRow(register_.selected());
              }
            });
  }
  // Fills the fields from the register's starting panel and draws the first entry preview.
  ShowPanel();
}

SoilRegisterDlg::~SoilRegisterDlg() {
  // The lists show the editors' models, members gone before QDialog would
  // delete its children.
  delete list_;
  delete table_;
}

// The register's messages come first, then those of the colour table.
Messages SoilRegisterDlg::OpenMessages() const {
  Messages messages = register_.open_messages();
  if (colours_) {
    for (const Message& m : colours_->open_messages()) messages.push_back(m);
  }
  return messages;
}

// Simple style has no kLineMode radio, so Control returns null there and the kind is always
// bitmap.
PatternKind SoilRegisterDlg::kind() const {
  const auto* line = Control<QRadioButton>(kLineMode);
  return line != nullptr && line->isChecked() ? PatternKind::kLineDrawing
                                              : PatternKind::kBitmap;
}

void SoilRegisterDlg::BuildEntry(QGridLayout* grid) {
  // Each typed character re-reads the whole panel and redraws the entry preview. setText does not
  // emit textEdited, so ShowPanel does not loop back here.
  auto edited = [this](QLineEdit* edit) {
    connect(edit, &QLineEdit::textEdited, this, [this] {
      ReadPanel();
      ShowEntryPreview();
    });
    return edit;
  };
  // In simple style the pattern number lives in kBitmap and kLineDrawing is labelled unused, which
  // matches kind() always giving bitmap there.
  if (jacic()) {
    grid->addWidget(DialogLabel("土質名"), 0, 0);
    grid->addWidget(edited(DialogEdit(kName, 150)), 0, 1);
    grid->addWidget(DialogLabel("記号"), 0, 2);
    grid->addWidget(edited(DialogEdit(kSymbol, 60)), 0, 3);
    grid->addWidget(WithId(new QCheckBox(QString::fromUtf8("密度")), kDensity),
                    1, 1);
    grid->addWidget(
        WithId(new QCheckBox(QString::fromUtf8("稠度")), kConsistency), 1, 3);
    grid->addWidget(DialogLabel("線描"), 2, 0);
    grid->addWidget(edited(DialogEdit(kLineDrawing, 80)), 2, 1, Qt::AlignLeft);
    grid->addWidget(DialogLabel("ビットマップ"), 2, 2);
    grid->addWidget(edited(DialogEdit(kBitmap, 80)), 2, 3, Qt::AlignLeft);
  } else {
    grid->addWidget(DialogLabel("地質名"), 0, 0);
    grid->addWidget(edited(DialogEdit(kName, 150)), 0, 1);
    grid->addWidget(DialogLabel("記号"), 0, 2);
    grid->addWidget(edited(DialogEdit(kSymbol, 60)), 0, 3);
    grid->addWidget(DialogLabel("パターンNo"), 1, 0);
    grid->addWidget(edited(DialogEdit(kBitmap, 80)), 1, 1, Qt::AlignLeft);
    grid->addWidget(DialogLabel("未使用"), 1, 2);
    grid->addWidget(edited(DialogEdit(kLineDrawing, 60)), 1, 3, Qt::AlignLeft);
  }
  // The empty column 4 takes the spare width, so the fields keep their sizes on the left.
  grid->setColumnStretch(4, 1);
}

QWidget* SoilRegisterDlg::BuildPatternPanel() {
  // Parented at once, so its controls are found by id while wiring them.
  auto* group = new QGroupBox(QString::fromUtf8("パターン一覧表"), this);
  auto* layout = new QVBoxLayout(group);

  auto* bitmaps = WithId(new QListWidget, kBitmapList);
  // Names come from the folder in CP932 and are converted for display.
  for (const std::string& name : ListPatternBitmaps(folder_, register_.style()))
    bitmaps->addItem(FromCp932(name));
  bitmaps->setFixedWidth(130);
  connect(bitmaps, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PickBitmap(item->text()); });

  picked_preview_ = WithId(new PatternPreviewWidget, kPickedPreview);
  auto* picked = new QHBoxLayout;
  QPushButton* apply = DialogButton("←適用", kApply);
  picked->addWidget(apply);
  // Filled only by PickBitmap or PickTableRow, and read back by "←適用".
  QLineEdit* picked_number = ReadOnlyField(kPickedNumber, {});
  picked_number->setFixedWidth(80);
  picked->addWidget(picked_number);
  if (!jacic()) picked->addWidget(WithId(new QLabel, kCavityNote));
  picked->addStretch(1);
  connect(apply, &QPushButton::clicked, this, [this] {
    const std::string number =
        ToCp932(Control<QLineEdit>(kPickedNumber)->text());
    // The number is applied under the current kind. A refusal leaves the fields unchanged, and
    // success shows the updated panel.
    if (const auto refused = register_.Apply(kind(), number)) {
      ShowMessages(services(), {*refused});
      return;
    }
    ShowPanel();
  });

  auto* lists = new QHBoxLayout;
  if (jacic()) {
    auto* modes = new QHBoxLayout;
    auto* line = WithId(new QRadioButton(QString::fromUtf8("線描")), kLineMode);
    auto* bitmap = WithId(new QRadioButton(QString::fromUtf8("ビットマップ")),
                          kBitmapMode);
    // The group is parented to the dialog and makes the two radios exclusive.
    auto* group_buttons = new QButtonGroup(this);
    group_buttons->addButton(line);
    group_buttons->addButton(bitmap);
    // JACIC starts in line-drawing mode.
    line->setChecked(true);
    for (QRadioButton* radio : {line, bitmap})
      connect(radio, &QRadioButton::toggled, this,
              [this] { ShowEntryPreview(); });
    modes->addWidget(line);
    modes->addWidget(bitmap);
    modes->addStretch(1);
    layout->addLayout(modes);

    // Only JACIC reaches here, so colours_ was created in the constructor. In simple style table_
    // stays null, and its delete in the destructor does nothing.
    table_ = WithId(new RowListWidget(colours_->list(), this), kPatternTable);
    table_->set_editable(false);
    table_->FitWidthToColumns();
    connect(table_, &RowListWidget::RowClicked, this,
            [this](int row) { PickTableRow(row); });
    lists->addWidget(table_);
  }
  lists->addWidget(bitmaps);
  auto* preview_column = new QVBoxLayout;
  preview_column->addWidget(picked_preview_);
  preview_column->addStretch(1);
  lists->addLayout(preview_column);
  layout->addLayout(lists, 1);
  layout->addLayout(picked);

  if (jacic()) {
    auto* colour_row = new QHBoxLayout;
    colour_row->addWidget(DialogLabel("色コード"));
    QLineEdit* colour = DialogEdit(kColour, 90);
    // A typed colour goes to the editor and redraws the picked preview. The table row changes only
    // through "↑上書き".
    connect(colour, &QLineEdit::textEdited, this, [this](const QString& text) {
      colours_->set_colour(ToCp932(text));
      picked_preview_->SetPreview(colours_->Preview());
    });
    colour_row->addWidget(colour);
    QLineEdit* default_colour = DialogEdit(kDefaultColour, 90);
    // Hidden, but ShowColours still keeps its text.
    default_colour->hide();
    colour_row->addWidget(default_colour);
    QPushButton* choose = DialogButton("色設定", kChooseColour);
    QPushButton* use_default = DialogButton("既定色", kDefaultColourButton);
    QPushButton* overwrite = DialogButton("↑上書き", kColourOverwrite);
    QPushButton* all_default = DialogButton("すべて既定色", kAllDefaultColours);
    for (QPushButton* button : {choose, use_default, overwrite})
      colour_row->addWidget(button);
    colour_row->addStretch(1);
    colour_row->addWidget(all_default);
    layout->addLayout(colour_row);

    connect(choose, &QPushButton::clicked, this, [this] {
      // The colour dialog starts from the current colour, or 0 when there is none. A cancelled
      // choice changes nothing.
      const auto chosen =
          services().ChooseColor(colours_->CurrentColour().value_or(0));
      if (!chosen) return;
      colours_->SetChosenColour(*chosen);
      ShowColours();
    });
    connect(use_default, &QPushButton::clicked, this, [this] {
      if (const auto refused = colours_->UseDefaultColour()) {
        ShowMessages(services(), {*refused});
        return;
      }
      ShowColours();
    });
    connect(overwrite, &QPushButton::clicked, this, [this] {
      if (const auto refused = colours_->OverwriteColour()) {
        ShowMessages(services(), {*refused});
        return;
      }
      // Only the picked row is refreshed. The entry preview is redrawn because its line-drawing
      // colour is read from the table's rows.
      table_->RefreshRow(colours_->picked());
      ShowEntryPreview();
    });
    connect(all_default, &QPushButton::clicked, this, [this] {
      colours_->AllDefaultColours();
      // Every row may have changed, so the whole table is refreshed.
      table_->Refresh();
      ShowEntryPreview();
    });
  }
  return group;
}

void SoilRegisterDlg::ReadPanel() {
  SoilRegisterPanel p;
  auto text = [this](int id) {
    const auto* edit = Control<QLineEdit>(id);
    // A missing edit gives an empty string.
    return edit ? ToCp932(edit->text()) : std::string();
  };
  p.name = text(kName);
  p.symbol = text(kSymbol);
  p.line_drawing = text(kLineDrawing);
  p.bitmap = text(kBitmap);
  // The check boxes exist only in JACIC style; in simple style the panel keeps their default
  // values.
  if (const auto* box = Control<QCheckBox>(kDensity))
    p.density = box->isChecked();
  if (const auto* box = Control<QCheckBox>(kConsistency))
    p.consistency = box->isChecked();
  // The whole panel is replaced, not merged with the previous one.
  register_.SetPanel(std::move(p));
}

void SoilRegisterDlg::ShowPanel() {
  const SoilRegisterPanel& p = register_.panel();
  auto set = [this](int id, const std::string& value) {
    auto* edit = Control<QLineEdit>(id);
    const QString text = FromCp932(value);
    // The text is set only when it differs, so an unchanged field keeps its cursor and selection.
    if (edit != nullptr && edit->text() != text) edit->setText(text);
  };
  set(kName, p.name);
  set(kSymbol, p.symbol);
  set(kLineDrawing, p.line_drawing);
  set(kBitmap, p.bitmap);
  if (auto* box = Control<QCheckBox>(kDensity)) box->setChecked(p.density);
  if (auto* box = Control<QCheckBox>(kConsistency))
    box->setChecked(p.consistency);
  ShowEntryPreview();
}

void SoilRegisterDlg::AfterStep(const SoilRegisterStep& step) {
  ShowMessages(services(), step.messages);
  list_->Refresh();
  if (register_.selected() > 0) {
    list_->SelectRow(register_.selected());
  } else {
    list_->ClearSelection();
  }
  // The focus step maps to a field id, with 0 for none. kList focuses the list directly instead.
  int focus = 0;
  switch (step.focus) {
    case SoilRegisterFocus::kName:
      focus = kName;
      break;
    case SoilRegisterFocus::kSymbol:
      focus = kSymbol;
      break;
    case SoilRegisterFocus::kLineDrawing:
      focus = kLineDrawing;
      break;
    case SoilRegisterFocus::kBitmap:
      focus = kBitmap;
      break;
    case SoilRegisterFocus::kList:
      list_->setFocus();
      break;
    case SoilRegisterFocus::kNone:
      break;
  }
  if (focus != 0) {
    auto* edit = Control<QLineEdit>(focus);
    // There is no null check here: BuildEntry creates all four field ids in both styles.
    edit->setFocus();
    edit->selectAll();
  }
}

void SoilRegisterDlg::ShowEntryPreview() {
  const SoilRegisterPanel& p = register_.panel();
  if (kind() == PatternKind::kLineDrawing) {
    const auto number = Number(p.line_drawing);
    if (!number) {
      entry_preview_->SetPreview({});
      return;
    }
    // The figure in the colour its table row gives.
    std::optional<uint32_t> colour;
    if (colours_) {
      // The first listed row with an equal number gives the colour. Table row numbers that cannot
      // be read give nullopt and never match. With no match the colour stays nullopt.
      for (const PatternColourRow& row : colours_->ListedRows()) {
        if (Number(row.number) == number) {
          colour = ParseColour(row.colour);
          break;
        }
      }
    }
    entry_preview_->SetPreview(LineDrawingPreview(*number, colour));
    return;
  }
  // Bitmap mode reads the kBitmap field and previews that file from the pattern folder.
  const auto number = Number(p.bitmap);
  entry_preview_->SetPreview(
      number ? BitmapPreview(folder_, register_.style(), *number)
             : PatternPreview{});
}

void SoilRegisterDlg::PickBitmap(const QString& entry) {
  // An entry that gives no number clears both the picked number and the preview.
  const auto number = BitmapEntryNumber(ToCp932(entry), register_.style());
  Control<QLineEdit>(kPickedNumber)
      ->setText(number ? QString::number(*number) : QString());
  picked_preview_->SetPreview(
      number ? BitmapPreview(folder_, register_.style(), *number)
             : PatternPreview{});
  // kCavityNote exists only in simple style, so JACIC never shows the note.
  if (auto* note = Control<QLabel>(kCavityNote)) {
    note->setText(number && IsCavityPattern(register_.style(), *number)
                      ? QString::fromUtf8("0は空洞")
                      : QString());
  }
}

void SoilRegisterDlg::PickTableRow(int row) {
  // A refused pick leaves the picked number and colours as they were.
  if (const auto refused = colours_->Pick(row)) {
    ShowMessages(services(), {*refused});
    return;
  }
  Control<QLineEdit>(kPickedNumber)->setText(FromCp932(colours_->number()));
  ShowColours();
}

void SoilRegisterDlg::ShowColours() {
  Control<QLineEdit>(kColour)->setText(FromCp932(colours_->colour()));
  Control<QLineEdit>(kDefaultColour)
      ->setText(FromCp932(colours_->default_colour()));
  picked_preview_->SetPreview(colours_->Preview());
}

bool SoilRegisterDlg::Ask(const Message& question) {
  const Answer answer =
      services().Message(Utf8ToCp932(MessageText(question)), Buttons::kYesNo,
                         MessageIcon::kQuestion);
  // Either Yes or OK counts as yes.
  return answer == Answer::kYes || answer == Answer::kOk;
}

void SoilRegisterDlg::accept() {
  // Each file is written only when its list changed; a failed write keeps
  // the dialog open with every edit.
  RegisterStore names = register_.Store();
  // The names are stored before the colours. A failure in either keeps the dialog open.
  if (!names.ok) {
    ShowMessages(services(), names.messages);
    return;
  }
  written_.insert(written_.end(), names.written.begin(), names.written.end());
  if (colours_) {
    RegisterStore table = colours_->Store();
    if (!table.ok) {
      ShowMessages(services(), table.messages);
      return;
    }
    written_.insert(written_.end(), table.written.begin(), table.written.end());
  }
  IdDialog::accept();
}

void SoilRegisterDlg::reject() {
  // The dialog is marked changed when the names need a question or the colour table was modified.
  if (register_.CancelNeedsQuestion() || (colours_ && colours_->modified()))
    MarkChanged();
  else
    ClearChanged();
  IdDialog::reject();
}

namespace {

void RunSoilRegister(RegistryHost& host, SoilRegisterStyle style) {
  SheetInstallation& installation = host.installation();
  SysSettings& sys = installation.sys;
  const bool jacic = style == SoilRegisterStyle::kJacic;
  // setting refers into the installation's settings, so the assignment below changes them.
  std::string& setting =
      jacic ? sys.jacic_pattern_folder : sys.simple_pattern_folder;
  // An empty setting stands for the folder the installation ships.
  const std::string stored = setting;
  // Example: with an empty setting the JACIC folder becomes Root() + "\\Jbptn". That differs from
  // the stored empty string, so an accepted dialog writes it into the setting.
  const std::string folder =
      setting.empty()
          ? installation.location().Root() + (jacic ? "\\Jbptn" : "\\Cbptn")
          : setting;
  // The colour file is passed in both styles, but only JACIC builds an editor over it.
  SoilRegisterDlg dialog(
      style,
      jacic ? installation.files.jacic_soil : installation.files.simple_soil,
      installation.files.jacic_pattern_numbers, NativePath(folder),
      host.services(), EnterModeFromSetting(sys.enter_key_mode), host.window());
  ShowMessages(host.services(), dialog.OpenMessages());
  if (dialog.exec() == QDialog::Accepted) {
    if (stored != folder) {
      setting = folder;
      // A failed save is reported with the settings file's path. The dialog has already closed by
      // then.
      if (!installation.SaveSettings()) {
        ShowMessages(host.services(),
                     {Message::Numbered(register_string::kPathNotSaved,
                                        installation.files.sys.string())});
      }
    }
    // The sheet's soil names follow the master just written.
    if (jacic && !dialog.written().empty()) {
      // The table is reloaded only in JACIC style and only when the dialog wrote a file. A
      // returned message reports what is missing.
      if (auto missing = LoadJacicSoilNameTable(installation.files.jacic_soil,
                                                installation.jacic_soil_names))
        ShowMessages(host.services(), {*missing});
    }
  }
  // The host is redrawn whether the dialog was accepted or cancelled.
  host.Redraw();
}

}  // namespace

void RegisterSoilRegisterCommands(CommandTable& table, RegistryHost& host) {
  // The handlers keep a pointer to host, so host must outlive every call the table makes to them.
  RegistryHost* h = &host;
  table.SetHandler(sht_command::kJacicRegister,
                   [h] { RunSoilRegister(*h, SoilRegisterStyle::kJacic); });
  table.SetHandler(sht_command::kSimpleRegister,
                   [h] { RunSoilRegister(*h, SoilRegisterStyle::kSimple); });
}

}  // namespace farn6
