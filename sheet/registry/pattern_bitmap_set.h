// The pattern bitmaps of the default installation content, worked out from
// the masters beside them: Jbptn holds J<type>.bmp for every figure a JACIC
// bitmap number of WdtvxJG.mst breaks down into, Cbptn holds C<n>.bmp for
// every simple-style number of WdtvxCC.mst that is not an overlay, both in
// the colours of PtnvcJG.ndx; Jbptn01 and Cbptn01 hold the same in black.
// Dbptn holds the item-name pictures Dptn.mst names ("ρt【rho_t】" gives
// rho_t.bmp showing ρt).
#ifndef FARN6_SHEET_REGISTRY_PATTERN_BITMAP_SET_H_
#define FARN6_SHEET_REGISTRY_PATTERN_BITMAP_SET_H_

#include <filesystem>
#include <string>
#include <vector>

#include "common/draw/patterns/pattern_bitmap.h"

namespace farn6 {

// The figures of one JACIC code as the boring column draws them: an
// overlay (10000 to 10004) or whole figure (ten-thousands digit 1) alone;
// an alternation (digit 9) as member A (thousands and hundreds) on the left
// and member B (tens and units, moved up two places) on the right, half
// each; a compound as base, "質" figure (tens) and "り" figure (units),
// the variant set from the base on when there is a "質" figure. Figures
// below 1 are left out.
std::vector<PatternLayer> JacicCodeLayers(long code);

// True for the simple-style overlay numbers (800 to 819, 850 to 869).
bool IsSimpleOverlay(long number);

// The JACIC code a simple-style number is drawn as; empty for a number
// without a picture.
std::vector<long> SimpleNumberCodes(long number);

struct PatternBitmapFile {
  std::filesystem::path name;  // folder and file, e.g. "Jbptn01/J2100.bmp"
  std::vector<PatternLayer> layers;
  std::string picture;  // an item-name picture's text (CP932), else empty
};

// The image of one file.
RgbImage DrawBitmapFile(const PatternBitmapFile& file);

// Every file, in folder and number order; `missing` gets the simple-style
// numbers and item names that have no drawing and the masters that cannot
// be read.
std::vector<PatternBitmapFile> PatternBitmapFiles(
    const std::filesystem::path& install, std::vector<std::string>& missing);

// Draws every file into `out` (folders made as needed); false with the
// reason in `error` when a master is missing or a file cannot be written.
bool WritePatternBitmaps(const std::filesystem::path& install,
                         const std::filesystem::path& out, std::string& error);

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_PATTERN_BITMAP_SET_H_
