// What the graph program reads from the installation folder it shares with
// the data-sheet program: Sys2.ndx and the seven font files, with the
// folder itself. Loaded at the first document update of a run and again,
// forced, after set-up; saved by the settings dialogs. Nothing here shows
// anything: results carry Messages.
#ifndef FARN6_GRAPH_SETTINGS_GRAPH_INSTALLATION_H_
#define FARN6_GRAPH_SETTINGS_GRAPH_INSTALLATION_H_

#include <array>
#include <filesystem>
#include <string_view>

#include "common/install/install_context.h"
#include "common/install/setup.h"
#include "common/text/message.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/boring_column.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

// Native paths of the files the graph program reads, rebuilt at every
// settings load (names matched regardless of case).
struct GraphInstallFiles {
  std::filesystem::path settings;               // Sys2.ndx
  std::filesystem::path jacic_soil;             // WdtvxJG.mst
  std::filesystem::path simple_soil;            // WdtvxCC.mst
  std::filesystem::path jacic_pattern_numbers;  // PtnvcJG.ndx
  std::filesystem::path help;                   // Help2.txt
};

class GraphInstallation {
 public:
  InstallContext context;
  GraphSettings settings;
  GraphFonts fonts = UnreadGraphFonts();
  GraphInstallFiles files;
  // WdtvxJG.mst in both numberings and the colours of PtnvcJG.ndx, read at
  // every settings load: the boring column's codes and colours.
  JacicSoilNameTable jacic_names;
  PatternColourMap pattern_colours;

  // A file of the installation folder, found regardless of case.
  std::filesystem::path InstallFile(std::string_view name) const {
    return context.File(name);
  }
  const InstallLocation& location() const { return context.location(); }

  // The settings load of every document update: the folder is found (and
  // filled from the default content) the first time, the paths every
  // time; Sys2.ndx with its fix-ups and the fonts at the first load of a
  // run, or every time when `force`d (set-up).
  Messages LoadSettings(bool force);
  // What every settings load fills into the soil chart where it is
  // missing: the label places of lines 25 to 28 and the company name.
  void FillChartDefaults(SoilChartTables& soil) const;
  // The soil-name analysis of the boring layers (work fields 12 to 14);
  // run at every document update and after every gathering.
  void AnalyseSoilNames(SoilChartTables& soil) const;
  // What the boring column draws the soil chart of `soil` with.
  BoringColumnResources ColumnResources(const SoilChartTables& soil) const;

  // Set-up confirmed: the folder is checked and the marker rewritten; an
  // accepted folder is loaded from at once, forced.
  SetupResult MoveInstallation(std::string_view drive, std::string_view folder);

  // Rewrites Sys2.ndx / Fntz<n>.ndx (n = 1..7) of the installation folder;
  // false when it could not be written (the values stay for the run).
  bool SaveSettings();
  bool SaveFont(int font_number);

  // Key-behaviour dialog 149 confirmed: stores the mode and saves Sys2.ndx.
  bool ApplyKeyBehaviour(int enter_key_mode);
  // Line 56 of 100 or more opens the list dialogs scrolled to their end.
  bool scroll_lists_to_end() const;

  bool loaded() const { return loaded_; }

 private:
  void LocateFiles();
  void LoadMasters(bool first, Messages& messages);

  bool loaded_ = false;
  bool jacic_names_missing_ = false;
  bool pattern_colours_missing_ = false;
};

inline constexpr std::string_view kGraphHelpFile = "Help2.txt";

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_GRAPH_INSTALLATION_H_
