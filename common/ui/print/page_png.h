// A painted page as PNG bytes. Pages are black on white with grey edges
// unless the settings colour something, so a page whose every pixel is grey
// is written as 8-bit greyscale: the same pixels, a quarter of the data to
// compress.
#ifndef FARN6_COMMON_UI_PRINT_PAGE_PNG_H_
#define FARN6_COMMON_UI_PRINT_PAGE_PNG_H_

#include <QByteArray>
#include <QImage>

namespace farn6 {

// Every pixel has equal red, green and blue and is opaque (false for an
// image that is not 32-bit RGB).
bool IsGreyPage(const QImage& page);

// Greyscale when the page is all grey, else as it is; empty when the
// encoder fails.
QByteArray EncodePagePng(const QImage& page);

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PRINT_PAGE_PNG_H_
