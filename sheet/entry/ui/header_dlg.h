// "見出し": the survey heading of the sheet, the switches that decide how
// it prints, and the heading of a bore-log file read in. The document
// changes only on OK.
#ifndef FARN6_SHEET_ENTRY_UI_HEADER_DLG_H_
#define FARN6_SHEET_ENTRY_UI_HEADER_DLG_H_

#include "common/ui/id_dialog.h"
#include "sheet/entry/header_entry.h"

namespace farn6 {

class CommandTable;
class EntryHost;
class SheetInstallation;

class HeaderDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 130;
  static constexpr int kTitle1 = 1000, kTitle2 = 1001, kStation = 1002,
                       kDatumKind = 1003, kElevation = 1004, kEngineer = 1054,
                       kEra = 1017, kYear = 1018, kMonth = 1019, kDay = 1020,
                       kWaterLevel = 1015, kWaterCondition = 1027,
                       kVerticalHeading = 1029, kSingleData = 1103,
                       kMultiData = 1031, kSimpleStyle = 1022,
                       kJacicStyle = 1023, kFormAll = 1024, kFormData = 1025,
                       kTitleFrame = 1026, kSheetNote = 1010,
                       kChartNote1 = 1007, kChartNote2 = 1008,
                       kChartNote3 = 1009, kMemo = 1006, kLatitude = 1013,
                       kLongitude = 1014, kCompany = 1030, kTopsoilSplit = 1016,
                       kReadHeading = 1118;

  // `sheet` is read on opening and written on OK; the engineers come from
  // M.mst of the installation, imports remember their folder there.
  HeaderDlg(SheetData& sheet, SheetInstallation& installation,
            UiServices& services, EnterMode enter_mode,
            QWidget* parent = nullptr);

  const HeaderEntry& entry() const { return entry_; }
  // True after OK when the heading differs from what it was.
  bool stored_changes() const { return stored_changes_; }

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowLines();
  void ReadControls();
  void ShowWaterChoices();
  void ReadHeading();

  SheetData& sheet_;
  SheetInstallation& installation_;
  HeaderEntry entry_;
  bool stored_changes_ = false;
  // The water level was typed and not left since.
  bool water_typed_ = false;
};

// Command 32771: the dialog, then the view follows line 20 and redraws,
// whether it ended with OK or Cancel.
void RegisterHeaderCommand(CommandTable& table, EntryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_HEADER_DLG_H_
