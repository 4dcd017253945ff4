/*
 * Maps v linearly from a..b onto p..q; a NaN range width also gives 0.
 */
#include "graph/draw/linear_map.h"

#include <cmath>

namespace farn6 {

double LinearMap(double v, double a, double b, double p, double q) {
  if (!(std::fabs(b - a) >= kNarrowestRange)) return 0;
  return p + (v - a) / (b - a) * (q - p);
}

}  // namespace farn6
