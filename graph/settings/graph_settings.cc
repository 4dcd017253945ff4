#include "graph/settings/graph_settings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "common/install/safe_file.h"
#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

using IntMember = int GraphSettings::*;
using TextMember = std::string GraphSettings::*;

enum class LineKind {
  kVersion,  // line 0: "300"
  kInteger,  // named or carried integer
  kText,     // named or carried text
  kZero,     // always "0", ignored when read
  kEmpty,    // always empty, ignored when read
};

struct LineDesc {
  LineKind kind = LineKind::kEmpty;
  IntMember integer = nullptr;
  TextMember text = nullptr;
};

using Desc = std::array<LineDesc, GraphSettings::kLines>;

Desc MakeDescs() {
  Desc d{};
  const auto integer = [&d](int line, IntMember m = nullptr) {
    d[line] = {LineKind::kInteger, m, nullptr};
  };
  const auto text = [&d](int line, TextMember m = nullptr) {
    d[line] = {LineKind::kText, nullptr, m};
  };
  d[0].kind = LineKind::kVersion;
  d[11].kind = LineKind::kZero;
  // Carried lines.
  for (int line : {1, 2, 4, 5, 6, 7, 8, 10, 14, 26, 27, 28, 29, 60, 65})
    integer(line);
  for (int line : {3, 66, 70}) text(line);

  using S = GraphSettings;
  integer(9, &S::title_position);
  integer(15, &S::scatter_nvalue_limit);
  integer(17, &S::histogram_mean_decimals);
  integer(18, &S::histogram_deviation_decimals);
  integer(19, &S::histogram_count_display);
  integer(20, &S::histogram_nvalue_limit);
  integer(21, &S::soil_frame_width);
  integer(22, &S::soil_separator_width);
  integer(23, &S::title_underline_width);
  integer(24, &S::title_underline_solid);
  integer(25, &S::title_underline_gap);
  integer(30, &S::grid5_width);
  integer(31, &S::grid5_solid);
  integer(32, &S::grid5_gap);
  integer(33, &S::grid1_width);
  integer(34, &S::grid1_solid);
  integer(35, &S::grid1_gap);
  integer(36, &S::scatter_frame_width);
  integer(37, &S::scatter_grid1_width);
  integer(38, &S::scatter_grid2_width);
  integer(39, &S::scatter_grid2_solid);
  integer(40, &S::scatter_grid2_gap);
  integer(41, &S::scatter_coefficient_decimals);
  integer(42, &S::scatter_correlation_decimals);
  integer(43, &S::histogram_frame_width);
  integer(44, &S::histogram_grid1_width);
  integer(45, &S::histogram_grid2_width);
  integer(46, &S::histogram_grid2_solid);
  integer(47, &S::histogram_grid2_gap);
  text(51, &S::grid5_colour);
  text(52, &S::grid1_colour);
  text(53, &S::scatter_grid2_colour);
  text(54, &S::histogram_grid2_colour);
  integer(55, &S::enter_key_mode);
  integer(56, &S::list_scroll);
  integer(61, &S::soil_polyline_width);
  integer(62, &S::histogram_bar_width);
  integer(63, &S::soil_symbol_width);
  integer(64, &S::scatter_symbol_width);
  integer(67, &S::top_margin);
  integer(68, &S::left_margin);
  text(69, &S::company_name);
  text(71, &S::simple_pattern_folder);
  text(72, &S::jacic_pattern_folder);
  text(73, &S::item_bitmap_folder);
  integer(74, &S::pattern_mode);
  integer(75, &S::jacic_black_white);
  integer(76, &S::pattern_line_width);
  integer(77, &S::mixed_quality_switch);
  integer(78, &S::simple_black_white);
  text(79, &S::company_position);
  return d;
}

const Desc& Descs() {
  static const Desc descs = MakeDescs();
  return descs;
}

constexpr int kEnterKeyLine = 55;
constexpr int kScaleLine = 66;  // carried; the load keeps it at 10 or more

int ParseSettingInt(std::string_view text) {
  if (!IsNumeric(text)) return 0;
  const long value = ParseLong(text);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// A line break typed into a text would shift every later line.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// A choice out of its list becomes its first entry.
void HoldChoice(int& value, int last) {
  if (value < 0 || value > last) value = 0;
}

}  // namespace

std::array<std::string, GraphSettings::kLines> GraphSettings::MissingFileRaw() {
  std::array<std::string, kLines> raw;
  raw[0] = "300";
  for (int i = 1; i < kLines; ++i) {
    if (Descs()[i].kind == LineKind::kInteger) raw[i] = "0";
  }
  raw[11] = "0";
  raw[26] = raw[27] = raw[28] = "1";
  raw[70] = "Tel.";
  return raw;
}

std::string GraphSettings::DefaultCompanyName() {
  return Utf8ToCp932("株式会社");
}

int NValueLimit(int index) {
  constexpr int kLimits[] = {9999, 50, 60, 70};
  return (index >= 0 && index <= 3) ? kLimits[index] : kLimits[0];
}

ColorRef GraphColor(std::string_view text) {
  const std::string s(text.substr(0, 64));
  const long value = std::strtol(s.c_str(), nullptr, 0);
  return static_cast<ColorRef>(value) & 0xFFFFFF;
}

std::string GraphColorText(ColorRef color) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06x", color & 0xFFFFFFu);
  return text;
}

void ClampGraphSettings(GraphSettings& s) {
  for (int* width : {&s.soil_frame_width, &s.soil_separator_width,
                     &s.title_underline_width, &s.grid5_width, &s.grid1_width,
                     &s.scatter_frame_width, &s.scatter_grid1_width,
                     &s.scatter_grid2_width, &s.histogram_frame_width,
                     &s.histogram_grid1_width, &s.histogram_grid2_width,
                     &s.soil_polyline_width, &s.histogram_bar_width,
                     &s.soil_symbol_width, &s.scatter_symbol_width}) {
    *width = std::clamp(*width, 0, kMaxGraphLineWidth);
  }
  for (int* length :
       {&s.title_underline_solid, &s.title_underline_gap, &s.grid5_solid,
        &s.grid5_gap, &s.grid1_solid, &s.grid1_gap, &s.scatter_grid2_solid,
        &s.scatter_grid2_gap, &s.histogram_grid2_solid,
        &s.histogram_grid2_gap}) {
    *length = std::clamp(*length, 0, kMaxGraphDashLength);
  }
  for (int* decimals :
       {&s.histogram_mean_decimals, &s.histogram_deviation_decimals,
        &s.scatter_coefficient_decimals, &s.scatter_correlation_decimals}) {
    *decimals = std::clamp(*decimals, 0, kMaxGraphDecimals);
  }
  for (int* mm : {&s.title_position, &s.top_margin, &s.left_margin}) {
    *mm = std::clamp(*mm, -kMaxGraphOffsetMm, kMaxGraphOffsetMm);
  }
  HoldChoice(s.scatter_nvalue_limit, 3);
  HoldChoice(s.histogram_nvalue_limit, 3);
  HoldChoice(s.histogram_count_display, 2);
  HoldChoice(s.pattern_mode, 3);
  HoldChoice(s.pattern_line_width, 2);
}

void ParseGraphSettings(const std::vector<std::string>& lines,
                        GraphSettings& s) {
  const int count = std::min<int>(static_cast<int>(lines.size()),
                                  GraphSettings::kLastReadLine + 1);
  for (int i = 1; i < count; ++i) {
    const LineDesc& desc = Descs()[i];
    const std::string& line = lines[i];
    if (desc.kind == LineKind::kInteger) {
      int value = ParseSettingInt(line);
      if (i == kEnterKeyLine && !IsNumeric(line)) value = 1;
      if (desc.integer) {
        s.*desc.integer = value;
      } else {
        s.raw[i] = line;
      }
    } else if (desc.kind == LineKind::kText) {
      if (desc.text) {
        s.*desc.text = line;
      } else {
        s.raw[i] = line;
      }
    }
  }
}

Messages LoadGraphSettings(const std::filesystem::path& path,
                           GraphSettings& settings) {
  Messages messages;
  const auto lines = ReadLines(path);
  if (lines) {
    ParseGraphSettings(*lines, settings);
  } else {
    settings = GraphSettings();
    messages.push_back(
        Message::Numbered(grf_string::kFileNotFound, path.string()));
  }
  ClampGraphSettings(settings);
  return messages;
}

void ApplyGraphSettingsFixUps(GraphSettings& s, std::string_view root_view) {
  const std::string root(root_view);
  if (s.simple_pattern_folder.empty())
    s.simple_pattern_folder = root + "\\Cbptn";
  if (s.jacic_pattern_folder.empty()) s.jacic_pattern_folder = root + "\\Jbptn";
  if (s.item_bitmap_folder.empty()) s.item_bitmap_folder = root + "\\Dbptn";
  if (ParseDouble(s.raw[kScaleLine]) < 10) s.raw[kScaleLine] = "100.0";
}

std::string FormatGraphSettings(const GraphSettings& s) {
  std::string out;
  for (int i = 0; i < GraphSettings::kLines; ++i) {
    const LineDesc& desc = Descs()[i];
    switch (desc.kind) {
      case LineKind::kVersion:
        out += "300";
        break;
      case LineKind::kZero:
        out += "0";
        break;
      case LineKind::kInteger:
        out += std::to_string(desc.integer ? s.*desc.integer
                                           : ParseSettingInt(s.raw[i]));
        break;
      case LineKind::kText:
        out += OneLine(desc.text ? s.*desc.text : s.raw[i]);
        break;
      case LineKind::kEmpty:
        break;
    }
    out += "\r\n";
  }
  return out;
}

bool SaveGraphSettings(const std::filesystem::path& path,
                       const GraphSettings& settings) {
  return WriteFileAtomically(path, FormatGraphSettings(settings));
}

}  // namespace farn6
