// "土質名(JACIC版)": the soil layers of a JACIC-style sheet, with names
// composed from four pick lists of the JACIC soil-name table.
#ifndef FARN6_SHEET_ENTRY_UI_SOIL_NAME_JACIC_DLG_H_
#define FARN6_SHEET_ENTRY_UI_SOIL_NAME_JACIC_DLG_H_

#include <array>
#include <vector>

#include "sheet/entry/ui/soil_name_dlg.h"
#include "sheet/registry/soil_name_compose.h"

class QListWidget;

namespace farn6 {

class CommandTable;
class EntryHost;

class SoilNameJacicDlg : public SoilNameDlg {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 139;
  static constexpr std::array<JacicPickList, 4> kPickLists = {
      JacicPickList::kWholeNames, JacicPickList::kMixtures,
      JacicPickList::kQualities, JacicPickList::kSoils};

  // `topsoil` is header line 64 as a number.
  SoilNameJacicDlg(SheetData& data, SheetInstallation& installation,
                   int topsoil, UiServices& services, EnterMode enter_mode,
                   QWidget* parent = nullptr);

  QListWidget* pick_list(JacicPickList list) const;

 private:
  std::array<std::vector<SoilPickItem>, 4> items_;
};

// Command 32786: the style reminder, the dialog, header line 64 on OK.
void RegisterJacicSoilNameCommand(CommandTable& table, EntryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_SOIL_NAME_JACIC_DLG_H_
