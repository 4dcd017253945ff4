// The import step every entry dialog shares: choose a bore-log file in the
// folder remembered in FileW.ndx, read it, and show why when it is refused.
#ifndef FARN6_SHEET_ENTRY_UI_BORE_LOG_CHOOSER_H_
#define FARN6_SHEET_ENTRY_UI_BORE_LOG_CHOOSER_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/install/install_context.h"
#include "common/ui/services.h"
#include "sheet/entry/bore_log_file.h"

namespace farn6 {

// The folder memory of the bore-log imports in the installation folder.
inline constexpr std::string_view kBoreLogFolderMemory = "FileW.ndx";

// The chooser's filters: all three kinds, or the two of versions 5-7.
inline constexpr std::string_view kAllBoreLogsFilter =
    "Qbore v1 (*.qbw);;JACIC版v5-7、シンプル版v5-7 (*.jkw "
    "*.skw);;すべて(*.*)";
inline constexpr std::string_view kVersion5To7BoreLogsFilter =
    "JACIC版v5-7、シンプル版v5-7 (*.jkw *.skw);;すべて(*.*)";

struct BoreLogImport {
  std::string default_suffix = "qbw";  // without the dot
  bool version_5_to_7_only = false;    // the filter offers .jkw/.skw only
  std::span<const BoreLogKind> accepted = kAllBoreLogKinds;
  bool remember_folder = false;  // the chosen folder goes to FileW.ndx

  // The heading import: .qbw first in JACIC style, .skw in simple style.
  static BoreLogImport Heading(bool jacic_style);
  // The JACIC-style layer import.
  static BoreLogImport JacicLayers();
  // The simple-style layer import: versions 5-7 only.
  static BoreLogImport SimpleLayers();
  // The N-value and sample imports.
  static BoreLogImport NValuesOrSamples() { return {}; }
};

// Nothing when the user cancels or the file is refused (the message has
// been shown); the folder memory is written only after a file was read.
std::optional<BoreLogFile> ChooseBoreLogFile(UiServices& services,
                                             InstallContext& installation,
                                             const BoreLogImport& import);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_BORE_LOG_CHOOSER_H_
