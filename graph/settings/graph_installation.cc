#include "graph/settings/graph_installation.h"

#include "common/text/records.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/soil_name_analysis.h"

namespace farn6 {

namespace {

// What every load fills into the label places when missing: sample depths
// placed automatically (each where it finds room), condition right and
// below.
constexpr const char* kLabelDefaults[] = {"0", "0", "2", "2"};

constexpr int kScrollListsFrom = 100;

constexpr size_t kPatternColourLine = 99;

Message MissingFile(const std::filesystem::path& path) {
  return Message::Numbered(grf_string::kFileNotFound, path.string());
}

// PtnvcJG.ndx: numeric pattern numbers with their colours, headings and
// lines of one byte skipped, at most 110 entries.
std::optional<PatternColourMap> ReadPatternColourMap(
    const std::filesystem::path& path) {
  const auto lines = ReadMasterLines(path, kPatternColourLine);
  if (!lines) return std::nullopt;
  PatternColourMap colours;
  for (const PatternColour& c : PatternColourTable(*lines))
    colours.emplace(c.number, c.colour);
  return colours;
}

}  // namespace

void GraphInstallation::LocateFiles() {
  context.Locate(/*seed=*/true);
  files.settings = InstallFile(kGraphSettingsFile);
  files.jacic_soil = InstallFile("WdtvxJG.mst");
  files.simple_soil = InstallFile("WdtvxCC.mst");
  files.jacic_pattern_numbers = InstallFile("PtnvcJG.ndx");
  files.help = InstallFile(kGraphHelpFile);
}

void GraphInstallation::LoadMasters(bool first, Messages& messages) {
  // Read at every load, so that an edit in the data-sheet program's
  // registers shows at the next document update; a missing file is told
  // once, not at every New and Open.
  const bool names_missing =
      LoadJacicSoilNameTable(files.jacic_soil, jacic_names).has_value();
  if (names_missing && (first || !jacic_names_missing_))
    messages.push_back(MissingFile(files.jacic_soil));
  jacic_names_missing_ = names_missing;
  auto colours = ReadPatternColourMap(files.jacic_pattern_numbers);
  if (!colours && (first || !pattern_colours_missing_))
    messages.push_back(MissingFile(files.jacic_pattern_numbers));
  pattern_colours_missing_ = !colours;
  pattern_colours = colours ? std::move(*colours) : PatternColourMap{};
}

Messages GraphInstallation::LoadSettings(bool force) {
  Messages messages;
  LocateFiles();
  const bool first = force || !loaded_;
  // The test names of dSiken.shw and the default graph items of dDflt.gfd
  // are read here by the soil chart's gathering, once it exists.
  if (first) {
    messages = LoadGraphSettings(files.settings, settings);
    ApplyGraphSettingsFixUps(settings, location().Root());
  }
  if (first) {
    const Messages font_messages =
        LoadGraphFonts(location().NativeRoot(), fonts);
    messages.insert(messages.end(), font_messages.begin(), font_messages.end());
  }
  LoadMasters(first, messages);
  loaded_ = true;
  return messages;
}

void GraphInstallation::FillChartDefaults(SoilChartTables& soil) const {
  for (int line = soil_line::kTopDepthLabel; line <= soil_line::kConditionPlace;
       ++line) {
    if (!IsNumeric(soil.Setting(line)))
      soil.SetSetting(line, kLabelDefaults[line - soil_line::kTopDepthLabel]);
  }
  if (soil.Setting(soil_line::kCompanyName).empty())
    soil.SetSetting(soil_line::kCompanyName, settings.company_name);
}

void GraphInstallation::AnalyseSoilNames(SoilChartTables& soil) const {
  AnalyseLayerNames(soil, jacic_names.line_drawing);
}

BoringColumnResources GraphInstallation::ColumnResources(
    const SoilChartTables& soil) const {
  // The gathering records the boring file's style in line 10.
  return {.colours = &pattern_colours,
          .jacic = ParseLong(soil.Setting(soil_line::kBoringStyle)) != 0};
}

SetupResult GraphInstallation::MoveInstallation(std::string_view drive,
                                                std::string_view folder) {
  SetupResult result = context.ApplySetup(drive, folder);
  if (result.accepted) {
    const Messages reloaded = LoadSettings(/*force=*/true);
    result.messages.insert(result.messages.end(), reloaded.begin(),
                           reloaded.end());
  }
  return result;
}

bool GraphInstallation::SaveSettings() {
  context.Locate();
  return SaveGraphSettings(InstallFile(kGraphSettingsFile), settings);
}

bool GraphInstallation::SaveFont(int font_number) {
  if (font_number < 1 || font_number > kGraphFontCount) return false;
  context.Locate();
  return SaveGraphFont(location().NativeRoot(), font_number,
                       fonts[font_number - 1]);
}

bool GraphInstallation::ApplyKeyBehaviour(int enter_key_mode) {
  settings.enter_key_mode = enter_key_mode;
  return SaveSettings();
}

bool GraphInstallation::scroll_lists_to_end() const {
  return settings.list_scroll >= kScrollListsFrom;
}

}  // namespace farn6
