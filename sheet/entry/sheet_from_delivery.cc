/*
 * Makes data sheets from electronic-delivery XML files, either one boring at a time or a whole
 * folder tree in a batch. Each sheet starts as a copy of a new sheet made the way New makes it.
 * ConvertDelivery fills it from the boring file and an optional test summary, and WriteSheetFile
 * saves it. The single conversion reads both inputs before it checks the target. The batch walks
 * the folder in sorted order, refuses a boring whose name already appeared in the same delivery
 * folder, and reads each shared summary only once. It reports one line per boring through the
 * caller's callback.
 */
#include "sheet/entry/sheet_from_delivery.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "common/text/ascii.h"
#include "common/text/cp932.h"
#include "common/text/message.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/delivery/boring_reader.h"
#include "sheet/delivery/delivery_import.h"
#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_string_ids.h"
#include "sheet/delivery/soil_test_reader.h"
#include "sheet/entry/sheet_from_bore_log.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// A new sheet as New makes it: the installation's formats and company.
SheetData NewSheet(SheetInstallation& installation,
                   std::vector<std::string>& warnings) {
  // New's messages are turned into warnings and the sheet data is returned by value, so the
  // document itself is not kept.
  SheetDocument document(installation);
  for (const Message& message : document.New())
    warnings.push_back(MessageText(message));
  return document.data;
}

std::string SaveProblem(const fs::path& out, const std::error_code& why) {
  return MessageText(Message::Numbered(sht_string::kSaveFailed)) + ": " +
         out.string() + ": " + why.message();
}

bool IsNamed(const fs::path& file, std::string_view name) {
  return EqualsIgnoringAsciiCase(file.filename().string(), name);
}

bool StartsWithIgnoringCase(const std::string& text, std::string_view head) {
  return text.size() >= head.size() &&
         EqualsIgnoringAsciiCase(std::string_view(text).substr(0, head.size()),
                                 head);
}

// The delivery's index and summary files are read, never converted.
bool IsBoringCandidate(const fs::path& file) {
  // Only .xml files are candidates. The fixed names and prefixes listed below are then excluded
  // without regard to letter case.
  if (!IsDeliveryFile(file)) return false;
  const std::string name = file.filename().string();
  for (const char* other :
       {"BORING.XML", "GRNDTST.XML", "INDEX_D.XML", "INDEX_C.XML", "MEET.XML",
        "PLAN.XML", "PHOTO.XML", "DRAWING.XML", "REPORT.XML", "OTHRFLS.XML",
        "ICON.XML"})
    if (IsNamed(file, other)) return false;
  for (const char* prefix : {"STB", "STS", "STLIST", "TS"})
    if (StartsWithIgnoringCase(name, prefix)) return false;
  return true;
}

// The folder a boring belongs to as a delivery: above DATA, else its own.
fs::path DeliveryFolderOf(const fs::path& boring_file) {
  // For example, `x/DATA/b.xml` belongs to `x`, while `x/y/b.xml` belongs to `x/y`.
  fs::path folder = boring_file.parent_path();
  if (EqualsIgnoringAsciiCase(folder.filename().string(), "DATA"))
    folder = folder.parent_path();
  return folder;
}

}  // namespace

bool IsDeliveryFile(const fs::path& path) {
  return LowerExtension(path) == ".xml";
}

SheetFromDeliveryResult WriteSheetFromDelivery(
    const fs::path& boring, const std::optional<fs::path>& summary,
    const fs::path& out, SheetInstallation& installation) {
  SheetFromDeliveryResult result;
  BoringReadResult read = ReadBoringFile(boring);
  if (!read.data) {
    result.error = std::move(read.error);
    return result;
  }
  std::optional<SoilTestData> tests;
  if (summary) {
    SoilTestReadResult st = ReadSoilTestFile(*summary);
    if (!st.data) {
      result.error = std::move(st.error);
      return result;
    }
    tests = std::move(st.data);
  }
  // The target is checked against each input, so `out` can never be the boring file or the
  // summary.
  result.error = TargetProblem(boring, out);
  if (result.error.empty() && summary)
    result.error = TargetProblem(*summary, out);
  if (!result.error.empty()) return result;

  // Made after every check has passed, so a refusal never builds a sheet.
  SheetData sheet = NewSheet(installation, result.warnings);
  const DeliveryImport made =
      ConvertDelivery(*read.data, boring, tests ? &*tests : nullptr,
                      installation.jacic_soil_names.bitmap, sheet);
  if (!made.ok) {
    result.error = made.error;
    return result;
  }
  result.report = made.report.Lines();
  std::error_code why;
  if (!WriteSheetFile(out, sheet, why)) {
    result.error = SaveProblem(out, why);
    return result;
  }
  result.ok = true;
  return result;
}

int DeliveryBatchResult::ExitStatus() const {
  // An error, or a run that converted nothing, is 1 even when borings were refused. For example, 4
  // converted with 1 refused gives 3, and 5 converted gives 0.
  if (!error.empty() || converted == 0) return 1;
  return refused > 0 ? 3 : 0;
}

DeliveryBatchResult ImportDeliveryFolder(
    const fs::path& dir, const fs::path& out_dir,
    SheetInstallation& installation,
    const std::function<void(const std::string&)>& line) {
  DeliveryBatchResult result;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    result.error = "DIR is not a folder: " + dir.string();
    return result;
  }
  // An `out_dir` that does not exist yet is accepted. Each output's folder is created when that
  // boring is written.
  if (fs::exists(out_dir, ec) && !fs::is_directory(out_dir, ec)) {
    result.error = "OUTDIR is not a folder: " + out_dir.string();
    return result;
  }
  // Every boring file, in a stable order; links to folders are not
  // followed, so a loop of links cannot trap the walk.
  std::vector<fs::path> borings;
  // A walk error stops the walk quietly and keeps the files found so far.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && IsBoringCandidate(it->path()))
      borings.push_back(it->path());
  }
  // Sorting makes both the conversion order and the output lines the same on every run.
  std::sort(borings.begin(), borings.end());
  result.borings = static_cast<int>(borings.size());
  if (borings.empty()) {
    result.error = "no boring files (*.XML) in " + dir.string();
    return result;
  }

  std::vector<std::string> warnings;
  // Built once and copied for every boring, so New's warnings are printed only once.
  const SheetData blank = NewSheet(installation, warnings);
  for (const std::string& warning : warnings) line("warning: " + warning);
  const JacicSoilNameList& names = installation.jacic_soil_names.bitmap;
  // Summaries are shared by the borings of a contract: read each once.
  std::map<fs::path, SoilTestReadResult> summaries;
  std::map<fs::path, std::set<std::string>> names_seen;

  for (const fs::path& file : borings) {
    const fs::path relative = fs::relative(file, dir, ec);
    // Falls back to the full path when no relative path can be formed.
    const std::string label = (ec ? file : relative).string();
    const auto refuse = [&](const std::string& why) {
      ++result.refused;
      line(label + ": " + DeliveryText(delivery_string::kRefused, {why}));
    };
    BoringReadResult read = ReadBoringFile(file);
    if (!read.data) {
      refuse(read.error);
      continue;
    }
    const std::string& boring_name = read.data->heading.boring_name;
    // A boring with an empty name is never checked against the others. The check is per delivery
    // folder, so equal names in different deliveries are both converted.
    if (!boring_name.empty() &&
        !names_seen[DeliveryFolderOf(file)].insert(boring_name).second) {
      refuse(DeliveryText(delivery_string::kSameBoringName,
                          {DeliveryName(file), Cp932ToUtf8(boring_name)}));
      continue;
    }
    std::vector<std::string> notes;
    const SoilTestData* tests = nullptr;
    const SummaryLookup lookup = FindSoilTestSummary(file);
    if (!lookup.listed_missing.empty())
      notes.push_back(DeliveryText(delivery_string::kSummaryMissing,
                                   {lookup.listed_missing}));
    if (lookup.path) {
      // A failed read is cached too. Every later boring that points to the same summary gets the
      // same note without reading the file again.
      auto [it, fresh] = summaries.try_emplace(*lookup.path);
      if (fresh) it->second = ReadSoilTestFile(*lookup.path);
      if (it->second.data) {
        tests = &*it->second.data;
        notes.push_back(
            DeliveryText(delivery_string::kSummaryUsed,
                         {fs::relative(*lookup.path, dir, ec).string()}));
      } else {
        notes.push_back(
            DeliveryText(delivery_string::kRefused, {it->second.error}));
      }
    }
    SheetData sheet = blank;
    const DeliveryImport made =
        ConvertDelivery(*read.data, file, tests, names, sheet);
    if (!made.ok) {
      refuse(made.error);
      continue;
    }
    // For example, `dir/A/DATA/B1.XML` becomes `out_dir/A/DATA/B1.shw`.
    fs::path out = out_dir / relative.parent_path() / file.stem();
    out += ".shw";
    std::error_code why;
    fs::create_directories(out.parent_path(), why);
    // A failure to create the folder skips the write and is reported through the same save
    // message.
    if (why || !WriteSheetFile(out, sheet, why)) {
      refuse(SaveProblem(out, why));
      continue;
    }
    ++result.converted;
    std::vector<std::string> lines = made.report.Lines();
    // The delivery notes come after the conversion report and are joined onto one line with "; ".
    lines.insert(lines.end(), notes.begin(), notes.end());
    std::string text = label + ": ";
    for (size_t i = 0; i < lines.size(); ++i)
      text += (i > 0 ? "; " : "") + lines[i];
    line(text);
  }
  return result;
}

}  // namespace farn6
