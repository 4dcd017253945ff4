/*
 * Shows a NameRegister's rows in an in-place-editable list, with buttons that step the register
 * and write its master on OK. Each step first moves any open cell edit and the list's selection
 * into the register. It then calls the register. On success it refreshes the list, brings the
 * register's selection back into view, and marks the dialog changed when the register reports a
 * modification. The two subclasses only choose the resource id, the caption and the register kind;
 * the class kind adds an insert button and a note. The command functions at the end open a dialog
 * over the installation's master, then redraw the host.
 */
#include "sheet/registry/ui/name_register_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/registry/register_string_ids.h"
#include "sheet/registry/ui/registry_commands.h"

namespace farn6 {

namespace {

// The list shows about twenty rows; the dialog stays within a 768-pixel
// screen.
constexpr int kListHeight = 400;

}  // namespace

NameRegisterDlg::NameRegisterDlg(int resource_id, const QString& caption,
                                 NameRegisterKind kind,
                                 std::filesystem::path master,
                                 UiServices& services, EnterMode enter_mode,
                                 QWidget* parent)
    : IdDialog(resource_id, caption, services, enter_mode, parent),
      register_(kind, std::move(master)) {
  // The same flag gates the insert connection below, so kInsert is looked up only when its button
  // was created.
  const bool classes = kind == NameRegisterKind::kClasses;
  list_ = WithId(new RowListWidget(register_.list(), this), kList);
  list_->FitWidthToColumns();
  list_->setMinimumHeight(kListHeight);

  auto* buttons = new QVBoxLayout;
  if (classes) buttons->addWidget(Button("挿入", kInsert));
  buttons->addWidget(Button("↑", kUp));
  buttons->addWidget(Button("↓", kDown));
  buttons->addSpacing(12);
  buttons->addWidget(Button("削除", kDelete));
  buttons->addStretch(1);
  buttons->addWidget(Button("Ver.5 追加", kPrevious));
  auto* left = new QVBoxLayout;
  left->addWidget(list_, 1);
  if (classes) {
    left->addWidget(
        new QLabel(QString::fromUtf8("分類名は半角スペースで改行")));
  }
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(buttons);

  auto* path_row = new QHBoxLayout;
  path_row->addWidget(new QLabel(QString::fromUtf8("マスタファイル")));
  auto* path = WithId(new QLineEdit, kMasterPath);
  path->setReadOnly(true);
  path->setText(QString::fromStdString(register_.master_path().string()));
  path->setCursorPosition(0);
  path_row->addWidget(path, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(path_row);
  layout->addLayout(MakeOkCancelRow());
  // At least 420 pixels wide, and as tall as the layout asks.
  resize(std::max(sizeHint().width(), 420), sizeHint().height());

  // Offered only when the older version's master can be read.
  Control<QPushButton>(kPrevious)->setEnabled(
      register_.previous_path().has_value());

  if (classes) {
    connect(Control<QPushButton>(kInsert), &QPushButton::clicked, this,
            [this] { Insert(); });
  }
  connect(Control<QPushButton>(kUp), &QPushButton::clicked, this,
          [this] { Move(true); });
  connect(Control<QPushButton>(kDown), &QPushButton::clicked, this,
          [this] { Move(false); });
  connect(Control<QPushButton>(kDelete), &QPushButton::clicked, this,
          [this] { Delete(); });
  connect(Control<QPushButton>(kPrevious), &QPushButton::clicked, this,
          [this] { AddPrevious(); });
  connect(list_, &RowListWidget::EditEnded, this,
          [this](int row, int) { list_->RefreshRow(row); });

  // Scrolled once shown, when the list knows its height.
  list_->setAutoScroll(false);
  // Selections are 1-based, with 0 for none. Auto-scroll is off while selecting so the list does
  // not scroll before it has its size; showEvent scrolls it later.
  if (register_.selected() > 0) list_->SelectRow(register_.selected());
  list_->setAutoScroll(true);
}

NameRegisterDlg::~NameRegisterDlg() {
  // The list shows the register's model, a member gone before QDialog would
  // delete its children.
  delete list_;
}

// With autoDefault off, a focused step button does not become the dialog's default, so Enter does
// not press it.
QWidget* NameRegisterDlg::Button(const char* utf8, int id) {
  auto* button = WithId(new QPushButton(QString::fromUtf8(utf8)), id);
  button->setAutoDefault(false);
  return button;
}

// The open cell edit is ended first so its typed text reaches the register before the step works
// on the rows; the selected row follows.
void NameRegisterDlg::TakeSelection() {
  if (list_->EditActive()) list_->EndEdit();
  register_.Select(list_->SelectedRow());
}

// The register counts rows from 1 and the model from 0, so register row 3 scrolls to model index
// 2.
void NameRegisterDlg::ShowSelection() {
  const int row = register_.selected();
  if (row == 0) {
    list_->ClearSelection();
    return;
  }
  list_->SelectRow(row);
  list_->scrollTo(list_->model()->index(row - 1, 0),
                  QAbstractItemView::EnsureVisible);
}

void NameRegisterDlg::showEvent(QShowEvent* event) {
  IdDialog::showEvent(event);
  // Only a shown list knows which rows fit: the names above the selected
  // row stay in view.
  ShowSelection();
}

// The whole list is refreshed because a step can shift every row below it. Focus goes back to the
// list so keyboard work can continue.
void NameRegisterDlg::AfterChange() {
  list_->Refresh();
  ShowSelection();
  if (register_.modified()) MarkChanged();
  list_->setFocus();
}

void NameRegisterDlg::Insert() {
  TakeSelection();
  // A refusal shows its message and leaves both the register and the list as they were.
  if (const auto refused = register_.Insert()) {
    ShowMessages(services(), {*refused});
    return;
  }
  AfterChange();
}

void NameRegisterDlg::Delete() {
  TakeSelection();
  if (const auto refused = register_.Delete()) {
    ShowMessages(services(), {*refused});
    return;
  }
  AfterChange();
}

void NameRegisterDlg::Move(bool up) {
  TakeSelection();
  // A false result skips the refresh and shows nothing.
  if (up ? register_.MoveUp() : register_.MoveDown()) AfterChange();
}

// The selection is not taken first; only the open cell edit is ended. When nothing is found the
// method returns silently.
void NameRegisterDlg::AddPrevious() {
  if (list_->EditActive()) list_->EndEdit();
  const PreviousVersionAdd add = register_.AddPrevious();
  if (!add.found) return;
  // The message text is converted from UTF-8 to CP932 before it reaches the message box.
  services().Message(Utf8ToCp932(MessageText(add.message)), Buttons::kOk,
                     MessageIcon::kInformation);
  // The list-full notice follows the information message.
  if (add.list_full) {
    ShowMessages(services(), {Message::Numbered(register_string::kListFull)});
  }
  list_->Refresh();
  if (register_.modified()) MarkChanged();
}

void NameRegisterDlg::accept() {
  // While a cell edit is open, the first OK only ends it. A second OK stores the list.
  if (list_->EditActive()) {
    list_->EndEdit();
    return;
  }
  const NameStore store = register_.Store();
  if (!store.ok) {
    ShowMessages(services(), store.messages);
    // A refused row is selected and focused so it can be corrected at once.
    if (store.refused_row > 0) {
      register_.Select(store.refused_row);
      ShowSelection();
      list_->setFocus();
    }
    return;
  }
  // Duplicate names are reported but do not stop the dialog closing.
  written_ = store.written;
  if (!store.duplicates.empty()) ShowText(services(), store.duplicates);
  QDialog::accept();
}

void NameRegisterDlg::reject() {
  if (list_->EditActive()) list_->EndEdit();
  // Edits that left every row empty throw nothing away.
  if (register_.CancelNeedsQuestion()) {
    MarkChanged();
  } else {
    ClearChanged();
  }
  IdDialog::reject();
}

EngineerRegisterDlg::EngineerRegisterDlg(std::filesystem::path master,
                                         UiServices& services,
                                         EnterMode enter_mode, QWidget* parent)
    : NameRegisterDlg(kResourceId, QString::fromUtf8("技術者マスタファイル"),
                      NameRegisterKind::kEngineers, std::move(master), services,
                      enter_mode, parent) {}

GroundClassRegisterDlg::GroundClassRegisterDlg(std::filesystem::path master,
                                               UiServices& services,
                                               EnterMode enter_mode,
                                               QWidget* parent)
    : NameRegisterDlg(kResourceId, QString::fromUtf8("登録 地盤材料の分類名"),
                      NameRegisterKind::kClasses, std::move(master), services,
                      enter_mode, parent) {}

namespace {

// The register's open messages are shown before the dialog runs. The host is redrawn whether the
// dialog was accepted or cancelled.
template <class D>
void RunNameRegister(RegistryHost& host, const std::filesystem::path& master) {
  const EnterMode enter_mode =
      EnterModeFromSetting(host.installation().sys.enter_key_mode);
  D dialog(master, host.services(), enter_mode, host.window());
  ShowMessages(host.services(), dialog.name_register().open_messages());
  dialog.exec();
  host.Redraw();
}

}  // namespace

void RegisterNameRegisterCommands(CommandTable& table, RegistryHost& host) {
  // The handlers keep a pointer to host, so host must outlive every call the table makes to them.
  RegistryHost* h = &host;
  table.SetHandler(sht_command::kEngineers, [h] {
    RunNameRegister<EngineerRegisterDlg>(*h, h->installation().files.engineers);
  });
  table.SetHandler(sht_command::kMaterialClasses, [h] {
    RunNameRegister<GroundClassRegisterDlg>(
        *h, h->installation().files.material_classes);
  });
}

}  // namespace farn6
