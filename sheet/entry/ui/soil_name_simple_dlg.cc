/*
 * Builds the simple variant of the soil-name dialog: one list, filled from the names handed to the
 * constructor, sits under a caption in the base dialog's pick area. A click hands the chosen
 * SimpleSoilName to the editor's PickSimple for the current name target, then calls AfterPick with
 * an empty value and marks the dialog changed. The registered command shows a style reminder when
 * the document's log style is 1, and reads the simple soil-name master named in the installation's
 * files. It reports a missing master and still opens the dialog with whatever list the read gave.
 */
#include "sheet/entry/ui/soil_name_simple_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "common/qt/qt_text.h"
#include "common/ui/command_table.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/ui/entry_commands.h"

namespace farn6 {

SoilNameSimpleDlg::SoilNameSimpleDlg(SheetData& data,
                                     SheetInstallation& installation,
                                     std::vector<SimpleSoilName> names,
                                     UiServices& services, EnterMode enter_mode,
                                     QWidget* parent)
    : SoilNameDlg(kResourceId, QString::fromUtf8("土質名/ｼﾝﾌﾟﾙ版"),
                  LayerStyle::kSimple, data, installation, 0, services,
                  enter_mode, parent),
      names_(std::move(names)) {
  auto* list = WithId(new QListWidget, kNames);
  // Rows follow names_ in order, so a row number is also the index into names_.
  for (const SimpleSoilName& name : names_) list->addItem(FromCp932(name.name));
  list->setFocusPolicy(Qt::NoFocus);  // the name keeps the focus
  list->setMinimumHeight(160);
  pick_area()->addWidget(new QLabel(QString::fromUtf8("土質名")), 0, 0);
  pick_area()->addWidget(list, 1, 0);
  connect(list, &QListWidget::itemClicked, this,
          [this, list](QListWidgetItem* item) {
            const int index = list->row(item);
            // Ignores a row of -1 or one past names_, so the vector is never read out of range.
            if (index < 0 || index >= static_cast<int>(names_.size())) return;
            mutable_editor().PickSimple(names_[static_cast<size_t>(index)],
                                        name_target());
            // PickSimple's own effect is not passed on: AfterPick gets an empty value here, unlike
            // the JACIC dialog.
            AfterPick({});
            MarkChanged();
          });
}

QListWidget* SoilNameSimpleDlg::names_list() const {
  return Control<QListWidget>(kNames);
}

namespace {

void RunSimpleSoilNames(EntryHost& host) {
  SheetDocument& document = host.document();
  if (document.boring_log_style == 1) {
    ShowMessages(host.services(),
                 {Message::Numbered(sht_string::kChooseSimpleStyle)});
  }
  SheetInstallation& installation = host.installation();
  SimpleSoilNameList names =
      ReadSimpleSoilNames(installation.files.simple_soil);
  // The message does not end the command; the dialog still opens with names.names as the read left
  // it.
  if (!names.found) {
    ShowMessages(host.services(),
                 {MissingMasterMessage(installation.files.simple_soil)});
  }
  SoilNameSimpleDlg dialog(document.data, installation, std::move(names.names),
                           host.services(), EntryEnterMode(host),
                           host.window());
  RunEntryDialog(host, dialog);
}

}  // namespace

void RegisterSimpleSoilNameCommand(CommandTable& table, EntryHost& host) {
  EntryHost* h = &host;
  table.SetHandler(sht_command::kSimpleSoilNames,
                   [h] { RunSimpleSoilNames(*h); });
}

}  // namespace farn6
