// A value's position between two others: the charts' scales, the depth
// axis and the composition bar all place values with it.
#ifndef FARN6_GRAPH_DRAW_LINEAR_MAP_H_
#define FARN6_GRAPH_DRAW_LINEAR_MAP_H_

namespace farn6 {

// Below this width a range has no direction and every value maps to 0.
inline constexpr double kNarrowestRange = 1e-6;

// p + (v − a) / (b − a) × (q − p); 0 when |b − a| < 1e-6.
double LinearMap(double v, double a, double b, double p, double q);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_LINEAR_MAP_H_
