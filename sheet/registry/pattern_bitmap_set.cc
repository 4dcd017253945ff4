/*
 * Works out which pattern bitmaps the default installation needs and draws them.
 * PatternBitmapFiles reads the colour table, the JACIC soil-name table, the simple-style soil
 * names and the item-picture list from the installation folder. It breaks every code into figures
 * through JacicCodeLayers and returns one entry per file, adding the problems it finds to
 * `missing`. WritePatternBitmaps draws nothing when `missing` is not empty; otherwise it draws
 * each entry with DrawBitmapFile and writes it under `out`.
 */
#include "sheet/registry/pattern_bitmap_set.h"

#include <map>
#include <set>
#include <system_error>

#include "common/draw/item_picture.h"
#include "common/text/records.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

constexpr long kFirstOverlay = 10000, kLastOverlay = 10004;
// The share of the picture each member of an alternation gets, and where the right-hand member
// starts.
constexpr double kHalf = 0.5;
// Lines of the colour table are read with up to 99 bytes.
constexpr size_t kColourTableLine = 99;

// The digit of `code` at decimal place `place`, kept at its place value: Digit(2134, 100) is 2134
// / 100 = 21, 21 % 10 = 1, times 100 = 100.
long Digit(long code, long place) { return code / place % 10 * place; }

// The simple-style soil names of WdtvxCC.mst and the JACIC figures that
// picture them; weathered rocks lay the weathered-rock figure over the
// rock's.
const std::map<long, std::vector<long>>& SimpleCodes() {
  // A number missing from this table has no picture, and PatternBitmapFiles reports it instead of
  // drawing it.
  static const std::map<long, std::vector<long>> codes = {
      {10, {100}},          {11, {1600}},         {12, {103}},
      {13, {104}},          {14, {6800}},         {15, {100}},
      {20, {200}},          {21, {400}},          {22, {300}},
      {23, {220}},          {24, {201}},          {30, {510}},
      {31, {500}},          {32, {530}},          {40, {620}},
      {41, {600}},          {42, {610}},          {50, {640}},
      {51, {540}},          {55, {900}},          {56, {800}},
      {60, {1300}},         {61, {650}},          {62, {1100}},
      {63, {8100}},         {64, {1700}},         {65, {1400}},
      {100, {4700}},        {101, {4400}},        {102, {3300}},
      {103, {5000}},        {104, {4900}},        {105, {94447}},
      {110, {2100}},        {111, {3000}},        {112, {3100}},
      {120, {4700, 10092}}, {121, {4400, 10092}}, {122, {2100, 10092}},
  };
  return codes;
}

std::string FileName(char prefix, long number) {
  return std::string(1, prefix) + std::to_string(number) + ".bmp";
}

// Each layer gets the colour the table holds for its figure type, or 0 when the table has none, so
// an empty table gives 0 to every layer.
std::vector<PatternLayer> Coloured(std::vector<PatternLayer> layers,
                                   const std::map<long, ColorRef>& colours) {
  for (PatternLayer& l : layers) {
    const auto it = colours.find(l.type);
    l.color = it == colours.end() ? 0 : it->second;
  }
  return layers;
}

}  // namespace

std::vector<PatternLayer> JacicCodeLayers(long code) {
  std::vector<PatternLayer> layers;
  if (code < 1) return layers;
  // Ten-thousands digit 1 also covers the overlays, so the whole code becomes one full-size layer.
  if ((code >= kFirstOverlay && code <= kLastOverlay) ||
      code / 10000 % 10 == 1) {
    layers.push_back({code, 0, 0, 0, 1});
  } else if (code / 10000 % 10 == 9) {
    // Alternation, e.g. 92134: member A is 2000 + 100 = 2100 on the left half, and member B is (30
    // + 4) * 100 = 3400 on the right half.
    layers.push_back({Digit(code, 1000) + Digit(code, 100), 0, 0, 0, kHalf});
    layers.push_back(
        {(Digit(code, 10) + Digit(code, 1)) * 100, 0, 0, kHalf, kHalf});
  } else {
    // Compound, e.g. 2134 gives layers 2100, 30 and 4, all with variant 1 because the tens digit
    // 30 is not 0. For 2100 the tens and units layers are 0, which the erase below drops, and the
    // variant stays 0.
    const int variant = Digit(code, 10) != 0 ? 1 : 0;
    for (long t : {Digit(code, 1000) + Digit(code, 100), Digit(code, 10),
                   Digit(code, 1)}) {
      layers.push_back({t, 0, variant, 0, 1});
    }
  }
  std::erase_if(layers, [](const PatternLayer& l) { return l.type < 1; });
  return layers;
}

bool IsSimpleOverlay(long number) {
  return (number >= 800 && number <= 819) || (number >= 850 && number <= 869);
}

std::vector<long> SimpleNumberCodes(long number) {
  const auto it = SimpleCodes().find(number);
  return it == SimpleCodes().end() ? std::vector<long>{} : it->second;
}

std::vector<PatternBitmapFile> PatternBitmapFiles(
    const fs::path& install, std::vector<std::string>& missing) {
  std::map<long, ColorRef> colours;
  const fs::path colour_file = install / "PtnvcJG.ndx";
  if (const auto lines = ReadMasterLines(colour_file, kColourTableLine)) {
    for (const PatternColour& c : PatternColourTable(*lines)) {
      colours[c.number] = c.colour;
    }
  } else {
    missing.push_back(colour_file.string());
  }

  // Bitmaps picture single figures: every figure any bitmap number breaks
  // into, overlays aside (those are always drawn as lines).
  std::set<long> figures;
  JacicSoilNameTable table;
  if (LoadJacicSoilNameTable(install / "WdtvxJG.mst", table)) {
    missing.push_back((install / "WdtvxJG.mst").string());
  }
  for (const JacicEntry& e : table.bitmap.entries) {
    for (const PatternLayer& l : JacicCodeLayers(e.code)) {
      if (l.type < kFirstOverlay || l.type > kLastOverlay)
        figures.insert(l.type);
    }
  }
  std::set<long> simple;
  const SimpleSoilNameList names = ReadSimpleSoilNames(install / "WdtvxCC.mst");
  if (!names.found) missing.push_back((install / "WdtvxCC.mst").string());
  for (const SimpleSoilName& n : names.names) {
    // Patterns that are not numbers are skipped without a report, and a fractional value is cut to
    // a whole number.
    if (!IsNumeric(n.pattern)) continue;
    const long number = static_cast<long>(ParseDouble(n.pattern));
    if (number < 1 || IsSimpleOverlay(number)) continue;
    // A number without codes is reported as "C" plus the number.
    if (SimpleNumberCodes(number).empty()) {
      missing.push_back("C" + std::to_string(number));
    } else {
      simple.insert(number);
    }
  }

  std::vector<PatternBitmapFile> files;
  const NameList items = ReadItemBitmapList(install / "Dptn.mst");
  if (!items.found) missing.push_back((install / "Dptn.mst").string());
  std::set<std::string> pictures;
  for (const std::string& line : items.names) {
    const auto entry = SplitItemBitmapEntry(line);
    if (!entry || entry->bitmap.empty()) continue;
    // A name the picture code cannot draw is reported with its whole line.
    if (!ItemPictureCanDraw(entry->name)) {
      missing.push_back(line);
    } else if (pictures.insert(entry->bitmap).second) {
      files.push_back(
          {fs::path("Dbptn") / (entry->bitmap + ".bmp"), {}, entry->name});
    }
  }
  // The coloured folders come first, then the "01" folders, where the empty palette gives every
  // layer colour 0.
  for (const bool black : {false, true}) {
    const std::map<long, ColorRef> none;
    const auto& palette = black ? none : colours;
    const std::string suffix = black ? "01" : "";
    for (long t : figures) {
      // Bitmaps know no variant: the plain figure.
      files.push_back({fs::path("Jbptn" + suffix) / FileName('J', t),
                       Coloured({{t, 0, 0, 0, 1}}, palette),
                       {}});
    }
    for (long n : simple) {
      std::vector<PatternLayer> layers;
      // The layers of every code are appended in code order, so a second code is drawn over the
      // first.
      for (long code : SimpleNumberCodes(n)) {
        for (const PatternLayer& l : JacicCodeLayers(code)) layers.push_back(l);
      }
      files.push_back({fs::path("Cbptn" + suffix) / FileName('C', n),
                       Coloured(layers, palette),
                       {}});
    }
  }
  return files;
}

RgbImage DrawBitmapFile(const PatternBitmapFile& file) {
  return file.picture.empty() ? DrawPatternBitmap(file.layers)
                              : DrawItemPicture(file.picture);
}

bool WritePatternBitmaps(const fs::path& install, const fs::path& out,
                         std::string& error) {
  std::vector<std::string> missing;
  const std::vector<PatternBitmapFile> files =
      PatternBitmapFiles(install, missing);
  // Any unresolved master, number or item stops the run before anything is drawn; only the first
  // one is named in `error`.
  if (!missing.empty()) {
    error = "missing: " + missing.front();
    return false;
  }
  for (const PatternBitmapFile& f : files) {
    const fs::path path = out / f.name;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // The first file that cannot be written stops the loop, and files already written stay in
    // place.
    if (!WriteBmpFile(path, DrawBitmapFile(f), PatternBitmapPixelsPerMetre())) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace farn6
