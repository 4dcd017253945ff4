#include "graph/draw/label_room.h"

#include <algorithm>
#include <cmath>

namespace farn6 {

namespace {

// Rounding of mm positions: a box that ends on a rule stands on it.
constexpr double kTolerance = 1e-6;

}  // namespace

LabelRoom::LabelRoom(double lo, double hi, double gap)
    : lo_(std::min(lo, hi)), hi_(std::max(lo, hi)), gap_(std::max(0.0, gap)) {}

bool LabelRoom::Free(LabelSpan span) const { return Free(span, {lo_, hi_}); }

bool LabelRoom::Free(LabelSpan span, LabelSpan bounds) const {
  const double lo = std::max(lo_, bounds.lo);
  const double hi = std::min(hi_, bounds.hi);
  if (span.lo < lo - kTolerance || span.hi > hi + kTolerance) return false;
  for (const LabelSpan& t : taken_) {
    if (span.lo < t.hi + gap_ - kTolerance &&
        span.hi > t.lo - gap_ + kTolerance) {
      return false;
    }
  }
  for (double rule : rules_) {
    if (span.lo < rule - kTolerance && span.hi > rule + kTolerance) {
      return false;
    }
  }
  return true;
}

std::optional<LabelSpan> LabelRoom::PlaceFirst(
    const std::vector<double>& starts, double length) {
  for (double start : starts) {
    const LabelSpan span{start, start + length};
    if (Free(span)) {
      Take(span);
      return span;
    }
  }
  return std::nullopt;
}

std::optional<LabelSpan> LabelRoom::PlaceNear(double at, double length,
                                              LabelSpan bounds, double reach) {
  // Box starts that keep `at` within reach and the box within the bounds.
  const double first = std::max({at - length - reach, bounds.lo, lo_});
  const double last = std::min({at + reach, bounds.hi - length, hi_ - length});
  if (first > last + kTolerance) return std::nullopt;
  const double centred = std::clamp(at - length / 2, first, last);
  // The places a label can slide to are the centre and the ends of what is
  // taken, one gap away: the nearest free one wins.
  std::vector<double> starts = {centred, first, last};
  for (const LabelSpan& t : taken_) {
    starts.push_back(t.hi + gap_);
    starts.push_back(t.lo - gap_ - length);
  }
  for (double rule : rules_) {
    starts.push_back(rule);
    starts.push_back(rule - length);
  }
  std::optional<LabelSpan> best;
  for (double start : starts) {
    if (start < first - kTolerance || start > last + kTolerance) continue;
    const LabelSpan span{start, start + length};
    if (!Free(span, bounds)) continue;
    if (!best || std::fabs(start - centred) < std::fabs(best->lo - centred)) {
      best = span;
    }
  }
  if (best) Take(*best);
  return best;
}

}  // namespace farn6
