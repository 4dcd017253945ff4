// What dialogs and commands ask of the desktop: message boxes, file, font
// and colour choosers, opening a file with the default viewer. The programs
// use the Qt implementation; tests use a scripted one that records every
// question and answers from a queue, so everything runs headless.
#ifndef FARN6_COMMON_UI_SERVICES_H_
#define FARN6_COMMON_UI_SERVICES_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/color.h"
#include "common/install/font_settings.h"

namespace farn6 {

enum class Answer { kOk, kCancel, kYes, kNo, kRetry };
enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel, kRetryCancel };
enum class MessageIcon { kInformation, kWarning, kQuestion, kError };

struct FileDialogSpec {
  std::string title;             // UTF-8
  std::filesystem::path folder;  // initial folder; empty for the current one
  std::string file_name;         // proposed name (UTF-8)
  std::string filter;            // Qt filter, e.g. "Sht ﾌｧｲﾙ (*.shw)"
  std::string default_suffix;    // without the dot
};

class UiServices {
 public:
  virtual ~UiServices() = default;
  // `text` and `caption` are CP932 bytes, as the string table and the
  // tables hold them.
  virtual Answer Message(std::string_view text, Buttons buttons,
                         MessageIcon icon, std::string_view caption = {}) = 0;
  virtual std::optional<std::filesystem::path> OpenFileName(
      const FileDialogSpec& desc) = 0;
  // Several files at once; empty when the user cancelled. A chooser that
  // takes one file at a time answers with that one.
  virtual std::vector<std::filesystem::path> OpenFileNames(
      const FileDialogSpec& desc) {
    std::optional<std::filesystem::path> one = OpenFileName(desc);
    if (!one) return {};
    return {std::move(*one)};
  }
  virtual std::optional<std::filesystem::path> SaveFileName(
      const FileDialogSpec& desc) = 0;
  // A folder (desc.folder the one shown first; filter and name unused).
  virtual std::optional<std::filesystem::path> ChooseFolder(
      const FileDialogSpec& desc) = 0;
  virtual std::optional<FontSetting> ChooseFont(const FontSetting& initial) = 0;
  virtual std::optional<ColorRef> ChooseColor(ColorRef initial) = 0;
  // Opens a file with the desktop's default application; false when that
  // fails. Never builds a shell command line.
  virtual bool OpenWithDesktop(const std::filesystem::path& file) = 0;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_SERVICES_H_
