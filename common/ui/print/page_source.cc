#include "common/ui/print/page_source.h"

#include <cstdio>

#include "common/text/common_string_ids.h"

namespace farn6 {

namespace {
// Paper sizes are whole millimetres; less than this is the same paper.
constexpr double kPaperToleranceMm = 0.5;
}  // namespace

std::optional<Message> PaperTooSmall(PaperMm paper, PaperMm needed) {
  if (needed.width <= 0 || needed.height <= 0) return std::nullopt;
  if (paper.width + kPaperToleranceMm >= needed.width &&
      paper.height + kPaperToleranceMm >= needed.height) {
    return std::nullopt;
  }
  const auto size = [](PaperMm p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f × %.0f mm", p.width, p.height);
    return std::string(text);
  };
  return Message::Numbered(common_string::kPaperTooSmall, size(paper),
                           size(needed));
}

}  // namespace farn6
