// Tool-bar and program icons, drawn in code: 16 x 15 glyphs in a plain,
// flat style, rendered crisp at any device pixel ratio.
#ifndef FARN6_COMMON_UI_TOOL_GLYPHS_H_
#define FARN6_COMMON_UI_TOOL_GLYPHS_H_

#include <QIcon>
#include <QPixmap>

namespace farn6 {

enum class ToolGlyph {
  kNone,
  kNew,
  kOpen,
  kSave,
  kPrint,
  kPreview,
  kPdf,
  kAbout,
  kHelp,
  kPreviousPage,
  kNextPage,
  kSoilChart,  // a boring column beside a plotted profile
  kScatter,    // points and a regression line
  kHistogram,  // bars of a frequency distribution
};

inline constexpr int kToolGlyphWidth = 16;
inline constexpr int kToolGlyphHeight = 15;

// One glyph at `scale` device pixels per logical pixel.
QPixmap ToolGlyphPixmap(ToolGlyph glyph, qreal scale = 1.0);
// The glyph at 1x and 2x; a null icon for kNone.
QIcon ToolGlyphIcon(ToolGlyph glyph);

// The program icon (a boring column beside a sheet), 32 x 32 and up.
QIcon ProgramIcon();

}  // namespace farn6

#endif  // FARN6_COMMON_UI_TOOL_GLYPHS_H_
