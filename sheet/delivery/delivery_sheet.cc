/*
 * Fills a sheet from a parsed boring file and, when given, its test summary, counting in a
 * DeliveryReport everything it could not place. FillSheetFromDelivery writes the heading, then the
 * layers, the N-values and finally the sample rows and test values, each of the last three
 * clearing its table first. ChooseSoilTestSamples picks the summary's samples for the boring
 * beforehand: by folder number, then site name, then boring number, else by matching sample
 * depths. Text stays CP932 throughout, with UTF-8 literals converted once into static Cp932Text
 * values, and test values claim free item rows of the sheet's formats when no named row fits.
 */
#include "sheet/delivery/delivery_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/records.h"
#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_string_ids.h"
#include "sheet/delivery/soil_name_parse.h"
#include "sheet/model/column_assignment.h"
#include "sheet/model/nvalue_count.h"

namespace farn6 {

namespace {

// Two depths closer than this count as equal; layer bounds, the 10 cm stage, the 30 cm total and
// sample matching all use it.
constexpr double kSameDepth = 1e-6;
// Item rows before this one are never searched or claimed for test values.
constexpr int kFirstTestItem = 4;
constexpr int kMaxSpecimens = 4;  // data numbers of a multi-data cell

// CP932 of a UTF-8 literal, converted once.
struct Cp932Text {
  // Declared as function-local statics, so each literal is converted on first use only.
  explicit Cp932Text(const char* utf8) : text(Utf8ToCp932(utf8)) {}
  std::string text;
};

std::string Utf8(std::string_view cp932) { return Cp932ToUtf8(cp932); }

// Empty leading parts add no separator: {"", "a"} joins to "a".
std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += sep;
    out += part;
  }
  return out;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         text.substr(text.size() - tail.size()) == tail;
}

// ---- heading ---------------------------------------------------------------

struct Date {
  int year = 0, month = 0, day = 0;
};

// Any single characters may separate the three numbers, so year-month-day with '/' or '-' both
// parse; day 31 passes for every month and trailing text is ignored.
std::optional<Date> ParseDate(std::string_view text) {
  Date date;
  char sep1 = 0, sep2 = 0;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%d%c%d%c%d", &date.year, &sep1, &date.month,
                  &sep2, &date.day) != 5)
    return std::nullopt;
  if (date.year < 1800 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > 31)
    return std::nullopt;
  return date;
}

// The Japanese era of a date and its year in it.
void PutEraDate(const Date& date, SheetData& sheet) {
  struct Era {
    const char* name;
    int year, month, day;
  };
  // Newest era first: the first era whose start is not after the date wins, and its starting year
  // counts as year 1, so a date three calendar years later gives 4. A date before the last era
  // sets none of the fields.
  static const Era kEras[] = {
      {"令和", 2019, 5, 1}, {"平成", 1989, 1, 8}, {"昭和", 1926, 12, 25}};
  for (const Era& era : kEras) {
    const int start = era.year * 10000 + era.month * 100 + era.day;
    if (date.year * 10000 + date.month * 100 + date.day < start) continue;
    sheet.SetHeader(header::kEra, Utf8ToCp932(era.name));
    sheet.SetHeader(header::kYear, std::to_string(date.year - era.year + 1));
    sheet.SetHeader(header::kMonth, std::to_string(date.month));
    sheet.SetHeader(header::kDay, std::to_string(date.day));
    return;
  }
}

// "36°00′19.83″" as the heading dialog shows coordinates.
std::string Angle(const DeliveryAngle& angle) {
  static const Cp932Text kDegree("°"), kMinute("′"), kSecond("″");
  // An empty angle writes an empty field, not the bare marks.
  if (angle.empty()) return {};
  return angle.degrees + kDegree.text + angle.minutes + kMinute.text +
         angle.seconds + kSecond.text;
}

// A water level is a depth below ground: negative unless signed.
std::string BelowGround(const std::string& level) {
  // "2.5" becomes "-2.5"; a text with a '+' or '-' anywhere, or an empty one, is kept as written.
  if (level.empty() || level.find_first_of("+-") != std::string::npos)
    return level;
  return "-" + level;
}

// The heading dialog's measuring conditions: clear water or drilling mud.
std::string WaterCondition(std::string_view text) {
  static const Cp932Text kMud("泥水"), kClear("清水"), kNatural("自然");
  // Mud is checked first, so a text naming both gives mud; clear water and natural both give
  // natural, and anything else gives an empty field.
  if (FindCp932(text, kMud.text) != std::string_view::npos) return kMud.text;
  if (FindCp932(text, kClear.text) != std::string_view::npos ||
      FindCp932(text, kNatural.text) != std::string_view::npos)
    return kNatural.text;
  return {};
}

// The boring file's heading fields win over the summary's, except the engineer and the date, where
// the summary's arranger and arranging date come first.
void PutHeading(const BoringData& boring, const SoilTestData* tests,
                SheetData& sheet) {
  const BoringXmlHeading& h = boring.heading;
  const auto first = [](const std::string& a, const std::string& b) {
    return a.empty() ? b : a;
  };
  const std::string title =
      first(h.survey_title, tests ? tests->survey_title : std::string());
  sheet.SetHeader(header::kTitle1, title);
  // The second title line is set only when the project differs from the title, so the same text is
  // not shown twice.
  if (h.project != title) sheet.SetHeader(header::kTitle2, h.project);
  sheet.SetHeader(header::kStation, h.boring_name);
  sheet.SetHeader(header::kElevation, h.elevation);
  sheet.SetHeader(header::kLatitude, Angle(h.latitude));
  sheet.SetHeader(header::kLongitude, Angle(h.longitude));
  sheet.SetHeader(header::kCompany,
                  first(h.company, tests ? tests->company : std::string()));
  sheet.SetHeader(
      header::kEngineer,
      first(tests ? tests->arranged_by : std::string(), h.chief_engineer));
  const std::string date =
      first(tests ? tests->arranged : std::string(), h.end_date);
  // An unparsable date leaves the era, year, month and day fields as they were.
  if (const std::optional<Date> d = ParseDate(date)) PutEraDate(*d, sheet);
  sheet.SetHeader(header::kBoringLogStyle, "1");

  // Every level goes to the import buffer; the first is the sheet's.
  int row = 0;
  for (const BoringWaterLevel& water : boring.water_levels) {
    // Rows are 1-based; levels beyond the buffer's rows are dropped without a report.
    if (++row > sheet.bore_log_header.rows()) break;
    sheet.bore_log_header.Set(row, 1, water.level);
    sheet.bore_log_header.Set(row, 2, water.condition);
    sheet.bore_log_header.Set(row, 3, water.date);
  }
  if (!boring.water_levels.empty()) {
    const BoringWaterLevel& water = boring.water_levels.front();
    sheet.SetHeader(header::kWaterLevel, BelowGround(water.level));
    sheet.SetHeader(header::kWaterCondition, WaterCondition(water.condition));
  }
}

// ---- layers ----------------------------------------------------------------

// "\n" written as two characters, and real line ends, become blanks.
std::string OneLine(std::string_view text) {
  // Walks whole CP932 characters, so a trail byte equal to '\' is never read as the start of a
  // written "\n" pair; leading blanks are kept, trailing ones dropped.
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    if (text.substr(pos, 2) == "\\n") {
      out += ' ';
      pos += 2;
    } else if (text[pos] == '\r' || text[pos] == '\n') {
      out += ' ';
      ++pos;
    } else {
      const size_t len = Cp932CharLength(text, pos);
      out += text.substr(pos, len);
      pos += len;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The layer whose range holds `top`; -1 when none.
int LayerAt(const std::vector<BoringLayer>& layers, double top) {
  // Layers are taken in file order and each holds the tops above its bottom: with bottoms 1.5 and
  // 3.0, top 1.5 falls in the second layer and top 3.0 in none. A bottom that is not a number
  // reads as 0.0, so that layer holds no top of zero or more.
  for (size_t i = 0; i < layers.size(); ++i)
    if (top < DeliveryDepth(layers[i].bottom) - kSameDepth)
      return static_cast<int>(i);
  return -1;
}

// A layer's name, auxiliary name and separator as the layer dialog keeps
// them. "盛土(砂質土)" and "盛土・礫質土" are a name and its auxiliary name.
struct LayerNames {
  std::optional<SoilNameTarget> name, auxiliary;
  std::string name_text, auxiliary_text, separator;
};

// The whole text is tried first; then a half-width bracket, a full-width bracket and the dot, in
// that order, each found at its first place and not at the start. A bracket must also close at the
// very end, the part before the mark must compose and the part after must not be empty; failing
// all that, the whole text is the name, composed or not.
LayerNames SplitLayerName(const std::string& text,
                          const JacicSoilNameList& names) {
  static const Cp932Text kOpen("("), kWideOpen("（"), kWideClose("）"),
      kDot("・");
  LayerNames split;
  split.name_text = text;
  split.name = ComposeJacicName(text, names);
  if (split.name) return split;
  for (const std::string* mark : {&kOpen.text, &kWideOpen.text, &kDot.text}) {
    const size_t at = FindCp932(text, *mark);
    if (at == std::string::npos || at == 0) continue;
    std::string rest = text.substr(at + mark->size());
    if (mark != &kDot.text) {
      const std::string& close = mark == &kOpen.text ? ")" : kWideClose.text;
      if (!EndsWith(rest, close)) continue;
      rest.resize(rest.size() - close.size());
    }
    std::optional<SoilNameTarget> main =
        ComposeJacicName(text.substr(0, at), names);
    if (!main || rest.empty()) continue;
    split.name = std::move(main);
    split.name_text = text.substr(0, at);
    split.auxiliary = ComposeJacicName(rest, names);
    split.auxiliary_text = rest;
    split.separator = *mark;
    return split;
  }
  return split;
}

void PutLayers(const BoringData& boring, const JacicSoilNameList& names,
               SheetData& sheet, DeliveryReport& report) {
  static const Cp932Text kColourJoin("・");
  const int count = static_cast<int>(boring.layers.size());
  std::vector<std::vector<std::string>> colours(count), notes(count);
  double top = 0;
  // Colours are consecutive ranges: each starts where the previous colour ended (0 for the first)
  // and is placed by that start; a colour whose bottom is not a number leaves the next one
  // starting at the same depth.
  for (const BoringDepthText& colour : boring.colours) {
    const int at = LayerAt(boring.layers, top);
    if (!colour.text.empty()) {
      if (at >= 0) {
        colours[at].push_back(colour.text);
      } else {
        // An unplaced colour is reported with its item name in front.
        report.unplaced_values.push_back(Utf8ToCp932("色調=") + colour.text);
      }
    }
    if (IsDepthNumber(colour.bottom)) top = DeliveryDepth(colour.bottom);
  }
  for (const BoringDepthText& note : boring.observations) {
    const std::string text = OneLine(note.text);
    if (text.empty()) continue;
    // Observations are placed by their own top, unlike colours.
    const int at = LayerAt(boring.layers, DeliveryDepth(note.top));
    if (at < 0) {
      ++report.unplaced_observations;
      continue;
    }
    notes[at].push_back(text);
  }
  sheet.layers.Clear();
  for (int i = 0; i < count; ++i) {
    const int row = i + 1;
    if (row > sheet.layers.rows()) {
      // Records once how many layers did not fit and stops; the remaining layers are neither
      // written nor counted.
      report.layers_over_limit = count - sheet.layers.rows();
      break;
    }
    const BoringLayer& layer = boring.layers[i];
    LayerNames split = SplitLayerName(layer.name, names);
    // A separate second name replaces any auxiliary name found by splitting, but a separator found
    // by splitting stays.
    if (!layer.second_name.empty()) {
      split.auxiliary = ComposeJacicName(layer.second_name, names);
      split.auxiliary_text = layer.second_name;
      if (!split.auxiliary)
        report.uncomposed_names.push_back(layer.second_name);
    }
    const std::optional<SoilNameTarget>& composed = split.name;
    if (!composed && !layer.name.empty())
      report.uncomposed_names.push_back(layer.name);
    sheet.layers.Set(row, layer_field::kDepth, layer.bottom);
    sheet.layers.Set(row, layer_field::kName,
                     composed ? composed->name : split.name_text);
    if (composed)
      sheet.layers.Set(row, layer_field::kPattern, composed->pattern);
    // Observation notes only have room when the layer has no auxiliary name; otherwise they are
    // counted as unplaced.
    if (split.auxiliary_text.empty()) {
      sheet.layers.Set(row, layer_field::kAuxiliaryName, Join(notes[i], " "));
    } else {
      if (!notes[i].empty())
        report.unplaced_observations += static_cast<int>(notes[i].size());
      sheet.layers.Set(
          row, layer_field::kAuxiliaryName,
          split.auxiliary ? split.auxiliary->name : split.auxiliary_text);
      if (split.auxiliary)
        sheet.layers.Set(row, layer_field::kAuxiliaryPattern,
                         split.auxiliary->pattern);
      sheet.layers.Set(row, layer_field::kSeparator, split.separator);
    }
    sheet.layers.Set(row, layer_field::kColour,
                     Join(colours[i], kColourJoin.text));
    sheet.layers.Set(row, layer_field::kAttributes,
                     layer_field::kDefaultAttributes);
    // The file's own symbol wins over the composed name's.
    sheet.layers.Set(row, layer_field::kSymbol,
                     !layer.symbol.empty() ? layer.symbol
                     : composed            ? composed->symbol
                                           : std::string());
    ++report.layers;
  }
}

// ---- N-values --------------------------------------------------------------

bool IsTen(const std::string& cm) {
  // An empty penetration counts as the full 10 cm.
  return cm.empty() ||
         (IsDepthNumber(cm) && std::fabs(DeliveryDepth(cm) - 10) < kSameDepth);
}

// A stage as the N-value dialog stores it: the blows, or "blows/cm" for a
// drive that did not reach 10 cm.
std::string StageText(const SptStage& stage) {
  // 7 blows over 10 cm gives "7"; 50 blows over 6.4 cm gives "50/6", the depth rounded to whole
  // centimetres.
  if (stage.blows.empty()) return {};
  if (IsTen(stage.penetration_cm)) return stage.blows;
  return stage.blows + "/" +
         std::to_string(std::lround(DeliveryDepth(stage.penetration_cm)));
}

// The N value of the totals alone (the 30 cm kind of the dialog).
std::string TotalText(const SptTest& test) {
  // Total blows are padded to two characters: 5 over 30 cm gives " 5", 50 over 25 cm gives
  // "50/25".
  const long blows = ParseLong(test.total_blows);
  char text[48];
  const bool full =
      test.total_penetration_cm.empty() ||
      std::fabs(DeliveryDepth(test.total_penetration_cm) - 30) < kSameDepth;
  if (full) {
    std::snprintf(text, sizeof text, "%2ld", blows);
  } else {
    std::snprintf(text, sizeof text, "%2ld/%ld", blows,
                  std::lround(DeliveryDepth(test.total_penetration_cm)));
  }
  return text;
}

void PutNValues(const BoringData& boring, SheetData& sheet,
                DeliveryReport& report) {
  static const Cp932Text kComma("，");
  sheet.nvalues.Clear();
  int row = 0;
  for (const SptTest& test : boring.spt) {
    const bool stage_blows =
        std::any_of(test.stages.begin(), test.stages.end(),
                    [](const SptStage& s) { return !s.blows.empty(); });
    // A test with no depth, or with neither stage nor total blows, is reported by its depth text,
    // which may be empty.
    if ((!stage_blows && test.total_blows.empty()) || test.depth.empty()) {
      report.spt_without_blows.push_back(test.depth);
      continue;
    }
    // Tests past the last row are each counted, and the loop goes on so every later over-limit
    // test is counted too.
    if (row == sheet.nvalues.rows()) {
      ++report.nvalues_over_limit;
      continue;
    }
    ++row;
    sheet.nvalues.Set(row, nvalue_field::kDepth, test.depth);
    // Stage blows take precedence over the total; only the first three stages are kept and the N
    // value is worked out from them.
    if (stage_blows) {
      std::string stages[3];
      for (size_t i = 0; i < test.stages.size() && i < 3; ++i)
        stages[i] = StageText(test.stages[i]);
      sheet.nvalues.Set(row, nvalue_field::kStage1, stages[0]);
      sheet.nvalues.Set(row, nvalue_field::kStage2, stages[1]);
      sheet.nvalues.Set(row, nvalue_field::kStage3, stages[2]);
      sheet.nvalues.Set(row, nvalue_field::kNValue,
                        NValueFromStages(stages[0], stages[1], stages[2]));
    } else {
      sheet.nvalues.Set(row, nvalue_field::kNValue, TotalText(test));
    }
    // Half-width commas in the remark become full-width ones.
    sheet.nvalues.Set(row, nvalue_field::kRemark,
                      ReplaceAll(test.remark, ",", kComma.text));
    ++report.nvalues;
  }
}

// ---- samples and test values -----------------------------------------------

// The file's item names and the sheet's: by item name, else by the
// variable name of the sheet's item.
struct ItemRule {
  const char* item;
  const char* sheet_name;
  const char* sheet_variable;
};

// A rule finds the sheet's item by its name first, then by its variable name; a rule with a null
// name matches by variable name only.
constexpr ItemRule kItemRules[] = {
    {"土粒子密度", "土粒子の密度", "ρs"},
    {"粒度_石", "石分", nullptr},
    {"粒度_礫", "礫分", nullptr},
    {"粒度_砂", "砂分", nullptr},
    {"粒度_シルト", "シルト分", nullptr},
    {"粒度_粘土", "粘土分", nullptr},
    {"粒度_最大粒径", "最大粒径", nullptr},
    {"粒度_均等係数", "均等係数", "Uc"},
    {"D50", "50%粒径", "D50"},
    {"D10", "10%粒径", "D10"},
    {"地盤材料名", "地盤材料の分類名", nullptr},
    {"地盤材料記号", "分類記号", nullptr},
    {"圧密試験方法", "試験方法", nullptr},
    {"一軸試験破壊ひずみ", "破壊ひずみ", "εf"},
    {"一軸試験鋭敏比", "鋭敏比", "St"},
    {"せん断試験条件", "試験条件", nullptr},
    {"せん断強さ_全応力", "全応力", "c"},
    {"せん断抵抗角_全応力", nullptr, "φ"},
    {"せん断強さ_有効応力", "有効応力", "c′"},
    {"せん断抵抗角_有効応力", nullptr, "φ′"},
    {"pH", "ｐＨ", nullptr},
};

// Liquid and plastic limits written -1: non-plastic.
constexpr const char* kLimitItems[] = {"液性限界", "塑性限界", "塑性指数"};

// A name without "@" and blanks, for comparing item names.
std::string ItemKey(std::string_view name) {
  // Keys drop '@' and half- and full-width blanks, so "D 50@" and "D50" compare equal.
  static const Cp932Text kWideBlank("　");
  std::string key;
  for (size_t pos = 0; pos < name.size();) {
    const size_t len = Cp932CharLength(name, pos);
    const std::string_view ch = name.substr(pos, len);
    pos += len;
    if (ch == "@" || ch == " " || ch == kWideBlank.text) continue;
    key += ch;
  }
  return key;
}

class ItemPlaces {
 public:
  // Maps each item row from kFirstTestItem to kItems by the key of its name and of its variable
  // name; where rows share a key, a lookup returns one of them.
  explicit ItemPlaces(SheetData& sheet) : sheet_(sheet) {
    for (int k = kFirstTestItem; k <= SheetData::kItems; ++k) {
      const std::string name =
          ItemKey(sheet.formats.Get(k, format_field::kName));
      if (!name.empty()) by_name_.emplace(name, k);
      const std::string variable =
          ItemKey(sheet.formats.Get(k, format_field::kVariableName));
      if (!variable.empty()) by_variable_.emplace(variable, k);
    }
  }

  // The sheet item of a file's item; 0 when there is none and no free row.
  int Find(const std::string& item, const std::string& value) {
    // Rule matches come first, then a row named exactly like the item's key, and only then a free
    // row, which FreeRow claims for good in the sheet's formats.
    const std::string key = ItemKey(item);
    for (const ItemRule& rule : kItemRules) {
      if (Utf8ToCp932(rule.item) != key) continue;
      if (rule.sheet_name != nullptr)
        if (int k = Lookup(by_name_, Utf8ToCp932(rule.sheet_name))) return k;
      if (rule.sheet_variable != nullptr)
        if (int k = Lookup(by_variable_, Utf8ToCp932(rule.sheet_variable)))
          return k;
    }
    if (int k = Lookup(by_name_, key)) return k;
    return FreeRow(item, value);
  }

 private:
  static int Lookup(const std::multimap<std::string, int>& map,
                    const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
  }

  // An item row with no name, variable name, unit or value takes the name.
  int FreeRow(const std::string& item, const std::string& value) {
    // A row is free only if its name, variable name and unit are empty, TestDataCount is zero and
    // no test row has a value in it. Claiming it sets its type to "2" for a number value and "0"
    // otherwise, and adds its name to by_name_ so later values of the item land in the same row.
    for (int k = kFirstTestItem; k <= SheetData::kItems; ++k) {
      const TextTable& f = sheet_.formats;
      if (!f.Get(k, format_field::kName).empty() ||
          !f.Get(k, format_field::kVariableName).empty() ||
          !f.Get(k, format_field::kUnit).empty() || sheet_.TestDataCount(k) > 0)
        continue;
      bool used = false;
      for (int row = 1; row <= sheet_.tests.rows() && !used; ++row)
        used = !sheet_.tests.Get(row, k).empty();
      if (used) continue;
      sheet_.formats.Set(k, format_field::kName, item);
      sheet_.formats.Set(k, format_field::kType,
                         IsDepthNumber(value) ? "2" : "0");
      by_name_.emplace(ItemKey(item), k);
      return k;
    }
    return 0;
  }

  SheetData& sheet_;
  std::multimap<std::string, int> by_name_;
  std::multimap<std::string, int> by_variable_;
};

// A code whose text is beside it says nothing more: it is not a value.
bool CodeOfWrittenText(const SoilTestSample& sample,
                       const SoilTestValue& value) {
  // A value item ending in the code suffix whose base item is also written for the same specimen
  // and group in the sample is skipped here, yet counted as placed.
  static const Cp932Text kCode("コード");
  if (!EndsWith(value.item, kCode.text)) return false;
  const std::string text_item =
      value.item.substr(0, value.item.size() - kCode.text.size());
  return std::any_of(
      sample.values.begin(), sample.values.end(), [&](const SoilTestValue& v) {
        return v.item == text_item && v.specimen == value.specimen &&
               v.group == value.group;
      });
}

// A code written without its text stands in for the text.
std::string ItemOfCode(const SoilTestValue& value) {
  static const Cp932Text kCode("コード");
  if (!EndsWith(value.item, kCode.text)) return value.item;
  return value.item.substr(0, value.item.size() - kCode.text.size());
}

// A sample with no number is named by its top; a group is prefixed with '/', and the specimen is
// shown only above 1, as in "S1 g/D50(2)=0.3".
std::string Described(const SoilTestSample& sample, const SoilTestValue& v) {
  std::string text = sample.number.empty() ? sample.top : sample.number;
  text += " ";
  if (!v.group.empty()) text += v.group + "/";
  text += v.item;
  if (v.specimen > 1) text += "(" + std::to_string(v.specimen) + ")";
  return text + "=" + v.value;
}

// Samples are stably sorted by top depth, so equal tops keep file order and tops that are not
// numbers, read as 0, come first. Each sample takes one row per specimen up to its highest
// specimen number, capped at kMaxSpecimens; one that does not fit is skipped whole and counted,
// while a later, smaller one may still fit.
void PutSamples(std::vector<SoilTestSample> samples, SheetData& sheet,
                DeliveryReport& report) {
  std::stable_sort(samples.begin(), samples.end(),
                   [](const SoilTestSample& a, const SoilTestSample& b) {
                     return DeliveryDepth(a.top) < DeliveryDepth(b.top);
                   });
  static std::vector<std::string> limit_items = [] {
    std::vector<std::string> items;
    for (const char* item : kLimitItems) items.push_back(Utf8ToCp932(item));
    return items;
  }();
  sheet.tests.Clear();
  // Built after the tests are cleared, so the scan of test rows for a free row sees only values
  // placed in this run.
  ItemPlaces places(sheet);
  bool multiple = false;
  int row = 0;
  for (const SoilTestSample& sample : samples) {
    int specimens = 1;
    for (const SoilTestValue& v : sample.values)
      specimens = std::max(specimens, std::min(v.specimen, kMaxSpecimens));
    if (row + specimens > sheet.tests.rows()) {
      ++report.samples_over_limit;
      continue;
    }
    const int first = row + 1;
    for (int s = 1; s <= specimens; ++s) {
      ++row;
      sheet.tests.Set(row, test_field::kSampleNumber, sample.number);
      sheet.tests.Set(row, test_field::kDepth, sample.top);
      sheet.tests.Set(row, test_field::kDepthBottom, sample.bottom);
      sheet.tests.Set(row, test_field::kDataNumber, std::to_string(s));
    }
    ++report.samples;
    multiple = multiple || specimens > 1;
    for (const SoilTestValue& v : sample.values) {
      if (v.value.empty()) continue;
      // Its text is placed (or reported) beside it.
      if (CodeOfWrittenText(sample, v)) {
        ++report.values_placed;
        continue;
      }
      const std::string item = ItemOfCode(v);
      // A specimen above kMaxSpecimens is never placed; otherwise the value goes to the sample's
      // first row plus its specimen number less one.
      const int k =
          v.specimen <= kMaxSpecimens ? places.Find(item, v.value) : 0;
      const int target = first + v.specimen - 1;
      // A cell already filled keeps its first value and the later one is reported.
      if (k == 0 || !sheet.tests.Get(target, k).empty()) {
        report.unplaced_values.push_back(Described(sample, v));
        continue;
      }
      std::string value = v.value;
      // -1 in one of the limit items means non-plastic and is written as "NP".
      if (value == "-1" && std::find(limit_items.begin(), limit_items.end(),
                                     item) != limit_items.end()) {
        value = "NP";
        ++report.non_plastic;
      }
      sheet.tests.Set(target, k, value);
      ++report.values_placed;
    }
  }
  // The multi-data flag is set when any placed sample had more than one specimen, and columns are
  // assigned again from the filled tests.
  sheet.SetHeader(header::kMultiData, multiple ? "1" : "0");
  StoreColumnSlots(
      AutoAssignColumns(sheet.tests, multiple, SheetData::kColumns),
      sheet.columns);
}

// Sample rows of the boring file, without values.
std::vector<SoilTestSample> BoringSamples(const BoringData& boring) {
  // Samples whose top is not a depth number are dropped.
  std::vector<SoilTestSample> samples;
  for (const BoringSample& s : boring.samples) {
    if (!IsDepthNumber(s.top)) continue;
    SoilTestSample sample;
    sample.number = s.number;
    sample.top = s.top;
    sample.bottom = s.bottom;
    samples.push_back(std::move(sample));
  }
  return samples;
}

// The first run of digits: "B0012.XML" gives 12 and "B3-2" gives 3; no digits, or more than nine,
// give -1.
int NumberIn(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (!digits.empty()) {
      break;
    }
  }
  return digits.empty() || digits.size() > 9 ? -1 : std::stoi(digits);
}

bool SameDepth(const std::string& a, const std::string& b) {
  // Two empty depths match; an empty and a filled one never do.
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  return std::fabs(DeliveryDepth(a) - DeliveryDepth(b)) < kSameDepth;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

ChosenSamples ChooseSoilTestSamples(const SoilTestData& tests,
                                    const BoringData& boring,
                                    std::string_view boring_file) {
  ChosenSamples chosen;
  // The file number comes from the first digits anywhere in `boring_file`.
  const int number = NumberIn(boring.heading.boring_number);
  const int file_number = NumberIn(boring_file);
  const std::string name = Trimmed(boring.heading.boring_name);
  const SoilTestSite* site = nullptr;
  for (const SoilTestSite& s : tests.sites) {
    // A summary folder matches the file's number; the boring's own number is used here only when
    // the file name has no digits.
    const int folder = NumberIn(s.folder);
    if (folder >= 0 &&
        (folder == file_number || (file_number < 0 && folder == number))) {
      site = &s;
      break;
    }
  }
  if (site == nullptr && !name.empty()) {
    for (const SoilTestSite& s : tests.sites) {
      if (Trimmed(s.site_name) != name) continue;
      // Two sites with the boring's name make the choice ambiguous: no samples are returned and
      // `ambiguous` names it.
      if (site != nullptr) {
        chosen.ambiguous = name;
        return chosen;
      }
      site = &s;
    }
  }
  if (site == nullptr && number >= 0) {
    // Without a break, the last site whose folder number equals the boring number is the one kept.
    for (const SoilTestSite& s : tests.sites)
      if (NumberIn(s.folder) == number) site = &s;
  }
  if (site != nullptr) {
    chosen.samples = site->samples;
    return chosen;
  }
  // Falling back to depths: each summary sample, from any site, is taken once if its top matches a
  // boring sample's top and, where that sample has a bottom, its bottom too.
  chosen.by_depth = true;
  for (const SoilTestSite& s : tests.sites)
    for (const SoilTestSample& sample : s.samples)
      for (const BoringSample& taken : boring.samples)
        if (SameDepth(sample.top, taken.top) &&
            (taken.bottom.empty() || SameDepth(sample.bottom, taken.bottom))) {
          chosen.samples.push_back(sample);
          break;
        }
  return chosen;
}

DeliveryReport FillSheetFromDelivery(const BoringData& boring,
                                     const SoilTestData* tests,
                                     const ChosenSamples& chosen,
                                     const JacicSoilNameList& names,
                                     SheetData& sheet) {
  DeliveryReport report;
  const std::vector<SoilTestSample>& samples = chosen.samples;
  PutHeading(boring, tests, sheet);
  PutLayers(boring, names, sheet, report);
  PutNValues(boring, sheet, report);
  // With a summary, its chosen samples are used even when none were found, and the boring's own
  // lab results are then ignored; otherwise lab results, else bare sample rows from the boring
  // file.
  if (tests != nullptr) {
    report.no_samples_for_boring = samples.empty();
    if (chosen.by_depth)
      report.samples_by_depth = static_cast<int>(samples.size());
    PutSamples(samples, sheet, report);
  } else if (!boring.lab_results.empty()) {
    PutSamples(boring.lab_results, sheet, report);
  } else {
    PutSamples(BoringSamples(boring), sheet, report);
  }
  return report;
}

std::vector<std::string> DeliveryReport::Lines() const {
  namespace ids = delivery_string;
  // The counts line always comes first; listed items are converted from CP932 to UTF-8, and counts
  // appear only when above zero.
  std::vector<std::string> lines;
  lines.push_back(DeliveryText(
      ids::kCounts, {std::to_string(layers), std::to_string(nvalues),
                     std::to_string(samples), std::to_string(values_placed)}));
  const auto list = [](const std::vector<std::string>& items) {
    std::vector<std::string> utf8;
    for (const std::string& item : items) utf8.push_back(Utf8(item));
    return Join(utf8, ", ");
  };
  if (!uncomposed_names.empty())
    lines.push_back(DeliveryText(
        ids::kUncomposedNames,
        {std::to_string(uncomposed_names.size()), list(uncomposed_names)}));
  if (!unplaced_values.empty())
    lines.push_back(DeliveryText(
        ids::kUnplacedValues,
        {std::to_string(unplaced_values.size()), list(unplaced_values)}));
  if (!spt_without_blows.empty())
    lines.push_back(DeliveryText(
        ids::kSptWithoutBlows,
        {std::to_string(spt_without_blows.size()), list(spt_without_blows)}));
  const std::pair<int, int> counts[] = {
      {ids::kUnplacedObservations, unplaced_observations},
      {ids::kTooManyLayers, layers_over_limit},
      {ids::kTooManyNValues, nvalues_over_limit},
      {ids::kTooManySamples, samples_over_limit},
      {ids::kSamplesByDepth, samples_by_depth},
      {ids::kNonPlastic, non_plastic}};
  for (const auto& [id, count] : counts)
    if (count > 0) lines.push_back(DeliveryText(id, {std::to_string(count)}));
  if (no_samples_for_boring)
    lines.push_back(DeliveryText(ids::kNoSamplesForBoring, {}));
  return lines;
}

std::string DeliveryReport::Line() const { return Join(Lines(), "; "); }

}  // namespace farn6
