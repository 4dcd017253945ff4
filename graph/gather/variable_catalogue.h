// The sample variables every chart kind offers: 0 the sample's sequence
// number, 1 to 48 the test-data fields, 49 the N value and 50 to 53 depths
// and elevations derived from a sample. Items 1 to 46 take their names from
// the test formats of the default sheet dSiken.shw.
#ifndef FARN6_GRAPH_GATHER_VARIABLE_CATALOGUE_H_
#define FARN6_GRAPH_GATHER_VARIABLE_CATALOGUE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/message.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

namespace variable {
inline constexpr int kSequence = 0;
inline constexpr int kFirstTestField = 1, kLastTestField = 48;
inline constexpr int kLastNamedTest = 46;  // 47 and 48 are named "-"
inline constexpr int kNValue = 49;
inline constexpr int kNValueDepth = 50, kNValueElevation = 51;
inline constexpr int kMeanDepth = 52, kMeanElevation = 53;
// The numbers the pick lists offer: 1 to 53.
inline constexpr int kFirstPickable = 1, kLast = 53;
}  // namespace variable

// 51 and 53 need the file's elevation.
bool NeedsElevation(int number);
// 1 to 53, the numbers a chart may plot.
bool IsPickableVariable(int number);

// The default sheet whose test names name the variables.
inline constexpr std::string_view kVariableNamesSheet = "dSiken.shw";

class VariableCatalogue {
 public:
  VariableCatalogue();  // test names empty until formats are set

  // Names 1 to 46 from field 1 of rows 1 to 46; the pick list of the items
  // dialogs also shows their placements, variable names and units.
  void SetFormats(const TextTable& formats);
  const TextTable& formats() const { return formats_; }

  // CP932; empty for a number outside 0 to 53.
  std::string Name(int number) const;
  // The key cell of a file row: the number, two blanks and the name.
  std::string KeyText(int number) const;

 private:
  TextTable formats_{SheetData::kItems, SheetData::kFormatFields};
};

// A variable named on the command line (UTF-8): its number (0 to 53), its
// name as the lists show it ("自然含水比", "Ｎ値 回"), that name up to a
// blank or a bracket ("Ｎ値", "深度"), or its symbol ("wn"; "N" for the N
// value). Full-width letters and digits count as their ASCII twins; ASCII
// case counts only where two symbols differ by it alone ("wL", "WL" is
// taken while it names one). None when nothing answers to it.
std::optional<int> FindVariable(const VariableCatalogue& catalogue,
                                std::string_view typed);
// The `count` variables closest to an unknown name, best first, each as
// "7 自然含水比 (wn)" (UTF-8).
std::vector<std::string> ClosestVariables(const VariableCatalogue& catalogue,
                                          std::string_view typed, int count);

// The test formats of `sheet` (dSiken.shw of the installation) into the
// catalogue: 32790 when it cannot be read, 4012 when it is no data sheet; the
// catalogue then keeps what it had.
Messages LoadVariableCatalogue(const std::filesystem::path& sheet,
                               VariableCatalogue& catalogue);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_VARIABLE_CATALOGUE_H_
