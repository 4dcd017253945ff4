#include "graph/settings/ui/graph_settings_commands.h"

#include <cstdio>

#include "common/ui/command_table.h"
#include "common/ui/dialogs/font_list_dlg.h"
#include "graph/settings/graph_font_rows.h"
#include "graph/settings/graph_footer.h"
#include "graph/settings/ui/chart_style_dlg.h"
#include "graph/settings/ui/margin_dlg.h"
#include "graph/settings/ui/pattern_settings_dlg.h"

namespace farn6 {

namespace {

EnterMode DialogEnterMode(GraphSettingsHost& host) {
  return EnterModeFromSetting(host.settings().enter_key_mode);
}

void ChartStyle(GraphSettingsHost& host, ChartKind kind) {
  ChartStyleDlg dialog(kind, host.settings(), host.services(),
                       DialogEnterMode(host), host.window());
  if (dialog.exec() == QDialog::Accepted) {
    host.settings() = dialog.settings();
    host.ShowChart(kind);
    // A settings file that cannot be written leaves the settings in
    // memory for the run.
    host.SaveSettings();
  }
  host.Redraw();
}

void Margins(GraphSettingsHost& host) {
  MarginDlg dialog(host.settings(), host.services(), DialogEnterMode(host),
                   host.window());
  if (dialog.exec() == QDialog::Accepted) {
    host.settings() = dialog.settings();
    host.SaveSettings();
  }
  host.Redraw();
}

void BoringPatterns(GraphSettingsHost& host) {
  PatternSettingsDlg dialog(host.settings(), host.install_root(),
                            host.services(), DialogEnterMode(host),
                            host.window());
  if (dialog.exec() == QDialog::Accepted) {
    host.settings() = dialog.settings();
    host.SaveSettings();
  }
  host.Redraw();
}

void Fonts(GraphSettingsHost& host) {
  // A font file that cannot be written is skipped; the font stays live.
  const FontSaver save = [&host](int font_number, const FontSetting&) {
    return host.SaveFont(font_number);
  };
  FontListDlg dialog(kGraphFontDlgId, GraphFontRows(), host.fonts(), save,
                     host.services(), DialogEnterMode(host), host.window());
  dialog.AddStandardButton(kGraphFontStandardId, StandardGraphFonts());
  dialog.exec();
  host.Redraw();
}

void Footer(GraphSettingsHost& host, ChartKind kind) {
  // The paper is asked again each time: the printer may have changed.
  const int width = host.paper_width_mm();
  const int height = host.paper_height_mm();
  SoilChartTables& soil = host.soil_chart();
  PageFooterDlg dialog(GraphFooterControls(kind),
                       OpenGraphFooterForm(soil, kind, width, height,
                                           host.settings().company_position),
                       GraphFooterReference(host, kind), host.services(),
                       DialogEnterMode(host), host.window());
  if (dialog.exec() == QDialog::Accepted) {
    StoreGraphFooterTexts(StoredFooterTexts(dialog.form()), soil, kind);
    host.ShowChart(kind);
  }
  host.Redraw();
}

}  // namespace

FooterDialogControls GraphFooterControls(ChartKind kind) {
  FooterDialogControls c;
  c.before = 1012;
  c.first_page = 1003;
  c.after = 1124;
  c.composed = 1004;
  c.standard = 1127;
  c.company = 1129;
  c.paper_height = 1001;
  c.paper_width = 1011;
  c.paper_shown = true;
  c.reference = 1085;
  c.before_rule_on_leave = true;
  switch (kind) {
    case ChartKind::kSoilChart:
      c.resource_id = 158;
      c.caption = "土性図 ページ";
      c.below_label = "下線から";
      break;
    case ChartKind::kScatter:
    case ChartKind::kHistogram:
      c.resource_id = 162;
      c.caption =
          kind == ChartKind::kScatter ? "散布図 ページ" : "ヒストグラム ページ";
      c.below_label = "図の下端から";
      c.company_shown = false;
      c.reference_label = "図の下端";
      break;
  }
  return c;
}

std::string GraphFooterReference(GraphSettingsHost& host, ChartKind kind) {
  if (kind == ChartKind::kSoilChart) return host.settings().company_position;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", host.frame_bottom_mm(kind));
  return text;
}

void RegisterGraphSettingsCommands(CommandTable& table,
                                   GraphSettingsHost& host) {
  namespace c = grf_settings_command;
  GraphSettingsHost* h = &host;
  const std::pair<int, ChartKind> styles[] = {
      {c::kSoilChartStyle, ChartKind::kSoilChart},
      {c::kScatterStyle, ChartKind::kScatter},
      {c::kHistogramStyle, ChartKind::kHistogram}};
  for (const auto& [id, kind] : styles) {
    const ChartKind k = kind;
    table.SetHandler(id, [h, k] { ChartStyle(*h, k); });
  }
  table.SetHandler(c::kMargins, [h] { Margins(*h); });
  table.SetHandler(c::kFonts, [h] { Fonts(*h); });
  table.SetHandler(c::kBoringPatterns, [h] { BoringPatterns(*h); });
  const std::pair<int, ChartKind> footers[] = {
      {c::kSoilChartFooter, ChartKind::kSoilChart},
      {c::kScatterFooter, ChartKind::kScatter},
      {c::kHistogramFooter, ChartKind::kHistogram}};
  for (const auto& [id, kind] : footers) {
    const ChartKind k = kind;
    table.SetHandler(id, [h, k] { Footer(*h, k); });
  }
}

}  // namespace farn6
