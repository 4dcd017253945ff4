/*
 * Turns the sheet's heading texts into the forms the delivery files write: degree, minute and
 * second triples from marked or decimal angles, ISO dates from an era and its year, plain numbers,
 * and water depths from levels. The helpers scan CP932 text byte by byte and step over double-byte
 * characters, so a trail byte is never read as a digit. Each function stands alone and keeps no
 * state.
 */
#include "sheet/delivery/heading_values.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/text/records.h"
#include "sheet/delivery/xml_tree.h"

namespace farn6 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The runs of digits and points in `text`, skipping every other byte (the
// marks are double-byte characters whose bytes are never ASCII digits).
std::vector<std::string> NumberRuns(std::string_view text) {
  std::vector<std::string> runs;
  std::string run;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A point joins a run only after a digit, so "34.6479" stays one run and a point with no digit
    // before it is dropped.
    if (IsDigit(text[i]) || (text[i] == '.' && !run.empty())) {
      run += text[i];
      continue;
    }
    if (!run.empty()) runs.push_back(std::move(run));
    run.clear();
    if (IsLeadByte(c)) ++i;  // a trail byte may look like a digit
  }
  if (!run.empty()) runs.push_back(std::move(run));
  return runs;
}

struct Era {
  const char* name;  // CP932
  int first_year;    // the western year of its year 1
};

// 明治 大正 昭和 平成 令和
constexpr Era kEras[] = {{"\x96\xbe\x8e\xa1", 1868},
                         {"\x91\xe5\x90\xb3", 1912},
                         {"\x8f\xba\x98\x61", 1926},
                         {"\x95\xbd\x90\xac", 1989},
                         {"\x97\xdf\x98\x61", 2019}};
constexpr std::string_view kFirstYear = "\x8c\xb3";  // 元

std::optional<long> WholeNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
  }
  return ParseLong(text);
}

}  // namespace

std::optional<Dms> ParseDms(std::string_view cp932) {
  const std::vector<std::string> runs = NumberRuns(cp932);
  // Three or more runs are read as degrees, minutes and seconds as written, and any runs after the
  // third are ignored; two runs, or none, give nothing.
  if (runs.size() >= 3) return Dms{runs[0], runs[1], runs[2]};
  if (runs.size() != 1) return std::nullopt;
  // Decimal degrees: seconds to a ten-thousandth, as delivered files give.
  const double degrees = ParseDouble(runs[0]);
  // For 34.6479: whole is 34, minutes are 0.6479 × 60 = 38.874, whole minutes 38, seconds 0.874 ×
  // 60 = 52.44, written as "34", "38", "52.4400".
  double whole = std::floor(degrees);
  double minutes = (degrees - whole) * 60.0;
  double whole_minutes = std::floor(minutes);
  double seconds = std::round((minutes - whole_minutes) * 60.0 * 1e4) / 1e4;
  // Rounding to four decimals can reach 60.0000 seconds, so the carry moves it into the minutes
  // and, at 60 minutes, into the degrees.
  if (seconds >= 60.0) {
    seconds -= 60.0;
    if (++whole_minutes >= 60.0) {
      whole_minutes -= 60.0;
      ++whole;
    }
  }
  char text[3][32];
  std::snprintf(text[0], sizeof text[0], "%.0f", whole);
  std::snprintf(text[1], sizeof text[1], "%02.0f", whole_minutes);
  std::snprintf(text[2], sizeof text[2], "%07.4f", seconds);
  return Dms{text[0], text[1], text[2]};
}

std::string IsoDateFromEra(std::string_view era, std::string_view year,
                           std::string_view month, std::string_view day) {
  era = TrimBlanks(era);
  const Era* found = nullptr;
  for (const Era& e : kEras) {
    if (era == e.name) found = &e;
  }
  // A year text equal to kFirstYear counts as year 1; otherwise only plain ASCII digits are
  // accepted, so a sign, a point or wide digits give an empty result.
  const std::optional<long> y =
      TrimBlanks(year) == kFirstYear ? 1 : WholeNumber(year);
  const std::optional<long> m = WholeNumber(month);
  const std::optional<long> d = WholeNumber(day);
  if (!found || !y || !m || !d || *y < 1 || *y > 99 || *m < 1 || *m > 12 ||
      *d < 1 || *d > 31) {
    return {};
  }
  char text[48];
  // The western year is first_year + year − 1: first_year 1989 with year 29 gives 2017, so month 9
  // and day 28 give "2017-09-28".
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld",
                found->first_year + *y - 1, *m, *d);
  return text;
}

std::string NumberText(std::string_view cp932) {
  std::string_view text = TrimBlanks(cp932);
  // Only one leading "+" is removed; a "-" and the rest of the text stay as they are.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return std::string(text);
}

std::string WaterDepthFromLevel(std::string_view level) {
  std::string text(TrimBlanks(level));
  if (text.empty()) return text;
  // "-1.20" (below ground) becomes depth "1.20", and "+0.50" (above) becomes "-0.50".
  if (text.front() == '-') return text.substr(1);
  if (text.front() == '+') return "-" + text.substr(1);
  return text;  // unsigned: below ground, as the sheet reads it
}

}  // namespace farn6
