// The tables the three chart kinds keep and their documents carry: CP932
// texts, rows and fields numbered from 1, and the gathered data of each
// chart as the lines of its data block (held here instead of in a work file).
#ifndef FARN6_GRAPH_MODEL_GRAPH_TABLES_H_
#define FARN6_GRAPH_MODEL_GRAPH_TABLES_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/model/sheet_data.h"

namespace farn6 {

// What the program shows and which document a save writes.
enum class ChartKind { kSoilChart = 0, kScatter = 1, kHistogram = 2 };

// Lines of the soil chart's `GraphSettingsLines` that the program reads by
// name (the rest are carried as text).
namespace soil_line {
inline constexpr int kSurvey1 = 1, kSurvey2 = 2;
inline constexpr int kPointNumber = 5;
inline constexpr int kBoringFile = 6;  // row of the file list drawn as boring
inline constexpr int kGroundHeight = 7;
inline constexpr int kArrangedOn = 8;
inline constexpr int kInCharge = 9;
inline constexpr int kBoringStyle = 10;  // 0 simple, else JACIC
inline constexpr int kWaterPrefix = 11, kWaterLevel = 12;
inline constexpr int kWaterCondition = 13;
inline constexpr int kDepthScale = 21;    // n of 1/n; 100 when not above 0
inline constexpr int kStartDepth = 22;    // whole metres
inline constexpr int kOverlapDepth = 23;  // whole metres, negative read as 0
inline constexpr int kTitleFrame = 24;
// 0 automatic, 1 above the line, 2 below, 3 not printed.
inline constexpr int kTopDepthLabel = 25, kBottomDepthLabel = 26;
// 0 automatic, 1 left, 2 right, 3 not printed.
inline constexpr int kConditionSide = 27;
// 0 above the point, 1 centred on it, 2 below.
inline constexpr int kConditionPlace = 28;
inline constexpr int kNote1 = 29;  // to 31
inline constexpr int kLayerElevations = 34;
inline constexpr int kUnderlineToMaterial = 35;
inline constexpr int kStaffHeading = 36;
// "1": sample depths are labelled by elevation, so every file needs one.
inline constexpr int kSampleElevations = 37;
inline constexpr int kCompanyName = 39;
inline constexpr int kTopsoilSplit = 41;
// The soil chart's one search condition (key, lower, upper bound).
inline constexpr int kConditionKey = 42, kConditionLower = 43,
                     kConditionUpper = 44;
}  // namespace soil_line

// The soil chart (.gfd).
struct SoilChartTables {
  static constexpr int kSettingsLines = 90;
  static constexpr int kLayers = 200, kLayerFields = 14, kLayerFileFields = 11;
  static constexpr int kItems = 15, kItemFields = 23;
  static constexpr int kFiles = 10, kFileFields = 7;

  // `GraphSettingsLines`: field 1 of rows 1 to 90.
  TextTable settings{kSettingsLines, 1};
  // `BoringLayerTable`: the sheet's layer fields 1 to 11; fields 12 to 14
  // are work fields of the soil-name analysis and never saved.
  TextTable layers{kLayers, kLayerFields};
  // `GraphItemTable`.
  TextTable items{kItems, kItemFields};
  // The soil-chart file list, rebuilt from the data block when read.
  TextTable files{kFiles, kFileFields};
  // The gathered data, one line a record, without line ends.
  std::vector<std::string> data;

  const std::string& Setting(int index) const { return settings.Get(index, 1); }
  void SetSetting(int index, std::string_view v) { settings.Set(index, 1, v); }

  // New document: every table emptied, layer row 0 keeps "0" in field 1;
  // the gathered data stay.
  void Clear();

  friend bool operator==(const SoilChartTables&,
                         const SoilChartTables&) = default;
};

// The scatter plot (.gfs) and the histogram (.gfh) share their layout.
struct PlotTables {
  static constexpr int kSettingsRows = 21, kSettingsFields = 5;
  static constexpr int kFiles = 10, kFileFields = 17;  // and row 0
  static constexpr int kConditions = 7, kConditionFields = 5;

  TextTable settings{kSettingsRows, kSettingsFields};
  // Row 0 holds the all-data values and is saved too.
  TextTable files{kFiles, kFileFields};
  TextTable conditions{kConditions, kConditionFields};
  std::vector<std::string> data;

  void Clear();  // the gathered data stay

  friend bool operator==(const PlotTables&, const PlotTables&) = default;
};

struct ScatterTables : PlotTables {
  friend bool operator==(const ScatterTables&, const ScatterTables&) = default;
};

struct HistogramTables : PlotTables {
  // One a class: up to 51 boundaries make 52 classes. Files of the earlier
  // form hold 51 and lose the class from the 51st boundary on; a counter
  // missing from a file reads as 0.
  static constexpr int kClassCounters = 52;  // index 0 to 51
  static constexpr int kStoredCounters = 51;
  std::array<int, kClassCounters> class_counts{};

  void Clear();

  friend bool operator==(const HistogramTables&,
                         const HistogramTables&) = default;
};

// Everything the graph documents carry, one set a chart kind.
struct GraphTables {
  SoilChartTables soil;
  ScatterTables scatter;
  HistogramTables histogram;

  // New: only the tables of `kind` are emptied.
  void Clear(ChartKind kind);
};

}  // namespace farn6

#endif  // FARN6_GRAPH_MODEL_GRAPH_TABLES_H_
