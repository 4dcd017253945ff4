#include "common/draw/fitted_text.h"

#include <algorithm>
#include <vector>

#include "common/text/cp932.h"

namespace farn6 {
namespace {

constexpr std::string_view kEllipsis = "\x81\x63";  // "…" in CP932

bool UseHeight(Canvas& canvas, FontSpec font, int height) {
  font.height = height;
  return canvas.SetFont(font);
}

bool Fits(Canvas& canvas, const FontSpec& font, int height,
          std::string_view text, int width) {
  return UseHeight(canvas, font, height) &&
         canvas.MeasureText(text).width <= width;
}

bool IsSpace(std::string_view ch) { return ch == " " || ch == "\x81\x40"; }

}  // namespace

FittedText FitText(Canvas& canvas, const FontSpec& font, std::string_view text,
                   int width) {
  FittedText fitted{std::string(text), font.height};
  if (!canvas.SetFont(font)) return fitted;
  if (text.empty() || canvas.MeasureText(text).width <= width) return fitted;

  const int min_height =
      std::max(1, (font.height * kFittedTextMinPercent + 99) / 100);
  // The largest height from min_height up that fits; widths grow with the
  // height, so a bisection finds it in a few measurements.
  int lo = min_height, hi = font.height - 1, best = 0;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (Fits(canvas, font, mid, text, width)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (best > 0) {
    fitted.height = best;
    UseHeight(canvas, font, best);
    return fitted;
  }

  // Cut at the smallest height: the longest run of whole characters that
  // fits with the ellipsis, without the spaces that would end it.
  fitted.height = min_height;
  std::vector<size_t> ends{0};  // ends[k]: byte end of the first k characters
  for (size_t pos = 0; pos < text.size();) {
    pos = std::min(text.size(), pos + Cp932CharLength(text, pos));
    ends.push_back(pos);
  }
  auto cut = [&](size_t count) {
    while (count > 0 &&
           IsSpace(text.substr(ends[count - 1], ends[count] - ends[count - 1])))
      --count;
    return std::string(text.substr(0, ends[count])) + std::string(kEllipsis);
  };
  fitted.text.clear();
  if (Fits(canvas, font, min_height, kEllipsis, width)) {
    // The whole text does not fit even at min_height, so at most all but
    // its last character do.
    size_t lo_count = 0, hi_count = ends.size() - 2;
    while (lo_count < hi_count) {
      const size_t mid = lo_count + (hi_count - lo_count + 1) / 2;
      if (Fits(canvas, font, min_height, cut(mid), width)) {
        lo_count = mid;
      } else {
        hi_count = mid - 1;
      }
    }
    fitted.text = cut(lo_count);
  }
  UseHeight(canvas, font, min_height);
  return fitted;
}

}  // namespace farn6
