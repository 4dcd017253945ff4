/*
 * Builds the JACIC variant of the soil-name dialog on top of SoilNameDlg. It adds four pick lists,
 * each filled from the installation's JACIC soil-name table for one JacicPickList kind, and lays
 * them out in pairs under captions in the base dialog's pick area. A click on a list entry hands
 * the matching SoilPickItem to the editor's Pick for the current name target, passes Pick's result
 * to AfterPick and marks the dialog changed. The registered command shows a style reminder when
 * the document's log style is 0, then runs the dialog. It passes RunEntryDialog a callback that
 * writes the dialog's topsoil split back into the header.
 */
#include "sheet/entry/ui/soil_name_jacic_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "common/qt/qt_text.h"
#include "common/text/records.h"
#include "common/ui/command_table.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/ui/entry_commands.h"

namespace farn6 {

namespace {

// Captions of the pick lists, in kPickLists order.
constexpr const char* kCaptions[] = {"土質名", "～混り", "～質",
                                     "土質・互層の成分"};

}  // namespace

SoilNameJacicDlg::SoilNameJacicDlg(SheetData& data,
                                   SheetInstallation& installation, int topsoil,
                                   UiServices& services, EnterMode enter_mode,
                                   QWidget* parent)
    : SoilNameDlg(kResourceId, QString::fromUtf8("土質名(JACIC版)"),
                  LayerStyle::kJacic, data, installation, topsoil, services,
                  enter_mode, parent) {
  for (size_t i = 0; i < kPickLists.size(); ++i) {
    const JacicPickList which = kPickLists[i];
    // items_[i] is filled in the same order as the list's rows, so a clicked row number indexes
    // straight into it.
    items_[i] = JacicPickItems(installation.jacic_soil_names.bitmap, which);
    auto* list = WithId(new QListWidget, static_cast<int>(which));
    for (const SoilPickItem& item : items_[i])
      list->addItem(FromCp932(item.name));
    list->setMinimumHeight(96);
    list->setFocusPolicy(Qt::NoFocus);  // the name keeps the focus
    // Captions and lists share a two-column grid. For i = 0 and 1 the caption goes in row 0 and
    // the list in row 1; for i = 2 and 3 (3 / 2 * 2 = 2) the caption goes in row 2 and the list in
    // row 3.
    const int row = static_cast<int>(i) / 2 * 2;
    const int column = static_cast<int>(i) % 2;
    pick_area()->addWidget(new QLabel(QString::fromUtf8(kCaptions[i])), row,
                           column);
    pick_area()->addWidget(list, row + 1, column);
    connect(list, &QListWidget::itemClicked, this,
            [this, i, which, list](QListWidgetItem* item) {
              const int index = list->row(item);
              // row() gives -1 for an item not in this list, and nothing past items_[i] may be
              // read, so such clicks are ignored.
              if (index < 0 || index >= static_cast<int>(items_[i].size()))
                return;
              AfterPick(mutable_editor().Pick(
                  which, items_[i][static_cast<size_t>(index)], name_target()));
              // Marks the dialog changed for every accepted click, whatever Pick returned.
              MarkChanged();
            });
  }
}

QListWidget* SoilNameJacicDlg::pick_list(JacicPickList list) const {
  return Control<QListWidget>(static_cast<int>(list));
}

namespace {

void RunJacicSoilNames(EntryHost& host) {
  SheetDocument& document = host.document();
  if (document.boring_log_style == 0) {
    ShowMessages(host.services(),
                 {Message::Numbered(sht_string::kChooseJacicStyle)});
  }
  SheetData& data = document.data;
  SoilNameJacicDlg dialog(
      data, host.installation(),
      static_cast<int>(ParseLong(data.Header(header::kTopsoilSplit))),
      host.services(), EntryEnterMode(host), host.window());
  RunEntryDialog(host, dialog, [&] {
    data.SetHeader(header::kTopsoilSplit,
                   std::to_string(dialog.topsoil_split()));
  });
}

}  // namespace

void RegisterJacicSoilNameCommand(CommandTable& table, EntryHost& host) {
  EntryHost* h = &host;
  table.SetHandler(sht_command::kJacicSoilNames,
                   [h] { RunJacicSoilNames(*h); });
}

}  // namespace farn6
