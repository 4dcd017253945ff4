/*
 * Holds the line-style dialog's boxes as text in a LineStyleForm, loaded from SysSettings by the
 * constructor and written back only by Store after Check accepts every field. The kFields table
 * drives each numeric box through the same steps (load, standard value, parse, range check and
 * store) through a pointer to its SysSettings member. ApplyStandard and ApplyBlackAndWhite
 * overwrite boxes with fixed values and both end in SetBlackRowLines, which zeroes the gap in
 * colour mode. Check tests the numbers in kFields order, then the colour, then the company name,
 * and that order decides which refusal is reported.
 */
#include "sheet/registry/line_style_editor.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "common/install/settings_files.h"
#include "common/text/common_string_ids.h"
#include "sheet/registry/register_string_ids.h"

namespace farn6 {

namespace {

using N = LineStyleNumber;

// Colour codes hold 24 bits: ColourCode masks to this value and Check refuses anything larger.
constexpr ColorRef kMaxColour = 0xFFFFFF;

// What a box holds and the range it is held to: the ranges the settings
// file is read with, so a stored value reads back the same.
struct NumberField {
  N number;
  int SysSettings::*setting;
  int min;
  int max;
  int standard;  // "標準の設定"; -1 keeps the box
};

// Entries are found by their LineStyleNumber, not by position; the array order is the order Check
// reports refusals in. The silt row's -1 standard means ApplyStandard leaves that box unchanged.
constexpr NumberField kFields[kLineStyleNumbers] = {
    {N::kTitleRuleWidth, &SysSettings::title_rule_width, 0, kMaxLineWidth, 3},
    {N::kTitleRuleDash, &SysSettings::title_rule_dash, 0, kMaxDashLength, 3},
    {N::kTitleRuleGap, &SysSettings::title_rule_gap, 0, kMaxDashLength, 5},
    {N::kFrameLineWidth, &SysSettings::frame_line_width, 0, kMaxLineWidth, 2},
    {N::kColumnLineWidth, &SysSettings::column_line_width, 0, kMaxLineWidth, 1},
    {N::kRowLineWidth, &SysSettings::row_line_width, 0, kMaxLineWidth, 1},
    {N::kRowLineDash, &SysSettings::row_line_dash, 0, kMaxDashLength, 4},
    {N::kRowLineGap, &SysSettings::row_line_gap, 0, kMaxDashLength, 0},
    {N::kSiltRow, &SysSettings::silt_row, 0, kMaxSiltRow, -1},
    {N::kTopMargin, &SysSettings::top_margin, -kMaxOffsetMm, kMaxOffsetMm, 2},
    {N::kLeftMargin, &SysSettings::left_margin, -kMaxOffsetMm, kMaxOffsetMm,
     10},
    {N::kTitlePosition, &SysSettings::title_position, -kMaxOffsetMm,
     kMaxOffsetMm, 4},
};

constexpr char kStandardColour[] = "0x808080";
// The gap ApplyBlackAndWhite writes into the row-line gap box.
constexpr int kBlackAndWhiteGap = 2;

// Strips only spaces and tabs from both ends.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// A whole decimal integer, sign allowed, blanks around ignored.
std::optional<long long> ParseInteger(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars takes no '+', so a leading plus is removed first, and a sign after it is
  // refused. "+12" gives 12, " -3 " gives -3, while "+-3" and "12a" give nothing. Out-of-range
  // text makes from_chars report an error, which also gives nothing.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The colour code read with automatic base ("0x808080", "8421504", "040"),
// or nothing when it is not a whole integer text.
std::optional<long long> ParseColourCode(std::string_view text) {
  const std::string whole(Trimmed(text));
  if (whole.empty()) return std::nullopt;
  // strtoll sets errno only on failure, so it must be cleared first for the overflow test to mean
  // anything.
  errno = 0;
  char* end = nullptr;
  // Base 0 follows the prefix: "0x808080" is read as hex, "040" as octal 32, and "8421504" as
  // decimal. Any trailing text is refused.
  const long long value = std::strtoll(whole.c_str(), &end, 0);
  if (errno != 0 || end != whole.c_str() + whole.size()) return std::nullopt;
  return value;
}

// The integer-range message, filled with the box's minimum and maximum.
Message RangeMessage(int min, int max) {
  return Message::Numbered(common_string::kIntegerRange, std::to_string(min),
                           std::to_string(max));
}

LineStyleRefusal NumberRefusal(N number, Message message) {
  return {LineStyleRefusal::Field::kNumber, number, std::move(message)};
}

}  // namespace

std::string ColourCode(ColorRef colour) {
  char text[16];
  // The mask drops bits above 24, so 0x1808080 is written as "0x808080".
  std::snprintf(text, sizeof text, "0x%06x",
                static_cast<unsigned>(colour & kMaxColour));
  return text;
}

LineStyleEditor::LineStyleEditor(const SysSettings& settings) {
  // Each setting integer becomes its decimal text, and nonzero flag integers become true.
  for (const NumberField& field : kFields)
    form_.number(field.number) = std::to_string(settings.*field.setting);
  form_.black_row_lines = settings.black_row_lines != 0;
  form_.row_line_colour = settings.row_line_colour;
  form_.depth_negative = settings.depth_negative != 0;
  form_.depth_prefix_gl = settings.depth_prefix_gl != 0;
  form_.depth_parentheses = settings.depth_parentheses != 0;
  form_.company_name = settings.company_name;
}

void LineStyleEditor::SetBlackRowLines(bool black) {
  form_.black_row_lines = black;
  // Leaving black mode forces the gap to "0": a gap of 4 becomes 0. Entering black mode keeps
  // whatever gap is typed.
  if (!black) form_.number(N::kRowLineGap) = "0";
}

void LineStyleEditor::ApplyStandard() {
  for (const NumberField& field : kFields) {
    if (field.standard >= 0)
      form_.number(field.number) = std::to_string(field.standard);
  }
  form_.row_line_colour = kStandardColour;
  form_.company_name = DefaultSysSettings().company_name;
  // Ends in colour mode, which also zeroes the row-line gap set just above.
  SetBlackRowLines(false);
}

void LineStyleEditor::ApplyBlackAndWhite() {
  ApplyStandard();
  // The gap is written after ApplyStandard has zeroed it, and SetBlackRowLines(true) leaves it in
  // place.
  form_.number(N::kRowLineGap) = std::to_string(kBlackAndWhiteGap);
  SetBlackRowLines(true);
}

ColorRef LineStyleEditor::Colour() const {
  // A temporary settings object applies the same text-to-colour conversion used when settings are
  // read.
  SysSettings settings;
  settings.row_line_colour = form_.row_line_colour;
  return settings.RowLineColor();
}

void LineStyleEditor::SetColour(ColorRef colour) {
  form_.row_line_colour = ColourCode(colour);
}

std::optional<LineStyleRefusal> LineStyleEditor::Check() const {
  for (const NumberField& field : kFields) {
    const std::optional<long long> value =
        ParseInteger(form_.number(field.number));
    if (!value) {
      // Returns the first box that fails, in kFields order; later boxes are not checked.
      return NumberRefusal(field.number,
                           Message::Numbered(common_string::kEnterInteger));
    }
    if (*value < field.min || *value > field.max)
      return NumberRefusal(field.number, RangeMessage(field.min, field.max));
  }
  // Black lines leave the colour box unused (and disabled).
  if (!form_.black_row_lines) {
    const std::optional<long long> colour =
        ParseColourCode(form_.row_line_colour);
    if (!colour || *colour < 0 || *colour > kMaxColour) {
      // A colour refusal carries the first number only to fill the field; it does not point at a
      // numeric box.
      return LineStyleRefusal{LineStyleRefusal::Field::kColour,
                              N::kTitleRuleWidth,
                              Message::Numbered(register_string::kColourRange)};
    }
  }
  // One line of the settings file each.
  if (form_.company_name.find_first_of("\r\n") != std::string::npos) {
    return LineStyleRefusal{LineStyleRefusal::Field::kCompanyName,
                            N::kTitleRuleWidth,
                            Message::Numbered(common_string::kNoLineBreaks)};
  }
  return std::nullopt;
}

std::optional<LineStyleRefusal> LineStyleEditor::Store(
    SysSettings& settings) const {
  if (auto refusal = Check()) return refusal;
  for (const NumberField& field : kFields) {
    // Check has already parsed every box and held it within min..max, so each value is present and
    // fits an int.
    settings.*field.setting =
        static_cast<int>(*ParseInteger(form_.number(field.number)));
  }
  settings.black_row_lines = form_.black_row_lines ? 1 : 0;
  const std::optional<long long> colour =
      ParseColourCode(form_.row_line_colour);
  // A colour text that does not parse, accepted only in black mode, keeps the stored colour as it
  // was. A valid one is stored trimmed but as typed, so "8421504" is not rewritten as hex.
  if (colour && *colour >= 0 && *colour <= kMaxColour)
    settings.row_line_colour = std::string(Trimmed(form_.row_line_colour));
  settings.depth_negative = form_.depth_negative ? 1 : 0;
  settings.depth_prefix_gl = form_.depth_prefix_gl ? 1 : 0;
  settings.depth_parentheses = form_.depth_parentheses ? 1 : 0;
  settings.company_name = form_.company_name;
  return std::nullopt;
}

Messages SiltRowWarning(const SysSettings& settings) {
  // Any silt row other than 13 yields exactly one warning message.
  if (settings.silt_row == kStandardSiltRow) return {};
  return {Message::Numbered(register_string::kSiltRowMoved)};
}

}  // namespace farn6
