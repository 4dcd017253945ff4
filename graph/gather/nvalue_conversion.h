// The N value of a standard penetration test text: a blow count alone
// ("12"), or blows over the penetration in cm ("50/10").
#ifndef FARN6_GRAPH_GATHER_NVALUE_CONVERSION_H_
#define FARN6_GRAPH_GATHER_NVALUE_CONVERSION_H_

#include <optional>
#include <string_view>

namespace farn6 {

// The drive a blow count is counted over when no penetration is written.
inline constexpr int kFullPenetrationCm = 30;
inline constexpr int kMaxBlows = 999;
// What a drive without penetration, or a value beyond it, counts as.
inline constexpr double kMaxNValue = 2999.99;

struct NValueReading {
  int blows = 0;  // before the first "/", at most 999
  int penetration_cm = kFullPenetrationCm;
  double n = 0;  // 30 / penetration x blows, at most 2999.99
};

NValueReading ConvertNValue(std::string_view text);

// The reading an N-value text records, or none: sheets write "-", "." or
// "+" for a test not made, and any text without a digit in its blow count
// is no reading either; nor is a negative blow count or penetration, since
// no drive is negative. "0/45" is a reading: the rod sank under its own
// weight. Wherever an N value is plotted, fitted or counted, a text that
// gives none is left out, never taken as N = 0.
std::optional<NValueReading> ReadNValue(std::string_view text);
// The N value of a reading, none when the text records none.
std::optional<double> NValueOf(std::string_view text);

// The depth the value is plotted at: the test depth plus half the
// penetration (0.15 m for a full drive).
double NValueDepth(double test_depth, const NValueReading& reading);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_NVALUE_CONVERSION_H_
