/*
 * Tests the pattern legend's page layout. The test builds sections of entries from
 * DrawnPatternTypes, counts the pages with LegendPageCount, and draws each page on a
 * RecordingCanvas. It then checks that every line and text stays on an A4 page, that no two texts
 * overlap, that no heading ends a page, and that each heading and pattern number is drawn exactly
 * once. Further tests cover an empty table and the pen width at several resolutions.
 */
#include "common/draw/patterns/pattern_legend.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/draw/mm_mapping.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/draw/recording_canvas.h"
#include "common/text/cp932.h"

namespace farn6 {
namespace {

// At this resolution A4 is 2100 × 2970 device units, which gives the bounds checked below.
constexpr double kDpi = 254;  // ten device units a millimetre

// Sections of 1, 5, 9 … patterns with long labels: rows that fill up,
// rows left half empty and headings that fall near a page's end.
std::vector<LegendEntry> Sections() {
  std::vector<LegendEntry> entries;
  const std::vector<long>& types = DrawnPatternTypes();
  size_t next = 0;
  for (int s = 0; next < types.size(); ++s) {
    LegendEntry heading;
    heading.heading = true;
    heading.title = "S" + std::to_string(s);
    entries.push_back(heading);
    // Section s holds 1 + 4s patterns: 1, 5, 9 and so on. The last section is cut short when the
    // types run out.
    for (int k = 0; k < 1 + 4 * s && next < types.size(); ++k) {
      LegendEntry e;
      e.number = types[next++];
      e.color = 0x0000c0;
      e.label = Utf8ToCp932("火山礫凝灰岩");
      e.example = Utf8ToCp932("玉石混り砂礫");
      entries.push_back(e);
    }
  }
  return entries;
}

TEST(PatternLegendTest, EveryEntryOnceInsideThePaperWithoutOverlap) {
  const std::vector<LegendEntry> entries = Sections();
  const int pages = LegendPageCount(entries);
  ASSERT_GE(pages, 2);
  std::map<std::string, int> seen;  // text -> times drawn
  for (int page = 1; page <= pages; ++page) {
    RecordingCanvas canvas(kDpi);
    DrawLegendPage(canvas, entries, page, "face");
    const int right = 2100, bottom = 2970;
    for (const auto& l : canvas.lines) {
      for (DevPoint p : {l.from, l.to}) {
        EXPECT_TRUE(p.x >= 0 && p.x <= right && p.y >= 0 && p.y <= bottom)
            << "page " << page << " " << p.x << "," << p.y;
      }
    }
    // Texts as boxes of their measured size: none meets another.
    struct Box {
      int l, t, r, b;
      std::string text;
    };
    std::vector<Box> boxes;
    int last_heading = -1, last_number = -1;
    for (const auto& t : canvas.texts) {
      // A text's width is estimated as half its font height per byte, and its left edge is moved
      // according to its alignment.
      const int w = static_cast<int>(t.text.size()) * t.font.height / 2;
      const int l = t.h == HAlign::kCenter  ? t.at.x - w / 2
                    : t.h == HAlign::kRight ? t.at.x - w
                                            : t.at.x;
      boxes.push_back({l, t.at.y, l + w, t.at.y + t.font.height, t.text});
      EXPECT_GE(l, 0);
      EXPECT_LE(l + w, right);
      ++seen[t.text];
      // Headings are the texts that begin with 'S', and pattern numbers are the texts that begin
      // with a digit drawn at height 34. The last heading must lie above the last number on the
      // page.
      if (t.text[0] == 'S') last_heading = std::max(last_heading, t.at.y);
      if (t.text[0] >= '1' && t.text[0] <= '9' && t.font.height == 34) {
        last_number = std::max(last_number, t.at.y);
      }
    }
    // A heading is never left alone at the foot of a page.
    EXPECT_LT(last_heading, last_number) << "page " << page;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        // Boxes whose edges only touch count as apart.
        const bool apart = a.r <= b.l || b.r <= a.l || a.b <= b.t || b.b <= a.t;
        EXPECT_TRUE(apart) << "page " << page << ": '" << a.text << "' and '"
                           << b.text << "'";
      }
    }
  }
  // Texts are counted by their content, so each title and number must appear once across all pages
  // together.
  for (const LegendEntry& e : entries) {
    const std::string key = e.heading ? e.title : std::to_string(e.number);
    EXPECT_EQ(seen[key], 1) << key;
  }
}

TEST(PatternLegendTest, EmptyTableStillHasItsPage) {
  EXPECT_EQ(LegendPageCount({}), 1);
  RecordingCanvas canvas(kDpi);
  DrawLegendPage(canvas, {}, 1, "face");
  EXPECT_FALSE(canvas.texts.empty());  // the title
  EXPECT_TRUE(canvas.shapes.empty());
}

TEST(PatternLegendTest, PenIsAHairlineOfOnePixelAtLeast) {
  // A pen width in pixels at 72, 600 and 1200 dpi; it never drops below 1.
  EXPECT_EQ(PatternPenWidth(72), 1);
  EXPECT_EQ(PatternPenWidth(600), 1);
  EXPECT_EQ(PatternPenWidth(1200), 2);
}

}  // namespace
}  // namespace farn6
