// The N value of a standard penetration test from the blows counted in its
// three 10 cm stages, as the N-value list shows and stores it.
#ifndef FARN6_SHEET_MODEL_NVALUE_COUNT_H_
#define FARN6_SHEET_MODEL_NVALUE_COUNT_H_

#include <string>
#include <string_view>

namespace farn6 {

// Blows are kept within these bounds whatever the stages add up to.
inline constexpr long kMinBlows = -9, kMaxBlows = 999;
// A full drive: the N value is the blows alone.
inline constexpr long kFullDrive = 30;
inline constexpr long kStageDrive = 10;

// Each non-empty stage adds its blows and 10 cm, or for "blows/cm" (a drive
// stopped short) its blows and its centimetres (10 when none follow "/").
// "%2d" of the blows after a full 30 cm, else "%2d/%d" of blows and
// centimetres; empty when every stage is empty.
std::string NValueFromStages(std::string_view stage1, std::string_view stage2,
                             std::string_view stage3);

}  // namespace farn6

#endif  // FARN6_SHEET_MODEL_NVALUE_COUNT_H_
