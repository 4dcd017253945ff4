/*
 * Turns an electronic-delivery boring XML into data-sheet text in memory. The XML is parsed first,
 * and a soil test summary found beside it is read when one exists. Default test formats and the
 * JACIC soil-name table are then loaded, and ConvertDelivery fills a fresh SheetData that is
 * written out as text. The short overload takes both support files from the installation folder.
 */
#include "graph/gather/delivery_source.h"

#include "common/install/install_location.h"
#include "common/text/ascii.h"
#include "sheet/delivery/boring_reader.h"
#include "sheet/delivery/delivery_import.h"
#include "sheet/delivery/soil_test_reader.h"
#include "sheet/model/shw_file.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

namespace fs = std::filesystem;

bool IsListedDeliveryFile(const fs::path& path) {
  // Decided by the lower-cased extension alone, not by content.
  return LowerExtension(path) == ".xml";
}

std::optional<std::string> DeliverySheetText(const fs::path& path,
                                             std::string_view bytes,
                                             const fs::path& formats_file,
                                             const fs::path& soil_names_file,
                                             Messages& messages) {
  const std::string name = path.string();
  BoringReadResult boring = ParseBoringXml(bytes, name);
  if (!boring.data) {
    messages.push_back(Message::Literal(boring.error));
    return std::nullopt;
  }
  std::optional<SoilTestData> tests;
  // A missing summary is no error; an unreadable one adds a message, but the conversion goes on
  // without tests.
  if (const SummaryLookup summary = FindSoilTestSummary(path); summary.path) {
    SoilTestReadResult read = ReadSoilTestFile(*summary.path);
    if (read.data) {
      tests = std::move(read.data);
    } else {
      messages.push_back(Message::Literal(read.error));
    }
  }
  SheetData sheet;
  SheetData defaults;
  // If the formats file cannot be read, the sheet keeps its own default formats and conversion
  // still proceeds.
  if (ReadSheetFile(formats_file, defaults, false).ok())
    sheet.formats = defaults.formats;
  JacicSoilNameTable names;
  LoadJacicSoilNameTable(soil_names_file, names);
  const DeliveryImport made = ConvertDelivery(
      *boring.data, path, tests ? &*tests : nullptr, names.bitmap, sheet);
  // The conversion error is the only message; any summary message already added stays with it.
  if (!made.ok) {
    messages.push_back(Message::Literal(made.error));
    return std::nullopt;
  }
  return WriteSheetText(sheet);
}

std::optional<std::string> DeliverySheetText(const fs::path& path,
                                             std::string_view bytes,
                                             Messages& messages) {
  const InstallLocation install = FindInstallLocation();
  return DeliverySheetText(path, bytes, install.File("dDflt.shw"),
                           install.File("WdtvxJG.mst"), messages);
}

}  // namespace farn6
