// The master files: any bytes read by the real readers without harm, and a
// master the register dialogs write back reads back to the same rows (a
// writer may refuse what it cannot keep, but never changes or drops rows).
//
// Input: the master's file name on the first line (M.mst, B.mst, Kjn.mst,
// Dptn.mst, WdtvxJG.mst, WdtvxCC.mst, PtnvcJG.ndx), then its content. An
// unknown name picks a master by its first byte.
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "common/text/ascii.h"
#include "fuzz/fuzz_support.h"
#include "sheet/registry/master_files.h"

namespace farn6 {
namespace {

enum class Master {
  kEngineers,
  kClasses,
  kRemarks,
  kItemBitmaps,
  kJacicSoilNames,
  kSimpleSoilNames,
  kPatternColours
};

struct MasterName {
  std::string_view file;
  Master master;
};
constexpr std::array<MasterName, 7> kMasters = {{
    {"M.mst", Master::kEngineers},
    {"B.mst", Master::kClasses},
    {"Kjn.mst", Master::kRemarks},
    {"Dptn.mst", Master::kItemBitmaps},
    {"WdtvxJG.mst", Master::kJacicSoilNames},
    {"WdtvxCC.mst", Master::kSimpleSoilNames},
    {"PtnvcJG.ndx", Master::kPatternColours},
}};

Master PickMaster(std::string_view name) {
  for (const MasterName& m : kMasters) {
    if (EqualsIgnoringAsciiCase(name, m.file)) return m.master;
  }
  const unsigned char first = name.empty() ? 0 : name[0];
  return kMasters[first % kMasters.size()].master;
}

void CheckEngineers(const std::filesystem::path& in,
                    const std::filesystem::path& out) {
  const NameList read = ReadEngineers(in);
  fuzz::Check(read.found, "M.mst not read");
  ReadEngineers(in, kEngineerLineForHeader);
  if (!WriteEngineers(out, read.names)) return;
  fuzz::Check(ReadEngineers(out).names == read.names,
              "M.mst does not read back as written");
}

void CheckClasses(const std::filesystem::path& in,
                  const std::filesystem::path& out) {
  const GroundClassList read = ReadGroundClasses(in);
  fuzz::Check(read.found, "B.mst not read");
  for (const GroundClass& cls : read.classes) {
    SplitClassName(ClassForEntry(cls).name);
  }
  if (!WriteGroundClasses(out, read.classes, read.rest)) return;
  // A class without a name is a blank row of the register: not saved.
  std::vector<GroundClass> named;
  for (const GroundClass& cls : read.classes) {
    if (!cls.name.empty()) named.push_back(cls);
  }
  const GroundClassList back = ReadGroundClasses(out);
  fuzz::Check(back.classes == named && back.rest == read.rest,
              "B.mst does not read back as written");
}

void CheckReadOnlyLists(const std::filesystem::path& in) {
  ReadNValueRemarks(in);
  for (const std::string& line : ReadItemBitmapList(in).names) {
    SplitItemBitmapEntry(line);
  }
}

// Every row of the file, lines uncut.
SoilNameMaster WholeSoilNameMaster(const std::filesystem::path& path) {
  const auto lines = ReadMasterLines(path, std::string::npos);
  return lines ? ParseSoilNameMaster(*lines, std::numeric_limits<int>::max())
               : SoilNameMaster();
}

// Rows read back as they were, but for the first heading, which gains its
// file tail (", ,1000,") when it had none.
bool SameRows(const std::vector<SoilNameRecord>& before,
              const std::vector<SoilNameRecord>& after) {
  if (before.size() != after.size()) return false;
  for (size_t i = 0; i < before.size(); ++i) {
    SoilNameRecord expected = before[i];
    if (expected.heading && expected.tail.empty())
      expected.tail = after[i].tail;
    if (!(after[i] == expected)) return false;
  }
  return true;
}

void CheckSoilNames(const std::filesystem::path& in,
                    const std::filesystem::path& out) {
  const SoilNameMaster read = ReadSoilNameMaster(in);
  fuzz::Check(read.found, "soil-name master not read");
  ReadSimpleSoilNames(in);
  JacicSoilNameTable table;
  LoadJacicSoilNameTable(in, table);
  for (const SoilNameRecord& record : read.records) {
    for (const auto& number : {record.line_drawing, record.bitmap}) {
      const std::string text = FormatPatternNumber(number);
      fuzz::Check(ParsePatternNumber(text) == number,
                  "a pattern number does not read back as written");
    }
  }
  if (!WriteSoilNameMaster(out, read)) return;
  const SoilNameMaster again = ReadSoilNameMaster(out);
  fuzz::Check(SameRows(read.records, again.records),
              "soil names do not read back as written");
  // A second save changes nothing more.
  const std::string first = fuzz::ReadScratchFile(out);
  fuzz::Check(
      WriteSoilNameMaster(out, again) && fuzz::ReadScratchFile(out) == first,
      "a second save of the soil names differs from the first");
  fuzz::Check(again.trailer == read.trailer,
              "the soil-name trailer does not read back as written");
  // What the register does not show (long lines, rows past its limit)
  // must still be in the file it writes.
  const SoilNameMaster whole_before = WholeSoilNameMaster(in);
  const SoilNameMaster whole_after = WholeSoilNameMaster(out);
  fuzz::Check(SameRows(whole_before.records, whole_after.records) &&
                  whole_after.trailer == whole_before.trailer,
              "saving the soil names lost rows the register did not show");
}

void CheckPatternColours(const std::filesystem::path& in,
                         const std::filesystem::path& out) {
  const PatternColourList read = ReadPatternColours(in);
  fuzz::Check(read.found, "PtnvcJG.ndx not read");
  if (const auto lines = ReadMasterLines(in, std::string::npos)) {
    PatternColourTable(*lines);
  }
  for (const PatternColourRow& row : read.rows) {
    if (const auto colour = ParseColour(row.colour)) {
      fuzz::Check(ParseColour(FormatColour(*colour)) == colour,
                  "a colour does not read back as written");
    }
  }
  if (!WritePatternColours(out, read.rows)) return;
  fuzz::Check(ReadPatternColours(out).rows == read.rows,
              "PtnvcJG.ndx does not read back as written");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace farn6;
  const std::string_view input = fuzz::AsText(data, size);
  const size_t end = input.find('\n');
  std::string_view name = input.substr(0, end);
  if (!name.empty() && name.back() == '\r') name.remove_suffix(1);
  const std::string_view content = end == std::string_view::npos
                                       ? std::string_view()
                                       : input.substr(end + 1);

  const auto in = fuzz::WriteScratchFile("in.mst", content);
  const auto out = fuzz::ScratchDir() / "out.mst";
  switch (PickMaster(name)) {
    case Master::kEngineers:
      CheckEngineers(in, out);
      break;
    case Master::kClasses:
      CheckClasses(in, out);
      break;
    case Master::kRemarks:
    case Master::kItemBitmaps:
      CheckReadOnlyLists(in);
      break;
    case Master::kJacicSoilNames:
    case Master::kSimpleSoilNames:
      CheckSoilNames(in, out);
      break;
    case Master::kPatternColours:
      CheckPatternColours(in, out);
      break;
  }
  return 0;
}
