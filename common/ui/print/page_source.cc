#include "common/ui/print/page_source.h"

#include <cstdio>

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
  char text[256];
  std::snprintf(text, sizeof text,
                "選んだ用紙 (%.0f × %.0f mm) は様式 (%.0f × %.0f mm) より"
                "小さいため、はみ出す部分は印刷されません。",
                paper.width, paper.height, needed.width, needed.height);
  return Message::Literal(text);
}

}  // namespace farn6
