#include "common/install/font_settings.h"

namespace farn6 {

// Maps a font number from 1 to its default size; numbers outside 1 to 6 get 10 points.
double DefaultFontSize(int font_number) {
  switch (font_number) {
    case 1:
      return 11.0;
    case 2:
      return 10.0;
    case 3:
    case 4:
    case 5:
      return 8.0;
    case 6:
      return 7.0;
    default:
      return 10.0;
  }
}

}  // namespace farn6
