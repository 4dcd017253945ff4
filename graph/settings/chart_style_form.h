// The three chart-style dialogs of the graph program as their controls
// hold them: line widths, dashes, colours, decimals and the radio choices,
// each a text or a choice keyed by its control id. A form reaches the
// settings only through Store, which refuses the whole form when one field
// is wrong.
#ifndef FARN6_GRAPH_SETTINGS_CHART_STYLE_FORM_H_
#define FARN6_GRAPH_SETTINGS_CHART_STYLE_FORM_H_

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/color.h"
#include "common/text/message.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

// A whole-number box and the setting it edits; the range is the one the
// settings file is read with, so a stored value reads back the same.
struct StyleNumber {
  int id;
  int GraphSettings::*setting;
  int min;
  int max;
  const char* name;  // UTF-8, as the refusal names the box
};

// A colour box, the "色" button that opens the chooser on it and the
// setting it edits (kept as text).
struct StyleColour {
  int id;
  int button_id;
  std::string GraphSettings::*setting;
};

// Radio buttons choosing the index of their list.
struct StyleChoice {
  std::vector<int> ids;
  int GraphSettings::*setting;
};

// The controls of one style dialog.
struct ChartStyleControls {
  int resource_id;
  std::vector<StyleNumber> numbers;
  std::vector<StyleColour> colours;
  std::vector<StyleChoice> choices;
  std::vector<int> standard_buttons;
};

// A box's text as a whole decimal number (sign allowed, blanks around
// ignored), or nothing: how the settings dialogs read their number boxes.
std::optional<long long> WholeNumberOfBox(std::string_view text);
// The refusal of a box out of its range or not whole, naming the box
// (`name` UTF-8) and its range.
Message FieldRange(std::string_view name, int min, int max);

// Dialogs 136 (soil chart), 137 (scatter plot), 138 (histogram).
const ChartStyleControls& ChartStyleControlsOf(ChartKind kind);

// Why a form was refused: the box to put the cursor in and the message.
struct StyleRefusal {
  int id = 0;
  Message message;
};

class ChartStyleForm {
 public:
  ChartStyleForm(ChartKind kind, const GraphSettings& settings);

  ChartKind kind() const { return kind_; }
  const ChartStyleControls& controls() const { return *controls_; }

  // The text of a number or colour box.
  std::string& text(int id) { return texts_[id]; }
  const std::string& text(int id) const;
  // The index chosen in choice group `group` (in the controls' order).
  int choice(size_t group) const { return choices_.at(group); }
  void set_choice(size_t group, int index) { choices_.at(group) = index; }

  // A standard button: its values into the boxes; false for an id the
  // dialog does not have.
  bool ApplyStandard(int button_id);

  // The colour a colour box names, read with its prefix's base.
  ColorRef Colour(int id) const;
  // The chooser's answer, "0x%06x".
  void SetColour(int id, ColorRef colour);

  // The first wrong field, or nothing when the form may be stored.
  std::optional<StyleRefusal> Check() const;
  // Writes the form into `settings` when Check passes; else leaves it as
  // it was and returns the refusal.
  std::optional<StyleRefusal> Store(GraphSettings& settings) const;

 private:
  ChartKind kind_;
  const ChartStyleControls* controls_;
  std::map<int, std::string> texts_;
  std::vector<int> choices_;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_CHART_STYLE_FORM_H_
