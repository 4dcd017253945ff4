// "土質名/ｼﾝﾌﾟﾙ版": the soil layers of a simple-style sheet, with names
// picked from the simple soil-name master as they stand.
#ifndef FARN6_SHEET_ENTRY_UI_SOIL_NAME_SIMPLE_DLG_H_
#define FARN6_SHEET_ENTRY_UI_SOIL_NAME_SIMPLE_DLG_H_

#include <vector>

#include "sheet/entry/ui/soil_name_dlg.h"
#include "sheet/registry/master_files.h"

class QListWidget;

namespace farn6 {

class CommandTable;
class EntryHost;

class SoilNameSimpleDlg : public SoilNameDlg {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 136;
  static constexpr int kNames = 1023;

  // `names` is the pick list read from WdtvxCC.mst.
  SoilNameSimpleDlg(SheetData& data, SheetInstallation& installation,
                    std::vector<SimpleSoilName> names, UiServices& services,
                    EnterMode enter_mode, QWidget* parent = nullptr);

  QListWidget* names_list() const;

 private:
  std::vector<SimpleSoilName> names_;
};

// Command 32788: the style reminder, the master read (32790 when it is
// missing), the dialog.
void RegisterSimpleSoilNameCommand(CommandTable& table, EntryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_SOIL_NAME_SIMPLE_DLG_H_
