// "試験名 書式": the printed name, variable name, unit, data type, places
// and digits of each of the 46 test items. The list is written into
// TestFormatTable on OK; formats read from another sheet or reset to the
// standard ones replace the table at once.
#ifndef FARN6_SHEET_VIEW_UI_TEST_FORMAT_DLG_H_
#define FARN6_SHEET_VIEW_UI_TEST_FORMAT_DLG_H_

#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/id_dialog.h"
#include "sheet/view/test_format_editor.h"

namespace farn6 {

class RowListWidget;

class TestFormatDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 134;
  static constexpr int kList = 1087;
  static constexpr int kNumber = 1000;
  static constexpr int kName = 1001, kNameLeft = 1004, kNameRight = 1005;
  static constexpr int kNameLeftAlign = 1022, kNameSpread = 1023;
  static constexpr int kVariable = 1002, kVariableLeft = 1006,
                       kVariableRight = 1007, kBitmapList = 1015;
  static constexpr int kVariableLeftAlign = 1102, kVariableSpread = 1025,
                       kVariableBitmap = 1024;
  static constexpr int kUnit = 1003, kUnitLeft = 1008, kUnitRight = 1009;
  static constexpr int kUnitLeftAlign = 1031, kUnitSpread = 1104,
                       kUnitBitmap = 1119;
  static constexpr int kTypeText = 1105, kTypeInteger = 1106, kTypeReal = 1107;
  static constexpr int kDataLeftAlign = 1103, kDataSpread = 1026,
                       kDataCentre = 1117;
  static constexpr int kDataLeft = 1010, kDataRight = 1011;
  static constexpr int kWidth = 1109, kDecimals = 1013;
  static constexpr int kForm1 = 1108, kForm2 = 1027, kShown = 1028;
  static constexpr int kOverwrite = 1045, kReadFormats = 1118,
                       kStandardFormats = 1046;

  // `formats` is shown on opening and written on OK, or at once by the
  // two buttons that replace it. `bitmap_lines` fill the pick list,
  // `sheet_folder` is where the file chooser opens, `defaults` is
  // dDflt.shw.
  TestFormatDlg(TextTable& formats,
                const std::vector<std::string>& bitmap_lines,
                std::filesystem::path sheet_folder,
                std::filesystem::path defaults, UiServices& services,
                EnterMode enter_mode, QWidget* parent = nullptr);
  ~TestFormatDlg() override;

  const TestFormatEditor& editor() const { return editor_; }
  RowListWidget* list() const { return list_; }

  // OK ends an open cell edit instead of closing.
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TestFormatPanel PanelFromControls() const;
  void ShowPanel();
  void ShowEnables();
  // A field was left or a choice clicked: the selected row follows.
  void PanelChanged();
  void Overwrite();
  void ReadFormats();
  void StandardFormats();
  void AfterTableReplaced(const Messages& messages);

  TextTable& formats_;
  TestFormatEditor editor_;
  std::filesystem::path sheet_folder_;
  std::filesystem::path defaults_;
  RowListWidget* list_ = nullptr;
  // A message box shown from a field's focus loss moves the focus again.
  bool updating_ = false;
};

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_TEST_FORMAT_DLG_H_
