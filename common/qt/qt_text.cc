#include "common/qt/qt_text.h"

#include "common/text/cp932.h"

namespace farn6 {

QString FromCp932(std::string_view cp932) {
  return FromUtf8(Cp932ToUtf8(cp932));
}

std::string ToCp932(const QString& text) {
  return Utf8ToCp932(text.toStdString());
}

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace farn6
