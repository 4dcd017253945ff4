#include "graph/gather/nvalue_conversion.h"

#include <algorithm>

#include "common/text/records.h"

namespace farn6 {

NValueReading ConvertNValue(std::string_view text) {
  NValueReading r;
  const size_t slash = text.find('/');  // below 0x40: never a trail byte
  // A negative count is a typing error, not a drive.
  r.blows = static_cast<int>(
      std::clamp<long>(ParseLong(text.substr(0, slash)), 0, kMaxBlows));
  if (slash != std::string_view::npos) {
    const std::string_view after = text.substr(slash + 1);
    if (IsNumeric(after)) {
      // Only the sign matters beyond a metre: the value is then tiny.
      r.penetration_cm =
          static_cast<int>(std::clamp<long>(ParseLong(after), -1, 100000));
    }
  }
  if (r.penetration_cm <= 0) {
    r.n = kMaxNValue;
    return r;
  }
  const double n = 30.0 / r.penetration_cm * r.blows;
  r.n = n > kMaxNValue ? kMaxNValue : n;
  return r;
}

namespace {

// A count or a penetration: its text after leading blanks, the full-width
// one too.
std::string_view Unblanked(std::string_view part) {
  for (;;) {
    if (part.starts_with(' ') || part.starts_with('\t')) {
      part.remove_prefix(1);
    } else if (part.starts_with("\x81\x40")) {
      part.remove_prefix(2);
    } else {
      return part;
    }
  }
}

bool HasDigit(std::string_view part) {
  return part.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

std::optional<NValueReading> ReadNValue(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  const size_t slash = text.find('/');
  const std::string_view blows = Unblanked(text.substr(0, slash));
  if (!HasDigit(blows) || blows.starts_with('-')) return std::nullopt;
  if (slash != std::string_view::npos) {
    const std::string_view after = Unblanked(text.substr(slash + 1));
    if (after.starts_with('-') && HasDigit(after)) return std::nullopt;
  }
  return ConvertNValue(text);
}

std::optional<double> NValueOf(std::string_view text) {
  const std::optional<NValueReading> reading = ReadNValue(text);
  if (!reading) return std::nullopt;
  return reading->n;
}

double NValueDepth(double test_depth, const NValueReading& reading) {
  return test_depth + reading.penetration_cm * 0.005;
}

}  // namespace farn6
