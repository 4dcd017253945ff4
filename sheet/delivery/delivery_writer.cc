/*
 * Builds a whole delivery from data sheets, first in memory and then on disk. MakeDeliveryFiles
 * checks every sheet and reads the three DTDs. Only when nothing is refused does it produce, per
 * sheet, a boring file, an optional summary and PDF, and then the index and DTD files, all as
 * paths relative to the delivery folder. WriteDelivery takes that set, makes the missing folders,
 * writes every file in one atomic call, and removes the folders it made when anything fails.
 */
#include "sheet/delivery/delivery_writer.h"

#include <map>
#include <system_error>

#include "common/install/safe_file.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "common/text/string_table.h"
#include "sheet/delivery/boring_xml_writer.h"
#include "sheet/delivery/delivery_write_string_ids.h"
#include "sheet/delivery/soil_test_xml_writer.h"
#include "sheet/delivery/xml_tree.h"

namespace farn6 {

namespace fs = std::filesystem;
namespace ids = delivery_write_string;

namespace {

constexpr char kDataFolder[] = "DATA";
constexpr char kTestFolder[] = "TEST";
constexpr char kIndexFile[] = "BORING.XML";

// A string of the table with %1, %2 … replaced, as one literal line.
Message Line(int id, const std::vector<std::string>& args) {
  std::string text = LoadString(id);
  // Arguments are replaced from the highest number down, so that with ten arguments "%10" is
  // replaced before "%1" could turn it into the first argument followed by "0".
  for (size_t i = args.size(); i-- > 0;) {
    text = ReplaceAll(text, "%" + std::to_string(i + 1), args[i]);
  }
  return Message::Literal(text);
}

std::optional<std::string> ReadDtd(const fs::path& folder, const char* name,
                                   Messages& errors) {
  std::optional<std::string> bytes = ReadFileBytes(folder / name);
  if (!bytes)
    errors.push_back(Line(ids::kDtdMissing, {(folder / name).string()}));
  return bytes;
}

}  // namespace

bool IsNonEmptyFolder(const fs::path& folder) {
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder from throwing: either case yields
  // false.
  return fs::is_directory(folder, ec) &&
         fs::directory_iterator(folder, ec) != fs::directory_iterator();
}

DeliveryFiles MakeDeliveryFiles(const std::vector<DeliverySheet>& sheets,
                                const DeliveryOptions& options) {
  DeliveryFiles out;
  if (sheets.empty()) {
    out.errors.push_back(Message::Numbered(ids::kNoSheets));
    return out;
  }
  // The portals tell borings apart by name: two of one name are refused.
  std::map<std::string, std::string> names;
  // Every sheet is checked before returning, so one refusal lists all sheets without layers and
  // all repeated names at once.
  for (const DeliverySheet& sheet : sheets) {
    if (sheet.data->LayerCount() == 0)
      out.errors.push_back(Line(ids::kNoLayers, {sheet.name}));
    const std::string name =
        Cp932ToUtf8(TrimBlanks(sheet.data->Header(header::kStation)));
    // Sheets with a blank station name take no part in the duplicate check.
    if (name.empty()) continue;
    // emplace keeps the first sheet that used the name, so the message names both the repeating
    // sheet and that first one.
    auto [it, added] = names.emplace(name, sheet.name);
    if (!added) {
      out.errors.push_back(
          Line(ids::kSameBoringName, {sheet.name, name, it->second}));
    }
  }
  // All three DTDs are read even after earlier errors, so each missing one is reported; no file is
  // built while any error stands.
  const std::optional<std::string> boring_dtd =
      ReadDtd(options.dtd_folder, kBoringDtd, out.errors);
  const std::optional<std::string> index_dtd =
      ReadDtd(options.dtd_folder, kBoringIndexDtd, out.errors);
  const std::optional<std::string> test_dtd =
      ReadDtd(options.dtd_folder, kSoilTestDtd, out.errors);
  if (!out.errors.empty()) return out;

  std::vector<const SheetData*> data;
  bool any_summary = false;
  const int total = static_cast<int>(sheets.size());
  for (int i = 0; i < total; ++i) {
    const DeliverySheet& sheet = sheets[i];
    // Numbers start at 1, and a sheet's BED and STB files share the same number.
    const int number = i + 1;
    data.push_back(sheet.data);
    BoringCounts counts;
    const std::string bed = DeliveryFileName("BED", number, "XML");
    // BoringXml fills counts, which only the report line below uses.
    out.files.emplace_back(fs::path(kDataFolder) / bed,
                           BoringXml(*sheet.data, number, total, &counts));
    const SoilTestXmlResult summary = SoilTestXml(*sheet.data, number);
    out.report.push_back(
        Line(ids::kBoringWritten,
             {sheet.name + " → " + bed, std::to_string(counts.layers),
              std::to_string(counts.nvalues), std::to_string(summary.samples),
              std::to_string(summary.values)}));
    for (const UnwrittenValue& v : summary.unwritten) {
      out.report.push_back(
          Line(ids::kValueNotWritten,
               {sheet.name, Cp932ToUtf8(v.sample), Cp932ToUtf8(v.depth),
                Cp932ToUtf8(v.item), Cp932ToUtf8(v.value)}));
    }
    // A sheet whose summary has no bytes gets no STB file and no PDF request, and does not count
    // towards the test DTD.
    if (summary.bytes.empty()) {
      out.report.push_back(Line(ids::kNoSamples, {sheet.name}));
      continue;
    }
    any_summary = true;
    out.files.emplace_back(
        fs::path(kTestFolder) / DeliveryFileName("STB", number, "XML"),
        summary.bytes);
    if (options.summary_pdf) {
      std::optional<std::string> pdf = options.summary_pdf(i);
      // A missing PDF is an error rather than a report line, so WriteDelivery writes nothing for
      // the whole delivery.
      if (!pdf) {
        out.errors.push_back(Line(ids::kNoSummaryPdf, {sheet.name}));
        continue;
      }
      out.files.emplace_back(
          fs::path(kTestFolder) / DeliveryFileName("STB", number, "PDF"),
          std::move(*pdf));
    }
  }
  // The index is built only after the loop because it needs every sheet's data.
  out.files.emplace_back(kIndexFile, BoringIndexXml(data, options.software));
  out.files.emplace_back(kBoringIndexDtd, *index_dtd);
  out.files.emplace_back(fs::path(kDataFolder) / kBoringDtd, *boring_dtd);
  // The test DTD goes into TEST only when at least one summary was written there.
  if (any_summary)
    out.files.emplace_back(fs::path(kTestFolder) / kSoilTestDtd, *test_dtd);
  return out;
}

DeliveryResult WriteDelivery(const std::vector<DeliverySheet>& sheets,
                             const fs::path& folder,
                             const DeliveryOptions& options) {
  DeliveryResult result;
  DeliveryFiles made = MakeDeliveryFiles(sheets, options);
  // The report is kept even on refusal, so the caller still sees what each sheet would have
  // produced.
  result.report = std::move(made.report);
  if (!made.errors.empty()) {
    result.errors = std::move(made.errors);
    return result;
  }
  // Folders made here are taken away again when the files cannot follow.
  std::vector<fs::path> made_folders;
  std::error_code ec;
  // Parents come before children here, because create_directory makes a single level. The first
  // failure stops the loop with ec set.
  for (const fs::path& f :
       {folder, folder / kDataFolder, folder / kTestFolder}) {
    if (fs::is_directory(f, ec)) continue;
    if (!fs::create_directory(f, ec)) break;
    made_folders.push_back(f);
  }
  std::vector<FileToWrite> files;
  for (auto& [relative, bytes] : made.files)
    files.push_back({folder / relative, std::move(bytes)});
  std::error_code why;
  // ec comes from making a folder, why from writing files; either failure abandons the whole set.
  if (ec || !WriteFilesAtomically(files, why, nullptr)) {
    // Only folders made by this call are removed, newest first, so that DATA and TEST go before
    // the folder that holds them.
    for (auto f = made_folders.rbegin(); f != made_folders.rend(); ++f)
      fs::remove(*f, ec);
    result.errors.push_back(
        Message::Numbered(ids::kCannotWrite, folder.string())
            .WithDetail((ec ? ec : why).message()));
    return result;
  }
  // Only a delivery with summaries has its test folder.
  if (IsNonEmptyFolder(folder / kTestFolder) == false)
    fs::remove(folder / kTestFolder, ec);
  for (const FileToWrite& file : files) result.files.push_back(file.path);
  result.report.push_back(
      Message::Numbered(ids::kDeliveryWritten, folder.string()));
  result.ok = true;
  return result;
}

}  // namespace farn6
