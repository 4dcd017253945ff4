// The line styles of the summary sheet as the settings dialog edits them:
// rule widths and dashes, the row-separator colour, depth notation, the
// silt row, margins and the default company name. The fields are held as
// typed and reach the settings only through Store, which refuses the whole
// form when one field is wrong.
#ifndef FARN6_SHEET_REGISTRY_LINE_STYLE_EDITOR_H_
#define FARN6_SHEET_REGISTRY_LINE_STYLE_EDITOR_H_

#include <array>
#include <optional>
#include <string>

#include "common/color.h"
#include "common/install/sys_settings.h"
#include "common/text/message.h"

namespace farn6 {

// The numeric boxes, in the order they are checked.
enum class LineStyleNumber {
  kTitleRuleWidth,
  kTitleRuleDash,
  kTitleRuleGap,
  kFrameLineWidth,
  kColumnLineWidth,
  kRowLineWidth,
  kRowLineDash,
  kRowLineGap,
  kSiltRow,
  kTopMargin,
  kLeftMargin,
  kTitlePosition,
};
inline constexpr int kLineStyleNumbers = 12;

// The row the silt fraction is expected in; any other gets a warning.
inline constexpr int kStandardSiltRow = 13;

struct LineStyleForm {
  // The boxes' texts (ASCII digits as typed), by LineStyleNumber.
  std::array<std::string, kLineStyleNumbers> numbers;
  bool black_row_lines = false;
  std::string row_line_colour;  // "0x%06x" or any integer text
  bool depth_negative = false;
  bool depth_prefix_gl = false;
  bool depth_parentheses = false;
  std::string company_name;  // CP932

  std::string& number(LineStyleNumber n) {
    return numbers[static_cast<int>(n)];
  }
  const std::string& number(LineStyleNumber n) const {
    return numbers[static_cast<int>(n)];
  }
};

// Why a form was refused: the box to put the cursor in and the message.
struct LineStyleRefusal {
  enum class Field { kNumber, kColour, kCompanyName };
  Field field = Field::kNumber;
  LineStyleNumber number = LineStyleNumber::kTitleRuleWidth;
  Message message;
};

class LineStyleEditor {
 public:
  explicit LineStyleEditor(const SysSettings& settings);

  LineStyleForm& form() { return form_; }
  const LineStyleForm& form() const { return form_; }

  // Colour mode draws no gap: choosing it sets the gap to 0.
  void SetBlackRowLines(bool black);
  // "標準の設定": the standard widths, dashes and margins, colour mode.
  void ApplyStandard();
  // "白黒罫線": the standard, then a gap of 2 in black.
  void ApplyBlackAndWhite();

  // The colour code as the settings read it (grey when not a number).
  ColorRef Colour() const;
  void SetColour(ColorRef colour);

  // The first wrong field, or nothing when the form may be stored.
  std::optional<LineStyleRefusal> Check() const;
  // Writes the form into `settings` when Check passes; else leaves it as
  // it was and returns the refusal.
  std::optional<LineStyleRefusal> Store(SysSettings& settings) const;

 private:
  LineStyleForm form_;
};

// "0x%06x".
std::string ColourCode(ColorRef colour);

// Shown after the dialog closes when the silt row is not the standard one.
Messages SiltRowWarning(const SysSettings& settings);

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_LINE_STYLE_EDITOR_H_
