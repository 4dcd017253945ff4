// The depth printed at a layer bottom or a sample: the depth itself, or the
// elevation of that point when the chart shows elevations.
#ifndef FARN6_GRAPH_DRAW_DEPTH_LABEL_H_
#define FARN6_GRAPH_DRAW_DEPTH_LABEL_H_

#include <string>

namespace farn6 {

// A ground elevation of this or less means the boring has none.
inline constexpr double kNoGroundElevation = -999.9;

struct DepthLabelOptions {
  bool elevation = false;  // print ground elevation − depth
  double ground_elevation = kNoGroundElevation;
  double angle = 0;  // degrees from the vertical; the soil chart passes 0
  // printf "%<width>.<decimals>f"
  int width = 5;
  int decimals = 2;
};

// The label of `depth` (m). With elevations on and no ground elevation the
// label is empty; an elevation within 0.005 of 0 prints as 0.
std::string DepthLabel(double depth, const DepthLabelOptions& options);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_DEPTH_LABEL_H_
