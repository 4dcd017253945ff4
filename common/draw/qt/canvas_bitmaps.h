// The .bmp files a canvas draws, read once and kept in the form each kind of
// device draws them. A request asked again returns the same image, so a PDF
// stores each bitmap once however often a pattern is tiled, and no file is
// read again for every copy.
#ifndef FARN6_COMMON_DRAW_QT_CANVAS_BITMAPS_H_
#define FARN6_COMMON_DRAW_QT_CANVAS_BITMAPS_H_

#include <QImage>
#include <QSize>
#include <string>

namespace farn6 {

enum class BitmapForm {
  kAsRead,        // the file's pixels
  kDarkestFirst,  // reduced to the target keeping the darkest pixels
  kDarkOnly,      // the same with white transparent: an AND without
                  // raster operations (PDF, SVG)
};

// The image of `path` in `form` for a target of `size` device pixels;
// null when the file cannot be read. Reduction only ever makes a bitmap
// smaller: a target larger than the file keeps the file's pixels.
QImage CanvasBitmap(const std::string& path, QSize size, BitmapForm form);

// A pattern bitmap made smaller keeps in each pixel the darkest of the
// source pixels it covers, as a printer's black-on-white stretch does: a
// stroke one pixel thin never falls between two sampled rows.
QImage ShrunkDarkestFirst(const QImage& image, QSize target);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_QT_CANVAS_BITMAPS_H_
