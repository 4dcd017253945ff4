/*
 * Runs two window-less commands that draw soil patterns to a PDF, PNG or SVG file: one pattern
 * sample at a chosen size, or a legend of every pattern in the installation's colour table. Both
 * commands split their words with SplitWords and check each value against fixed ranges. Both call
 * `prepare` only after the command line is accepted, then hand a PageSource to ExportToFile
 * through Export. PatternPageSource paints its sample on paper of the sample's own size.
 * PatternLegendPageSource paints the legend entries page by page through DrawLegendPage.
 */
#include "sheet/view/ui/pattern_commands.h"

#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "common/draw/mm_mapping.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/draw/pen_width.h"
#include "common/draw/primitives.h"
#include "common/draw/qt/qpainter_canvas.h"
#include "common/install/install_location.h"
#include "common/text/cp932.h"
#include "common/text/records.h"
#include "common/ui/print/page_export.h"
#include "sheet/view/pattern_legend_entries.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPatternUsage =
    "usage: sht --pattern TYPE OUT [--size WxH] [--fill F] [--variant V] "
    "[--dpi N]\n"
    "  the figure of pattern TYPE in a rectangle of W x H mm (default "
    "8.2x20)\n"
    "  at true size, in its colour from PtnvcJG.ndx; OUT ends in .pdf, .png "
    "or .svg\n"
    "  --fill F: the share of the width drawn, 0 to 1 (default 1)\n"
    "  --variant V: moves the first row of the slanted types 1 to 8 down\n";
constexpr const char* kLegendUsage =
    "usage: sht --legend OUT [--dpi N]\n"
    "  the legend of every pattern in PtnvcJG.ndx on A4 pages: OUT.pdf in "
    "one file,\n"
    "  OUT.png / OUT.svg one file a page (OUT-1.png, ...)\n";

// These limits are checked by TakeDpi and by --size.
constexpr int kMinDpi = 10;
constexpr int kMaxDpi = 1200;
constexpr double kMinSizeMm = 0.5;
constexpr double kMaxSizeMm = 1000.0;
// Kept in UTF-8 here and converted to CP932 each time a legend page is painted.
constexpr const char* kLegendFace = "ＭＳ ゴシック";

// Writes one error to stderr, followed by the usage when one is given, and returns exit status 1
// so that callers can return it directly.
int Fail(const std::string& error, const char* usage = nullptr) {
  std::cerr << "sht: " << error << "\n";
  if (usage) std::cerr << usage;
  return 1;
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be read: empty text, a range error or trailing characters give no value.
  // "8.2" parses as a double but "8.2mm" does not, and "1.5" is no int.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts infinity and NaN for floating types, so they are refused here to keep the
    // range checks below meaningful.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

bool HasImageExtension(const fs::path& out) {
  std::string ext = out.extension().string();
  // The extension is lowercased in ASCII, so "OUT.PNG" is accepted as well.
  for (char& c : ext) c = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  return ext == ".pdf" || ext == ".png" || ext == ".svg";
}

// Options with a value: "--name V" or "--name=V". Returns false, having
// reported, on a refusal.
struct Words {
  // Words that are not options, in the order given.
  std::vector<std::string> positional;
  // Each option with its value, repeats kept in order, so the callers' loops let a later one win.
  std::vector<std::pair<std::string, std::string>> options;
};

// Help stops the scan at once and leaves printing the usage to the caller. An unknown option, or
// one with no value, is reported and gives no result.
std::optional<Words> SplitWords(const std::vector<std::string>& args,
                                const std::vector<std::string>& known,
                                const char* usage, bool& help) {
  Words words;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (arg == "-h" || arg == "--help") {
      help = true;
      return words;
    }
    // A word is positional unless it starts with "-" and has more than one character. A
    // single-dash word that parses as a number, such as "-3", is also positional, while "--3" is
    // treated as an option name.
    if (arg.size() < 2 || arg[0] != '-' ||
        (arg[1] != '-' && ParseNumber<double>(arg))) {
      words.positional.push_back(arg);
      continue;
    }
    std::string value;
    bool has_value = false;
    // An "=" splits the word into name and value, so "--dpi=300" needs no following word.
    if (const size_t eq = arg.find('='); eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    if (std::find(known.begin(), known.end(), arg) == known.end()) {
      Fail("unknown option " + arg, usage);
      return std::nullopt;
    }
    if (!has_value) {
      if (i + 1 >= args.size()) {
        Fail(arg + " needs a value", usage);
        return std::nullopt;
      }
      // Otherwise the next word is the value, whatever it looks like, so "--variant -1" takes -1.
      value = args[++i];
    }
    words.options.emplace_back(arg, value);
  }
  return words;
}

// Accepts whole dots per inch from 10 to 1200. "300" passes, while "72.5" and "5" do not.
std::optional<int> TakeDpi(const std::string& value) {
  const auto n = ParseNumber<int>(value);
  if (!n || *n < kMinDpi || *n > kMaxDpi) return std::nullopt;
  return n;
}

// Used where a missing table is no error: the result is only searched for a colour.
PatternColourList InstalledColours() {
  return ReadPatternColours(FindInstallLocation().File("PtnvcJG.ndx"));
}

// A failed export returns 1 after printing the error. An error text on success is printed as a
// warning, and 0 is still returned.
int Export(const PageSource& pages, const fs::path& out, double dpi,
           const std::string& document) {
  ExportOptions options;
  options.dpi = dpi;
  options.creator = "sht";
  options.document = document;
  const ExportResult result = ExportToFile(pages, out, options);
  if (!result.ok) return Fail(result.error);
  if (!result.error.empty()) std::cerr << "sht: warning: " << result.error;
  return 0;
}

}  // namespace

PatternLegendPageSource::PatternLegendPageSource(
    std::vector<LegendEntry> entries)
    : entries_(std::move(entries)) {}

int PatternLegendPageSource::PageCount() const {
  return LegendPageCount(entries_);
}

PaperMm PatternLegendPageSource::Paper() const {
  return {kLegendPaperWidthMm, kLegendPaperHeightMm};
}

void PatternLegendPageSource::PaintPage(QPainter& painter, int page,
                                        const PageDevice& device) const {
  // Draws through a canvas at the device's resolution and passes the device's drawn-text setting
  // on before the legend is drawn.
  QPainterCanvas canvas(painter, device.dpi_x, device.dpi_y, device.printing);
  canvas.set_drawn_text(device.drawn);
  DrawLegendPage(canvas, entries_, page, Utf8ToCp932(kLegendFace));
}

PaperMm PatternPageSource::Paper() const {
  return {sample_.width_mm, sample_.height_mm};
}

void PatternPageSource::PaintPage(QPainter& painter, int,
                                  const PageDevice& device) const {
  QPainterCanvas canvas(painter, device.dpi_x, device.dpi_y, device.printing);
  // Millimetres map to device pixels from the page origin, so the pattern covers the whole page,
  // whose paper is the sample's own size.
  const MmPainter mm(canvas,
                     MmMapping::FromDpi(device.dpi_x, device.dpi_y, 0, 0));
  // Sized at the pen resolution: a fine device widens it to the hairline.
  const int pen = PatternPenWidth(PenResolution(device.dpi_y));
  // The page number is ignored, so every page is drawn the same.
  DrawPattern(mm, sample_.type, 0, 0, sample_.width_mm, sample_.height_mm,
              sample_.fill, pen, sample_.color, sample_.variant);
}

int RunPatternCommand(const std::vector<std::string>& args,
                      const std::function<void()>& prepare) {
  bool help = false;
  const auto words = SplitWords(
      args, {"--size", "--fill", "--variant", "--dpi"}, kPatternUsage, help);
  if (help) {
    std::cout << kPatternUsage;
    return 0;
  }
  if (!words) return 1;
  if (words->positional.size() != 2) {
    return Fail("a pattern type and an output file are needed", kPatternUsage);
  }
  PatternSample sample;
  const auto type = ParseNumber<long>(words->positional[0]);
  // The type must parse as a whole number that IsDrawnPattern accepts. No usage is printed here,
  // because the words themselves were well formed.
  if (!type || !IsDrawnPattern(*type)) {
    return Fail("unknown pattern type " + words->positional[0]);
  }
  sample.type = *type;
  const fs::path out = words->positional[1];
  if (!HasImageExtension(out)) {
    return Fail("the output must end in .pdf, .png or .svg: " + out.string(),
                kPatternUsage);
  }
  double dpi = kDefaultImageDpi;
  for (const auto& [name, value] : words->options) {
    if (name == "--size") {
      // The size splits at the first x or X, so "10x25" gives 10 by 25 mm. "10" alone, "10x", or
      // any side outside 0.5 to 1000 is refused.
      const size_t x = value.find_first_of("xX");
      const auto w = ParseNumber<double>(value.substr(0, x));
      const auto h = x == std::string::npos
                         ? std::nullopt
                         : ParseNumber<double>(value.substr(x + 1));
      if (!w || !h || *w < kMinSizeMm || *h < kMinSizeMm || *w > kMaxSizeMm ||
          *h > kMaxSizeMm) {
        return Fail("--size must be WxH in mm, each from 0.5 to 1000",
                    kPatternUsage);
      }
      sample.width_mm = *w;
      sample.height_mm = *h;
    } else if (name == "--fill") {
      const auto f = ParseNumber<double>(value);
      if (!f || *f < 0 || *f > 1) {
        return Fail("--fill must be a number from 0 to 1", kPatternUsage);
      }
      // 0.5 draws the pattern over half the rectangle's width.
      sample.fill = *f;
    } else if (name == "--variant") {
      const auto v = ParseNumber<int>(value);
      if (!v) return Fail("--variant must be a whole number", kPatternUsage);
      // Any whole number is taken, negative ones included, and passed on to DrawPattern.
      sample.variant = *v;
    } else if (name == "--dpi") {
      const auto n = TakeDpi(value);
      if (!n) {
        return Fail("--dpi must be a whole number from 10 to 1200",
                    kPatternUsage);
      }
      dpi = *n;
    }
  }
  // prepare runs only once every word is accepted, so a refused command line never reaches the
  // installation folder.
  if (prepare) prepare();
  // The pattern's colour when the installation lists it, else black.
  for (const LegendEntry& e : LegendEntriesFrom(InstalledColours())) {
    // Headings carry no pattern, so only a pattern entry with this number gives the colour. If
    // several entries match, the last one wins.
    if (!e.heading && e.number == sample.type) sample.color = e.color;
  }
  return Export(PatternPageSource(sample), out, dpi, "pattern");
}

int RunLegendCommand(const std::vector<std::string>& args,
                     const std::function<void()>& prepare) {
  bool help = false;
  const auto words = SplitWords(args, {"--dpi"}, kLegendUsage, help);
  if (help) {
    std::cout << kLegendUsage;
    return 0;
  }
  if (!words) return 1;
  if (words->positional.size() != 1) {
    return Fail("one output file is needed", kLegendUsage);
  }
  const fs::path out = words->positional[0];
  if (!HasImageExtension(out)) {
    return Fail("the output must end in .pdf, .png or .svg: " + out.string(),
                kLegendUsage);
  }
  double dpi = kDefaultImageDpi;
  for (const auto& [name, value] : words->options) {
    // SplitWords refused every other name, so only --dpi reaches this loop and each value is
    // checked as a dpi.
    const auto n = TakeDpi(value);
    if (!n) {
      return Fail("--dpi must be a whole number from 10 to 1200", kLegendUsage);
    }
    dpi = *n;
  }
  if (prepare) prepare();
  // Unlike the pattern command, the legend cannot be drawn without the colour table, so a missing
  // table fails with its path.
  const fs::path table = FindInstallLocation().File("PtnvcJG.ndx");
  const PatternColourList list = ReadPatternColours(table);
  if (!list.found) return Fail("cannot open " + table.string());
  return Export(PatternLegendPageSource(LegendEntriesFrom(list)), out, dpi,
                "legend");
}

}  // namespace farn6
