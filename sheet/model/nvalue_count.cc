/*
 * Turns the three 10 cm stage counts of a standard penetration test into the N-value text. Each
 * stage's blows and its centimetres are summed, and the blows are clamped to the allowed range.
 * The result is the blows alone after a full 30 cm, or blows/centimetres otherwise. For example,
 * "5", "7" and "3/4" give 15 blows over 10 + 10 + 4 = 24 cm, which is "15/24".
 */
#include "sheet/model/nvalue_count.h"

#include <algorithm>
#include <cstdio>

#include "common/text/records.h"

namespace farn6 {

namespace {

// Keeps sums of three stages far from overflow; anything this large is
// clamped anyway.
constexpr long long kAddendLimit = 1000000000;

long long Bounded(long value) {
  // Each addend is at most 10^9, so three of them add up to at most 3 * 10^9 and fit easily in
  // long long.
  return std::clamp<long long>(value, -kAddendLimit, kAddendLimit);
}

}  // namespace

std::string NValueFromStages(std::string_view stage1, std::string_view stage2,
                             std::string_view stage3) {
  const std::string_view stages[] = {stage1, stage2, stage3};
  if (std::all_of(std::begin(stages), std::end(stages),
                  [](std::string_view s) { return s.empty(); })) {
    return {};
  }
  long long blows = 0;
  long long drive = 0;
  for (std::string_view stage : stages) {
    if (stage.empty()) continue;
    const size_t slash = stage.find('/');
    if (slash == std::string_view::npos) {
      blows += Bounded(ParseLong(stage));
      drive += kStageDrive;
      continue;
    }
    blows += Bounded(ParseLong(stage.substr(0, slash)));
    const std::string_view reached = stage.substr(slash + 1);
    // Blanks after the slash count as nothing typed.
    drive +=
        IsNumericText(reached) < 0 ? kStageDrive : Bounded(ParseLong(reached));
  }
  // The clamp is applied to the sum, so 600 + 500 + 0 blows give 999.
  blows = std::clamp<long long>(blows, kMinBlows, kMaxBlows);
  char text[48];
  if (drive == kFullDrive) {
    // "%2lld" pads to two characters: 8 blows over 30 cm give " 8".
    std::snprintf(text, sizeof text, "%2lld", blows);
  } else {
    std::snprintf(text, sizeof text, "%2lld/%lld", blows, drive);
  }
  return text;
}

}  // namespace farn6
