#include "graph/gather/variable_catalogue.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/text/cp932.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace {

// UTF-8 as code points; a broken sequence keeps its bytes one by one.
std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    size_t length = byte < 0x80           ? 1
                    : (byte >> 5) == 0x6  ? 2
                    : (byte >> 4) == 0xe  ? 3
                    : (byte >> 3) == 0x1e ? 4
                                          : 1;
    if (i + length > utf8.size()) length = 1;
    char32_t c = length == 1 ? byte : byte & (0x7f >> length);
    for (size_t k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    out.push_back(c);
    i += length;
  }
  return out;
}

// Full-width letters, digits and signs as their ASCII twins, the
// ideographic blank as a blank, the blanks around dropped: "Ｎ値" is "N値".
std::u32string Normal(std::string_view utf8) {
  std::u32string text = CodePoints(utf8);
  for (char32_t& c : text) {
    if (c >= U'\uff01' && c <= U'\uff5e') c -= 0xfee0;
    if (c == U'\u3000') c = U' ';
  }
  const size_t first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

std::u32string AsciiLowered(std::u32string text) {
  for (char32_t& c : text)
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
  return text;
}

// What a variable answers to on the command line.
struct VariableLabels {
  std::string name, symbol;          // UTF-8, as shown
  std::vector<std::u32string> keys;  // normalised
};

VariableLabels LabelsOf(const VariableCatalogue& catalogue, int number) {
  VariableLabels labels;
  labels.name = Cp932ToUtf8(catalogue.Name(number));
  const std::u32string name = Normal(labels.name);
  if (name.empty() || name == U"-") return labels;
  labels.keys.push_back(name);
  const size_t cut = name.find_first_of(U" (\uff08");
  if (cut != std::u32string::npos && cut > 0)
    labels.keys.push_back(name.substr(0, cut));
  if (number >= variable::kFirstTestField &&
      number <= variable::kLastNamedTest) {
    labels.symbol = Cp932ToUtf8(
        catalogue.formats().Get(number, format_field::kVariableName));
  } else if (number == variable::kNValue) {
    labels.symbol = "N";
  }
  if (!Normal(labels.symbol).empty())
    labels.keys.push_back(Normal(labels.symbol));
  return labels;
}

size_t EditDistance(const std::u32string& a, const std::u32string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                         diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

bool NeedsElevation(int number) {
  return number == variable::kNValueElevation ||
         number == variable::kMeanElevation;
}

bool IsPickableVariable(int number) {
  return number >= variable::kFirstPickable && number <= variable::kLast;
}

VariableCatalogue::VariableCatalogue() = default;

void VariableCatalogue::SetFormats(const TextTable& formats) {
  formats_.Clear();
  for (int r = 1; r <= SheetData::kItems; ++r) {
    for (int f = 1; f <= SheetData::kFormatFields; ++f)
      formats_.Set(r, f, formats.Get(r, f));
  }
}

std::string VariableCatalogue::Name(int number) const {
  if (number >= variable::kFirstTestField && number <= variable::kLastNamedTest)
    return formats_.Get(number, format_field::kName);
  switch (number) {
    case variable::kLastNamedTest + 1:
    case variable::kLastTestField:
      return "-";
    case variable::kNValue:
      return Utf8ToCp932("Ｎ値 回");
    case variable::kNValueDepth:
      return Utf8ToCp932("Ｎ値深度 ｍ");
    case variable::kNValueElevation:
      return Utf8ToCp932("Ｎ値標高 ｍ");
    case variable::kMeanDepth:
      return Utf8ToCp932("深度(深さ平均)");
    case variable::kMeanElevation:
      return Utf8ToCp932("標高");
    default:
      return {};
  }
}

std::string VariableCatalogue::KeyText(int number) const {
  return std::to_string(number) + "  " + Name(number);
}

Messages LoadVariableCatalogue(const std::filesystem::path& sheet,
                               VariableCatalogue& catalogue) {
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  Messages messages = ReadFormatsOfSheetFile(sheet, formats);
  if (messages.empty()) catalogue.SetFormats(formats);
  return messages;
}

std::optional<int> FindVariable(const VariableCatalogue& catalogue,
                                std::string_view typed) {
  const std::u32string text = Normal(typed);
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of(U"0123456789") == std::u32string::npos) {
    if (text.size() > 2) return std::nullopt;
    int number = 0;
    for (char32_t c : text) number = number * 10 + static_cast<int>(c - U'0');
    if (number > variable::kLast) return std::nullopt;
    return number;
  }
  std::vector<VariableLabels> all;
  for (int number = 0; number <= variable::kLast; ++number)
    all.push_back(LabelsOf(catalogue, number));
  // As typed first: "wL" and "wP" differ by case alone.
  for (int number = 0; number <= variable::kLast; ++number) {
    for (const std::u32string& key : all[static_cast<size_t>(number)].keys)
      if (key == text) return number;
  }
  std::optional<int> found;
  const std::u32string lowered = AsciiLowered(text);
  for (int number = 0; number <= variable::kLast; ++number) {
    for (const std::u32string& key : all[static_cast<size_t>(number)].keys) {
      if (AsciiLowered(key) != lowered) continue;
      if (found && *found != number) return std::nullopt;
      found = number;
    }
  }
  return found;
}

std::vector<std::string> ClosestVariables(const VariableCatalogue& catalogue,
                                          std::string_view typed, int count) {
  const std::u32string text = AsciiLowered(Normal(typed));
  std::vector<std::pair<size_t, int>> ranked;
  for (int number = variable::kFirstPickable; number <= variable::kLast;
       ++number) {
    const VariableLabels labels = LabelsOf(catalogue, number);
    if (labels.keys.empty()) continue;
    size_t best = SIZE_MAX;
    for (const std::u32string& key : labels.keys)
      best = std::min(best, EditDistance(text, AsciiLowered(key)));
    ranked.push_back({best, number});
  }
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::string> entries;
  for (const auto& [distance, number] : ranked) {
    if (static_cast<int>(entries.size()) >= count) break;
    const VariableLabels labels = LabelsOf(catalogue, number);
    std::string entry = std::to_string(number) + " " + labels.name;
    if (!labels.symbol.empty()) entry += " (" + labels.symbol + ")";
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace farn6
