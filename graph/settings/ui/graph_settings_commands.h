// The settings commands of the graph program (registered by
// RegisterGraphSettingsCommands, declared with the host) and the footer
// dialogs they show.
#ifndef FARN6_GRAPH_SETTINGS_UI_GRAPH_SETTINGS_COMMANDS_H_
#define FARN6_GRAPH_SETTINGS_UI_GRAPH_SETTINGS_COMMANDS_H_

#include <string>

#include "common/ui/dialogs/page_footer_dlg.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/ui/graph_settings_host.h"

namespace farn6 {

namespace grf_settings_command {
inline constexpr int kSoilChartStyle = 32777;
inline constexpr int kScatterStyle = 32778;
inline constexpr int kHistogramStyle = 32779;
inline constexpr int kMargins = 32780;
inline constexpr int kFonts = 32781;
inline constexpr int kBoringPatterns = 32786;
inline constexpr int kSoilChartFooter = 32793;
inline constexpr int kScatterFooter = 32794;
inline constexpr int kHistogramFooter = 32795;
}  // namespace grf_settings_command

// Dialog 158 (the soil chart, below its bottom line, the company name's
// distance kept hidden in 1085) or 162 (scatter plot and histogram, the
// figure's bottom edge shown in 1085).
FooterDialogControls GraphFooterControls(ChartKind kind);
// What 1085 holds: the company-name position, or the figure's bottom edge
// "%.1f".
std::string GraphFooterReference(GraphSettingsHost& host, ChartKind kind);

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_UI_GRAPH_SETTINGS_COMMANDS_H_
