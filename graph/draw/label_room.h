// Room for labels along one line: the tick labels of a scale along x, the
// depth labels and sample numbers of a column down y. A label keeps its
// value inside its box (it stands at its value), every two boxes keep a gap,
// and a label that finds no such place is left out, so no two ever touch.
#ifndef FARN6_GRAPH_DRAW_LABEL_ROOM_H_
#define FARN6_GRAPH_DRAW_LABEL_ROOM_H_

#include <optional>
#include <vector>

namespace farn6 {

// A stretch of the line, mm, lo ≤ hi.
struct LabelSpan {
  double lo = 0;
  double hi = 0;
};

class LabelRoom {
 public:
  // Labels may use lo..hi; `gap` mm stays free between two labels.
  LabelRoom(double lo, double hi, double gap);

  // Marks a stretch as used (a mark, a label placed by another rule).
  void Take(LabelSpan span) { taken_.push_back(span); }
  // A rule across the line at `at`: a label may stand on it, not cross it.
  void TakeRule(double at) { rules_.push_back(at); }

  // Whether a label may use `span`: inside the room and its own `bounds`,
  // clear of every label by the gap and crossing no rule.
  bool Free(LabelSpan span) const;
  bool Free(LabelSpan span, LabelSpan bounds) const;

  // The first of the box starts `starts` free for a label `length` long,
  // then taken.
  std::optional<LabelSpan> PlaceFirst(const std::vector<double>& starts,
                                      double length);

  // A label `length` long at `at`: centred there when that is free,
  // otherwise slid the least along the line, never so far that its box ends
  // more than `reach` short of `at`, nor out of `bounds`. Taken when placed.
  std::optional<LabelSpan> PlaceNear(double at, double length, LabelSpan bounds,
                                     double reach = 0);

 private:
  double lo_, hi_, gap_;
  std::vector<LabelSpan> taken_;
  std::vector<double> rules_;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_LABEL_ROOM_H_
