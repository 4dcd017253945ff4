// "ファイル指定": the data sheets a chart is gathered from, up to ten rows
// with their per-file settings, and the chart-wide values beside the list:
// the all-data regression of the scatter plot, the hatch of the histogram,
// the heading, boring file and condition of the soil chart. The tables are
// written on OK only; the gathering is the caller's.
#ifndef FARN6_GRAPH_GATHER_UI_CHART_FILES_DLG_H_
#define FARN6_GRAPH_GATHER_UI_CHART_FILES_DLG_H_

#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/id_dialog.h"
#include "graph/gather/file_list_editor.h"
#include "graph/gather/gather_result.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

class InstallContext;
class RowListWidget;

// The decimals a chart prints its results with; the file dialog shows
// them so (the stored texts keep every digit).
struct ResultDecimals {
  int correlation = 0, coefficients = 0;  // scatter r; a0, a1
  int mean = 0, deviation = 0;            // histogram m, s
};

class ChartFilesDlg : public IdDialog {
  Q_OBJECT

 public:
  // Controls every kind has.
  static constexpr int kList = 1087;
  static constexpr int kNumber = kFileNumberField;
  static constexpr int kPath = 1134, kSurvey = 1135, kPoint = 1133;
  static constexpr int kOpen = 1034, kOverwrite = 1120, kDelete = 1025;
  static constexpr int kFileCondition = 1009, kCommonCondition = 1008;
  static constexpr int kConditionKey = 1013, kConditionLower = 1014,
                       kConditionUpper = 1015;
  static constexpr int kSummary = 1027;
  // Scatter plot.
  static constexpr int kElevation = 1102, kSymbol = 1012, kSymbolSize = 1001,
                       kPolyline = 1002, kRegression = 1003, kColour = 1004,
                       kLegend = 1044, kColourButton = 1104;
  static constexpr int kUp = 1137, kDown = 1138;
  static constexpr int kAllWidth = 1010, kAllColour = 1011, kAllLegend = 1020,
                       kAllN = 1016, kAllR = 1017, kAllA0 = 1018, kAllA1 = 1019,
                       kShowR = 1108, kShowN = 1109, kAllColourButton = 1105;
  // Histogram: the hatch and the statistics.
  static constexpr int kHatchColour = 1011, kHatchPattern = 1012, kMean = 1017,
                       kDeviation = 1018;
  // Soil chart.
  static constexpr int kWaterLevel = 1013, kSoilElevation = 1010, kDepth = 1009,
                       kStyle = 1012, kExaminedCondition = 1040;
  static constexpr int kStyleName = 1041;
  static constexpr int kBoringFile = 1027, kReadHeading = 1037;
  static constexpr int kTitle1 = 1050, kTitle2 = 1051, kHeadingPoint = 1052,
                       kGroundHeight = 1053, kDate = 1054, kEngineer = 1055,
                       kWaterPrefix = 1056, kHeadingWater = 1057,
                       kWaterCondition = 1058, kTopsoilSplit = 1059,
                       kPrefixToggle = 1127;
  static constexpr int kSoilConditionKey = 1014, kSoilConditionLower = 1015,
                       kSoilConditionUpper = 1016;

  static int ResourceId(ChartKind kind);

  // `tables` is read on opening and written on OK; the folder memory and
  // the variable names come from `context`; `source` reads the boring file
  // for "読み込み".
  ChartFilesDlg(ChartKind kind, GraphTables& tables,
                const InstallContext& context,
                const VariableCatalogue& catalogue, bool scroll_to_end,
                UiServices& services, EnterMode enter_mode,
                SheetSource source = {}, ResultDecimals decimals = {},
                QWidget* parent = nullptr);
  ~ChartFilesDlg() override;

  ChartKind kind() const { return kind_; }
  const FileListEditor& editor() const { return editor_; }
  RowListWidget* list() const { return list_; }

  // OK ends an open cell edit instead of closing.
  void accept() override;
  void reject() override;

 private:
  QWidget* BuildPanel();
  QWidget* BuildAllData();
  QWidget* BuildSoilChart();
  std::vector<std::string> PanelCells() const;
  void ShowRow(int row);
  // The entry offered for the free row `row` ("No" set to it).
  void ProposeRow(int row, bool keep_file);
  void SetEntry(const std::vector<std::string>& cells);
  // A result shown rounded, its start in view.
  void SetResult(int id, const std::string& stored, int decimals);
  // The cells of a file chosen with "開く": false when it is refused.
  bool ExamineChosen(const std::filesystem::path& path,
                     std::vector<std::string>& cells);
  // Several files from "開く": each into the next free row.
  void AddChosen(const std::vector<std::filesystem::path>& paths);
  void SetField(int id, const std::string& cp932);
  std::string Field(int id) const;
  void Open();
  void Overwrite();
  void Delete();
  void Move(bool up);
  void ChooseColour(int field);
  void EditFileCondition();
  void EditCommonConditions();
  void EditSoilCondition();
  void ReadHeading();
  void ShowStyleName();
  void StoreChartValues();

  ChartKind kind_;
  GraphTables& tables_;
  const InstallContext& context_;
  const VariableCatalogue& catalogue_;
  SheetSource source_;
  ResultDecimals decimals_;
  FileListEditor editor_;
  // A file chosen with "開く" waits in the entry for "追加 上書き↑".
  bool file_pending_ = false;
  TextTable conditions_;  // the common conditions while open
  std::filesystem::path folder_;
  bool folder_chosen_ = false;
  RowListWidget* list_ = nullptr;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_UI_CHART_FILES_DLG_H_
