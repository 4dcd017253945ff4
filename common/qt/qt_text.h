// Text across the Qt boundary: our tables hold CP932 bytes and our string
// table UTF-8, Qt wants QString. Kept apart from common/ui so that the
// drawing backend (common/draw/qt) can use it without the framework.
#ifndef FARN6_COMMON_QT_QT_TEXT_H_
#define FARN6_COMMON_QT_QT_TEXT_H_

#include <QString>
#include <string>
#include <string_view>

namespace farn6 {

QString FromCp932(std::string_view cp932);
std::string ToCp932(const QString& text);
QString FromUtf8(std::string_view utf8);

}  // namespace farn6

#endif  // FARN6_COMMON_QT_QT_TEXT_H_
