// The File menu's delivery commands: "電子納品XMLの読み込み…" makes a new
// sheet from a boring file (with its test summary, found beside it or
// chosen) and "電子納品XMLの書き出し…" writes the sheet as a delivery into a
// chosen folder; both end with the report dialog.
#ifndef FARN6_SHEET_DELIVERY_UI_DELIVERY_COMMANDS_H_
#define FARN6_SHEET_DELIVERY_UI_DELIVERY_COMMANDS_H_

#include <filesystem>
#include <functional>
#include <optional>

#include "common/text/message.h"

class QWidget;

namespace farn6 {

class CommandTable;
class SheetDocument;
class SheetInstallation;
class UiServices;
struct SheetData;

namespace delivery_command {
inline constexpr int kRead = 9700;
inline constexpr int kWrite = 9701;
}  // namespace delivery_command

// What the main window offers the delivery commands.
class DeliveryHost {
 public:
  virtual ~DeliveryHost() = default;
  virtual SheetDocument& document() = 0;
  virtual SheetInstallation& installation() = 0;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  // The usual save question before the sheet is replaced: true to go on.
  virtual bool AskToSaveChanges() = 0;
  // The tables now hold a sheet read from a delivery: an untitled, unsaved
  // sheet to show from its first page.
  virtual void SheetReplaced() = 0;
};

// Reading a boring file (and its summary) into a new sheet that holds the
// default test formats.
struct DeliveryReadResult {
  bool ok = false;
  Messages report;  // what was placed and what was not
  Messages errors;  // why the file was refused, when not ok
};
using DeliveryReader = std::function<DeliveryReadResult(
    const std::filesystem::path& boring,
    const std::optional<std::filesystem::path>& summary, SheetData& sheet)>;

// `dtd_folder`: the shipped DTDs. `reader` stands in for the delivery
// readers (tests); none: the readers with the installation's soil names.
void RegisterDeliveryCommands(CommandTable& table, DeliveryHost& host,
                              const std::filesystem::path& dtd_folder,
                              DeliveryReader reader = {});

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_UI_DELIVERY_COMMANDS_H_
