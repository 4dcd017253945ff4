// The graph program's command ids: a command's prompt is the string of the
// same id, and the chart modules register their dialogs under these.
#ifndef FARN6_GRAPH_MODEL_GRF_COMMAND_IDS_H_
#define FARN6_GRAPH_MODEL_GRF_COMMAND_IDS_H_

namespace farn6 {

namespace grf_command {
// Tool bar only: the chart shown and its pages.
inline constexpr int kSoilChart = 8001;
inline constexpr int kScatter = 8002;
inline constexpr int kHistogram = 8003;
inline constexpr int kPreviousPage = 8004;
inline constexpr int kNextPage = 8005;
// ﾌｧｲﾙ
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kExportPdf = 32900;
// 土性図
inline constexpr int kScaleFormat = 32776;
inline constexpr int kGraphItems = 32771;
inline constexpr int kSoilChartFiles = 130;
inline constexpr int kSoilChartFooter = 32793;
// 散布図
inline constexpr int kScatterItems = 32772;
inline constexpr int kScatterFiles = 140;
inline constexpr int kScatterFooter = 32794;
// ヒストグラム
inline constexpr int kHistogramItems = 32773;
inline constexpr int kHistogramFiles = 171;
inline constexpr int kHistogramFooter = 32795;
// 設定
inline constexpr int kSoilChartStyle = 32777;
inline constexpr int kScatterStyle = 32778;
inline constexpr int kHistogramStyle = 32779;
inline constexpr int kMargins = 32780;
inline constexpr int kBoringPatterns = 32786;
inline constexpr int kFonts = 32781;
inline constexpr int kKeyBehaviour = 32792;
inline constexpr int kSetup = 32787;
// ﾍﾙﾌﾟ
inline constexpr int kHelp = 32774;
// Accelerator-only commands: edit keys and pane switching, never handled.
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditPaste = 57637;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
}  // namespace grf_command

}  // namespace farn6

#endif  // FARN6_GRAPH_MODEL_GRF_COMMAND_IDS_H_
