#include "graph/gather/gather_result.h"

#include <cstdio>

#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

std::string General(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

void ValueRange::Add(double value) {
  if (!any_ || value < min_) min_ = value;
  if (!any_ || value > max_) max_ = value;
  any_ = true;
}

std::string ValueRange::MinText(std::string_view none) const {
  return any_ ? General(min_) : std::string(none);
}

std::string ValueRange::MaxText(std::string_view none) const {
  return any_ ? General(max_) : std::string(none);
}

int GatherResult::samples() const {
  int n = 0;
  for (const GatheredFile& file : files) n += file.samples;
  return n;
}

}  // namespace farn6
