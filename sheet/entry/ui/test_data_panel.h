// The entry fields of one sample, shared by the depth-order and the
// column-order test-data dialogs: 46 fields in their groups, each with a
// read-only name beside it, the data-number buttons, the clear buttons and
// the grain-size composition. It holds texts only; the dialog hands them
// to its TestDataEntry and back.
#ifndef FARN6_SHEET_ENTRY_UI_TEST_DATA_PANEL_H_
#define FARN6_SHEET_ENTRY_UI_TEST_DATA_PANEL_H_

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheet/entry/test_data_entry.h"
#include "sheet/registry/master_files.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace farn6 {

class SheetInstallation;
class UiServices;

// Chooses and reads a bore-log file and returns its sample rows; nothing
// when the user cancelled or the file was refused (it shows why).
using SampleFileSource =
    std::function<std::optional<std::vector<ImportedSample>>()>;

// What both test-data dialogs are opened with besides the sheet.
struct TestDataDlgOptions {
  std::vector<GroundClass> classes;  // cut for entry (ClassForEntry)
  int silt_item = 13;                // SiltRow
  bool scroll_to_last = false;
  SampleFileSource read_samples;  // the import button is off without it
};

// The options from the installation: B.mst's classes as the panel keeps
// them (a missing file is reported, 32790 with its path, and gives none),
// the silt item and the scroll-to-last setting. No import source.
TestDataDlgOptions TestDataOptionsOf(SheetInstallation& installation,
                                     UiServices& services);
// Question 3995 as a Yes/No/Cancel box: add, skip, stop.
ImportQuestion AskThrough(UiServices& services);

class TestDataPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClearDepth = 1131;
  static constexpr int kClearTests = 1132;
  static constexpr int kComposition = 1127;
  static constexpr int kCompositionTotal = 1019;
  // Data numbers 1 ... 4.
  static constexpr std::array<int, 4> kDataNumberIds = {1113, 1110, 1111, 1112};

  // `names`: items 1 ... 46 (EntryItemNames); `classes` fill the
  // classification combo. Single-data sheets keep data number 1.
  TestDataPanel(const std::vector<std::string>& names,
                const std::vector<GroundClass>& classes, bool multi_data,
                QWidget* parent = nullptr);

  // Items 1 ... 48 (CP932); the data number follows the buttons.
  PanelTexts Texts() const;
  void SetTexts(const PanelTexts& texts);
  void SetCompositionTotal(const std::string& total);
  // The entry field of item 1 ... 48.
  QWidget* Field(int item) const;
  void FocusItem(int item);

 signals:
  // An entry field or combo lost the focus.
  void FieldLeft(int item);
  void DataNumberChosen(int n);
  void ClearDepthPressed();
  void ClearTestsPressed();
  void CompositionPressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakeField(int item, const std::vector<GroundClass>& classes);
  void SetDataNumberButtons(int n);
  // The line edit of an item (null for the combos).
  QLineEdit* Control(int item) const;

  std::array<QWidget*, entry_item::kCount> fields_{};
  std::vector<std::string> class_symbols_;
  bool multi_data_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_TEST_DATA_PANEL_H_
