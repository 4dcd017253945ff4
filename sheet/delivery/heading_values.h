// The sheet's heading texts in the forms the delivery files ask for.
#ifndef FARN6_SHEET_DELIVERY_HEADING_VALUES_H_
#define FARN6_SHEET_DELIVERY_HEADING_VALUES_H_

#include <optional>
#include <string>
#include <string_view>

namespace farn6 {

// Degrees, minutes and seconds as texts.
struct Dms {
  std::string degrees, minutes, seconds;
  friend bool operator==(const Dms&, const Dms&) = default;
};

// "34°38′52.5″" (any marks between the numbers, CP932) or decimal degrees
// "34.6479"; nothing when the text holds neither.
std::optional<Dms> ParseDms(std::string_view cp932);

// "2017-09-28" from the era (CP932: 明治 大正 昭和 平成 令和), its year ("元"
// for the first) and month and day; empty when any part is missing or
// unknown.
std::string IsoDateFromEra(std::string_view era, std::string_view year,
                           std::string_view month, std::string_view day);

// A number as the files write it: blanks and a leading "+" gone.
std::string NumberText(std::string_view cp932);

// The sheet keeps a water level below ground as negative ("-1.20"); the
// files give its depth ("1.20"), a level above ground negative.
std::string WaterDepthFromLevel(std::string_view level);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_HEADING_VALUES_H_
