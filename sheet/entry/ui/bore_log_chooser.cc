/*
 * Sets up the chooser for each kind of bore-log import and runs the choose-and-read step they
 * share. The factory settings differ only in default suffix, filter, accepted kinds and folder
 * memory. ChooseBoreLogFile opens the dialog in the remembered folder, reads the chosen file and
 * stores its folder only after a successful read.
 */
#include "sheet/entry/ui/bore_log_chooser.h"

#include <system_error>

#include "common/ui/show_messages.h"

namespace farn6 {

BoreLogImport BoreLogImport::Heading(bool jacic_style) {
  BoreLogImport import;
  import.default_suffix = jacic_style ? "qbw" : "skw";
  import.remember_folder = true;
  return import;
}

BoreLogImport BoreLogImport::JacicLayers() {
  BoreLogImport import;
  import.remember_folder = true;
  return import;
}

BoreLogImport BoreLogImport::SimpleLayers() {
  BoreLogImport import;
  import.default_suffix = "jkw";
  import.version_5_to_7_only = true;
  import.accepted = kVersion5To7BoreLogKinds;
  import.remember_folder = true;
  return import;
}

std::optional<BoreLogFile> ChooseBoreLogFile(UiServices& services,
                                             InstallContext& installation,
                                             const BoreLogImport& import) {
  installation.Locate();
  FileDialogSpec desc;
  desc.folder = installation.RememberedFolder(kBoreLogFolderMemory);
  desc.filter = import.version_5_to_7_only ? kVersion5To7BoreLogsFilter
                                           : kAllBoreLogsFilter;
  desc.default_suffix = import.default_suffix;
  const std::optional<std::filesystem::path> chosen =
      services.OpenFileName(desc);
  if (!chosen) return std::nullopt;

  // A refused file shows its messages and returns before the folder memory is touched.
  BoreLogReadResult read = ReadBoreLogFile(*chosen, import.accepted);
  if (!read.file) {
    ShowMessages(services, read.messages);
    return std::nullopt;
  }
  if (import.remember_folder) {
    std::error_code ec;
    // Making the path absolute gives parent_path() a real folder even for a relative choice. On
    // error the chosen path is used as given.
    std::filesystem::path file = std::filesystem::absolute(*chosen, ec);
    if (ec) file = *chosen;
    installation.RememberFolder(kBoreLogFolderMemory, file.parent_path());
  }
  return std::move(read.file);
}

}  // namespace farn6
