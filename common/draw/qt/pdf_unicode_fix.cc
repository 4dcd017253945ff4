#include "common/draw/qt/pdf_unicode_fix.h"

namespace farn6 {

bool FixPdfToUnicode(const std::string&, const DrawnText&, std::string*,
                     std::string* error) {
  *error = "not yet";
  return false;
}

}  // namespace farn6
