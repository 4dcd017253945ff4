/*
 * Finds the soil test summary that belongs to a boring file, and imports both into a sheet.
 * FindSoilTestSummary searches the TEST folder next to the boring file in three steps: the
 * GRNDTST.XML index, then a file named after the boring's digits, then STLIST.XML. ImportDelivery
 * reads the boring file and the optional summary, then calls ConvertDelivery to fill a copy of the
 * sheet. The caller's sheet is replaced only when the whole conversion succeeds.
 */
#include "sheet/delivery/delivery_import.h"

#include <system_error>

#include "common/text/ascii.h"
#include "common/text/cp932.h"
#include "sheet/delivery/boring_reader.h"
#include "sheet/delivery/delivery_index.h"
#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_string_ids.h"
#include "sheet/delivery/soil_test_reader.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// The entry of `folder` named `name` regardless of case; nullopt if none.
std::optional<fs::path> EntryIgnoringCase(const fs::path& folder,
                                          std::string_view name) {
  // The exact name is tried first. The folder is then scanned with an ASCII case-insensitive
  // compare, and any iteration error ends the scan with nullopt.
  std::error_code ec;
  const fs::path exact = folder / std::string(name);
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec))
    if (EqualsIgnoringAsciiCase(it->path().filename().string(), name))
      return it->path();
  return std::nullopt;
}

// The digits of "BEDnnnn.XML"; empty when the name has none.
std::string FileDigits(const fs::path& file) {
  std::string digits;
  // Collects every digit in the stem, wherever it stands. "BED0003" gives "0003", and "B1ED2"
  // gives "12".
  for (char c : file.stem().string())
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

}  // namespace

SummaryLookup FindSoilTestSummary(const fs::path& boring_file) {
  SummaryLookup lookup;
  fs::path folder = boring_file.parent_path();
  if (folder.empty()) folder = ".";
  // A boring file inside DATA looks for TEST beside DATA; otherwise it looks beside the file
  // itself.
  if (EqualsIgnoringAsciiCase(folder.filename().string(), "DATA"))
    folder = folder.parent_path();
  const std::optional<fs::path> test = EntryIgnoringCase(folder, "TEST");
  if (!test) return lookup;
  const std::string file_name = boring_file.filename().string();
  if (const std::optional<fs::path> index =
          EntryIgnoringCase(*test, "GRNDTST.XML")) {
    const IndexReadResult<TestIndexEntry> read = ReadTestIndex(*index);
    if (read.entries) {
      for (const TestIndexEntry& entry : *read.entries) {
        if (!EqualsIgnoringAsciiCase(Cp932ToUtf8(entry.boring_file),
                                     file_name) ||
            entry.summary_file.empty())
          continue;
        const std::string summary = Cp932ToUtf8(entry.summary_file);
        if (std::optional<fs::path> found = EntryIgnoringCase(*test, summary)) {
          lookup.path = std::move(found);
          return lookup;
        }
        // A listed summary that does not exist is remembered, and the search goes on. If a later
        // step finds a file, the name is cleared, so listed_missing survives only when nothing is
        // found.
        lookup.listed_missing = summary;
      }
    }
  }
  const std::string digits = FileDigits(boring_file);
  if (!digits.empty()) {
    for (const char* prefix : {"STB", "STS"})
      if (std::optional<fs::path> found =
              EntryIgnoringCase(*test, prefix + digits + ".XML")) {
        lookup.path = std::move(found);
        lookup.listed_missing.clear();
        return lookup;
      }
  }
  if (std::optional<fs::path> list = EntryIgnoringCase(*test, "STLIST.XML")) {
    lookup.path = std::move(list);
    lookup.listed_missing.clear();
  }
  return lookup;
}

DeliveryImport ConvertDelivery(const BoringData& boring,
                               const fs::path& boring_file,
                               const SoilTestData* summary,
                               const JacicSoilNameList& names,
                               SheetData& sheet) {
  DeliveryImport result;
  ChosenSamples chosen;
  if (summary != nullptr) {
    chosen = ChooseSoilTestSamples(*summary, boring,
                                   boring_file.filename().string());
    // Several summary sites match this boring by name. Nothing is filled, and the error names the
    // file and the ambiguous name.
    if (!chosen.ambiguous.empty()) {
      result.error = DeliveryText(
          delivery_string::kSameBoringName,
          {DeliveryName(boring_file), Cp932ToUtf8(chosen.ambiguous)});
      return result;
    }
  }
  result.report = FillSheetFromDelivery(boring, summary, chosen, names, sheet);
  result.ok = true;
  return result;
}

DeliveryImport ImportDelivery(const fs::path& boring_file,
                              const std::optional<fs::path>& summary,
                              const JacicSoilNameList& names,
                              SheetData& sheet) {
  DeliveryImport result;
  BoringReadResult boring = ReadBoringFile(boring_file);
  if (!boring.data) {
    result.error = std::move(boring.error);
    return result;
  }
  std::optional<SoilTestData> tests;
  if (summary) {
    SoilTestReadResult read = ReadSoilTestFile(*summary);
    if (!read.data) {
      result.error = std::move(read.error);
      return result;
    }
    tests = std::move(read.data);
  }
  // Works on a copy, so a failed conversion leaves `sheet` exactly as it was.
  SheetData filled = sheet;
  result = ConvertDelivery(*boring.data, boring_file, tests ? &*tests : nullptr,
                           names, filled);
  if (result.ok) sheet = std::move(filled);
  return result;
}

}  // namespace farn6
