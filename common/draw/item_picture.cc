/*
 * Draws a short item label, given in CP932, as a raster picture of stroked glyphs without using
 * any font. Lay turns the text into characters and decides for each whether it is full size, a
 * subscript or a superscript. DrawItemPicture first sums the scaled advances to size the picture,
 * then strokes every known glyph onto a RasterCanvas. A character without a glyph still takes an
 * 8-unit advance but draws nothing, and ItemPictureCanDraw tells beforehand whether every
 * character has a glyph.
 */
#include "common/draw/item_picture.h"

#include <map>
#include <string>
#include <vector>

#include "common/draw/raster_canvas.h"
#include "common/text/cp932.h"

namespace farn6 {

namespace {

// Glyphs on a grid 8 units wide: cap top 0, x-height 6, baseline 16,
// descender 20. Each stroke is a polyline.
using Stroke = std::vector<DevPoint>;
// advance is the step to the next glyph in grid units, before the gap; each stroke is drawn as
// connected lines in grid units, y downward.
struct Glyph {
  int advance = 8;
  std::vector<Stroke> strokes;
};

// Keyed by the UTF-8 bytes of one character, as Characters and Lay produce them; built once on
// first use.
const std::map<std::string, Glyph>& Glyphs() {
  static const std::map<std::string, Glyph> glyphs = {
      {"S",
       {8,
        {{{8, 2},
          {6, 0},
          {2, 0},
          {0, 2},
          {0, 6},
          {2, 8},
          {6, 8},
          {8, 10},
          {8, 14},
          {6, 16},
          {2, 16},
          {0, 14}}}}},
      {"L", {8, {{{0, 0}, {0, 16}, {8, 16}}}}},
      {"P", {8, {{{0, 16}, {0, 0}, {6, 0}, {8, 2}, {8, 6}, {6, 8}, {0, 8}}}}},
      {"I", {6, {{{3, 0}, {3, 16}}, {{1, 0}, {5, 0}}, {{1, 16}, {5, 16}}}}},
      {"U", {8, {{{0, 0}, {0, 14}, {2, 16}, {6, 16}, {8, 14}, {8, 0}}}}},
      {"D", {8, {{{0, 0}, {0, 16}, {5, 16}, {8, 13}, {8, 3}, {5, 0}, {0, 0}}}}},
      {"C",
       {8,
        {{{8, 2},
          {6, 0},
          {2, 0},
          {0, 2},
          {0, 14},
          {2, 16},
          {6, 16},
          {8, 14}}}}},
      {"E", {8, {{{8, 0}, {0, 0}, {0, 16}, {8, 16}}, {{0, 8}, {6, 8}}}}},
      {"M", {8, {{{0, 16}, {0, 0}, {4, 8}, {8, 0}, {8, 16}}}}},
      {"N", {8, {{{0, 16}, {0, 0}, {8, 16}, {8, 0}}}}},
      {"t", {6, {{{2, 1}, {2, 14}, {4, 16}, {6, 16}}, {{0, 6}, {6, 6}}}}},
      {"d",
       {8,
        {{{8, 0}, {8, 16}},
         {{8, 8},
          {6, 6},
          {2, 6},
          {0, 8},
          {0, 14},
          {2, 16},
          {6, 16},
          {8, 14}}}}},
      {"s",
       {8,
        {{{8, 7},
          {6, 6},
          {2, 6},
          {0, 7},
          {0, 10},
          {2, 11},
          {6, 11},
          {8, 12},
          {8, 15},
          {6, 16},
          {2, 16},
          {0, 15}}}}},
      {"v", {8, {{{0, 6}, {4, 16}, {8, 6}}}}},
      {"w", {8, {{{0, 6}, {2, 16}, {4, 10}, {6, 16}, {8, 6}}}}},
      {"n",
       {8, {{{0, 6}, {0, 16}}, {{0, 8}, {2, 6}, {6, 6}, {8, 8}, {8, 16}}}}},
      {"r", {7, {{{0, 6}, {0, 16}}, {{0, 9}, {3, 6}, {7, 6}}}}},
      {"p",
       {8,
        {{{0, 6}, {0, 20}},
         {{0, 8},
          {2, 6},
          {6, 6},
          {8, 8},
          {8, 14},
          {6, 16},
          {2, 16},
          {0, 14}}}}},
      {"c",
       {8,
        {{{8, 7},
          {6, 6},
          {2, 6},
          {0, 8},
          {0, 14},
          {2, 16},
          {6, 16},
          {8, 15}}}}},
      {"u",
       {8, {{{0, 6}, {0, 14}, {2, 16}, {6, 16}, {8, 14}}, {{8, 6}, {8, 16}}}}},
      {"q",
       {8,
        {{{8, 6}, {8, 20}},
         {{8, 8},
          {6, 6},
          {2, 6},
          {0, 8},
          {0, 14},
          {2, 16},
          {6, 16},
          {8, 14}}}}},
      {"f", {7, {{{7, 0}, {5, 0}, {3, 2}, {3, 16}}, {{0, 6}, {6, 6}}}}},
      {"i", {4, {{{2, 6}, {2, 16}}, {{2, 2}, {2, 3}}}}},
      {"g",
       {8,
        {{{8, 6}, {8, 18}, {6, 20}, {2, 20}, {0, 18}},
         {{8, 8},
          {6, 6},
          {2, 6},
          {0, 8},
          {0, 13},
          {2, 15},
          {6, 15},
          {8, 13}}}}},
      {"m",
       {10,
        {{{0, 6}, {0, 16}},
         {{0, 8}, {1, 6}, {4, 6}, {5, 8}, {5, 16}},
         {{5, 8}, {6, 6}, {9, 6}, {10, 8}, {10, 16}}}}},
      {"k", {8, {{{0, 0}, {0, 16}}, {{7, 6}, {0, 12}}, {{2, 11}, {8, 16}}}}},
      {"0",
       {8,
        {{{2, 0},
          {6, 0},
          {8, 2},
          {8, 14},
          {6, 16},
          {2, 16},
          {0, 14},
          {0, 2},
          {2, 0}}}}},
      {"1", {8, {{{2, 2}, {4, 0}, {4, 16}}, {{2, 16}, {6, 16}}}}},
      {"2", {8, {{{0, 2}, {2, 0}, {6, 0}, {8, 2}, {8, 6}, {0, 16}, {8, 16}}}}},
      {"3",
       {8,
        {{{0, 2}, {2, 0}, {6, 0}, {8, 2}, {8, 6}, {6, 8}, {3, 8}},
         {{6, 8}, {8, 10}, {8, 14}, {6, 16}, {2, 16}, {0, 14}}}}},
      {"5",
       {8,
        {{{8, 0},
          {0, 0},
          {0, 7},
          {6, 7},
          {8, 9},
          {8, 14},
          {6, 16},
          {2, 16},
          {0, 14}}}}},
      {"ρ",
       {8,
        {{{0, 20},
          {0, 10},
          {2, 6},
          {6, 6},
          {8, 8},
          {8, 14},
          {6, 16},
          {2, 16},
          {0, 14}}}}},
      {"ε",
       {8,
        {{{8, 7},
          {6, 6},
          {2, 6},
          {0, 8},
          {2, 11},
          {0, 13},
          {2, 16},
          {6, 16},
          {8, 15}},
         {{1, 11}, {5, 11}}}}},
      {"φ",
       {8,
        {{{4, 2}, {4, 20}},
         {{4, 6},
          {2, 6},
          {0, 8},
          {0, 14},
          {2, 16},
          {6, 16},
          {8, 14},
          {8, 8},
          {6, 6},
          {4, 6}}}}},
      {"′", {3, {{{3, 0}, {1, 5}}}}},
      {"/", {8, {{{0, 18}, {8, -2}}}}},
  };
  return glyphs;
}

// Pixels per grid unit, the gap between glyphs and the margins, in units.
constexpr int kUnit = 4;
constexpr int kGap = 3;
constexpr int kMargin = 2;
// Rows of the picture in units: superscripts reach 4 above the cap top,
// subscript descenders 6 below the descender.
constexpr int kTop = -4 - kMargin;
// With kTop = −6 and kBottom = 24 the picture is 30 units, 120 pixels, tall, and grid row 0 lies
// 24 pixels down.
constexpr int kBottom = 22 + kMargin;
// Small characters are 60 % of full size; subscripts sit 4 units lower,
// superscripts 2 units higher than the cap top.
constexpr int kSmallNum = 3, kSmallDen = 5;
// 4 + 16 − 48 / 5 = 11 units; a small glyph's baseline, 16 × 4 × 3 / 5 = 38 pixels below its own
// top, thus lands 44 + 38 = 82 pixels below grid row 0, against 64 for a full one.
constexpr int kSubscriptDrop = 4 + 16 - 16 * kSmallNum / kSmallDen;
constexpr int kSuperscriptRise = -2;
// Pen widths in pixels, thinner for small characters.
constexpr int kPen = 5, kSmallPen = 3;

enum class Size { kFull, kSub, kSuper };

struct Placed {
  std::string ch;
  Size size;
};

// Goes through UTF-8 so that each character is one whole byte sequence; the lead byte gives its
// length: below 0x80 one byte, below 0xE0 two, below 0xF0 three, else four.
std::vector<std::string> Characters(std::string_view cp932) {
  const std::string utf8 = Cp932ToUtf8(cp932);
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

bool IsDigit(const std::string& c) {
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}
bool IsLetter(const std::string& c) {
  return c.size() == 1 &&
         ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}

std::vector<Placed> Lay(std::string_view cp932) {
  std::vector<std::string> chars;
  for (const std::string& c : Characters(cp932)) {
    // ㎡ has no glyph of its own and becomes m followed by a superscript 2.
    if (c == "㎡") {
      chars.push_back("m");
      chars.push_back("²");
    } else {
      chars.push_back(c);
    }
  }
  // A unit has a slash and a power (g/cm3, kN/㎡); cu/p is a variable.
  bool slash = false, power = false;
  // Both marks are looked for over the whole text: g/cm3 has a slash and the 3 after m, cu/p a
  // slash but no power, so only g/cm3 is laid out as a unit.
  for (size_t i = 0; i < chars.size(); ++i) {
    slash = slash || chars[i] == "/";
    power = power || chars[i] == "²" ||
            (i > 0 && IsDigit(chars[i]) && IsLetter(chars[i - 1]));
  }
  const bool unit = slash && power;
  std::vector<Placed> out;
  for (size_t i = 0; i < chars.size(); ++i) {
    const std::string& c = chars[i];
    if (c == "²") {
      out.push_back({"2", Size::kSuper});
    } else if (unit) {
      // A digit right after a letter is a power (cm3, m2).
      const bool power = IsDigit(c) && i > 0 && IsLetter(chars[i - 1]);
      out.push_back({c, power ? Size::kSuper : Size::kFull});
    } else {
      // The symbol, then its subscript; a prime and what follows a slash
      // stay full size (Uc′, cu/p).
      const bool after_slash = i > 0 && chars[i - 1] == "/";
      // Outside a unit the first character is the symbol and the rest are subscripts: qu gives a
      // full q and a small u, and e0 gives a subscript 0 even though the scan saw a power there.
      const bool full = i == 0 || c == "′" || c == "/" || after_slash;
      out.push_back({c, full ? Size::kFull : Size::kSub});
    }
  }
  return out;
}

// Small sizes scale by 3/5 after multiplying, rounding down: an advance plus gap of 11 units is 44
// pixels at full size and 132 / 5 = 26 small.
int Scaled(int v, Size s) {
  return s == Size::kFull ? v * kUnit : v * kUnit * kSmallNum / kSmallDen;
}

}  // namespace

// Every placed character needs a glyph, ㎡ included as m and 2; an empty text lays out nothing and
// is refused.
bool ItemPictureCanDraw(std::string_view cp932) {
  for (const Placed& p : Lay(cp932)) {
    if (!Glyphs().count(p.ch)) return false;
  }
  return !cp932.empty();
}

RgbImage DrawItemPicture(std::string_view cp932) {
  const std::vector<Placed> placed = Lay(cp932);
  // Margins on both sides, 2 × 2 × 4 = 16 pixels, plus each character's scaled advance and gap: qu
  // is 16 + 44 + 26 = 86 pixels wide.
  int width = 2 * kMargin * kUnit;
  for (const Placed& p : placed) {
    const auto it = Glyphs().find(p.ch);
    width +=
        Scaled((it == Glyphs().end() ? 8 : it->second.advance) + kGap, p.size);
  }
  // Sized by the sum above; the loop below adds the same steps, so x ends at width − 8.
  RasterCanvas canvas(width, (kBottom - kTop) * kUnit, 0);
  int x = kMargin * kUnit;
  for (const Placed& p : placed) {
    const auto it = Glyphs().find(p.ch);
    const int advance = it == Glyphs().end() ? 8 : it->second.advance;
    if (it != Glyphs().end()) {
      // Subscripts move 44 pixels down and superscripts 8 pixels up from the full-size position.
      const int dy = p.size == Size::kSub     ? kSubscriptDrop * kUnit
                     : p.size == Size::kSuper ? kSuperscriptRise * kUnit
                                              : 0;
      const Pen pen{PenStyle::kSolid, p.size == Size::kFull ? kPen : kSmallPen,
                    0};
      for (const Stroke& s : it->second.strokes) {
        for (size_t i = 1; i < s.size(); ++i) {
          auto at = [&](DevPoint q) {
            // Grid point (gx, gy) maps to x plus scaled gx across and 24 + dy plus scaled gy down,
            // so the cap top of a full glyph sits at row 24.
            return DevPoint{x + Scaled(q.x, p.size),
                            -kTop * kUnit + dy + Scaled(q.y, p.size)};
          };
          canvas.Line(at(s[i - 1]), at(s[i]), pen);
        }
      }
    }
    // The step is taken for unknown characters too, leaving a blank of their width.
    x += Scaled(advance + kGap, p.size);
  }
  return canvas.image();
}

}  // namespace farn6
