#include "common/text/csv_codec.h"

namespace farn6 {

std::string EncodeCsvField(std::string_view field) {
  const bool needs_quoting =
      field.find_first_of(",\"") != std::string_view::npos ||
      field.find("$$") != std::string_view::npos;
  if (!needs_quoting) return std::string(field);
  // Tracks the reader's quote state so that commas fall inside quotes, a
  // literal quote is a doubled quote inside quotes, and a toggle separates
  // two dollar signs. A toggle inside quotes is only ever followed by "$",
  // so the reader never mistakes it for the first half of a doubled quote.
  // ',', '"' and '$' are below 0x40, so they are never CP932 trail bytes.
  std::string out;
  bool inside = false;
  char previous = 0;
  for (const char c : field) {
    if (c == ',' || c == '"') {
      if (!inside) {
        out.push_back('"');
        inside = true;
      }
      out.append(c == '"' ? "\"\"" : ",");
    } else {
      if (c == '$' && previous == '$') {
        out.push_back('"');
        inside = !inside;
      }
      out.push_back(c);
    }
    previous = c;
  }
  if (inside) out.push_back('"');
  return out;
}

std::vector<std::string> SplitCsvRecord(std::string_view line, int count) {
  std::vector<std::string> fields(count > 0 ? count : 0);
  int index = 0;
  bool inside = false;
  for (size_t i = 0; i < line.size() && index < count; ++i) {
    const char c = line[i];
    if (c == '\n') break;
    if (c == '"') {
      if (inside && i + 1 < line.size() && line[i + 1] == '"') {
        fields[index].push_back('"');
        ++i;
      } else {
        inside = !inside;
      }
    } else if (c == ',' && !inside) {
      ++index;
    } else {
      fields[index].push_back(c);
    }
  }
  return fields;
}

std::string EncodeDollarLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == '$' && i + 1 < text.size() &&
        (text[i + 1] == '$' || text[i + 1] == '"')) {
      out.append("\"\"");
    }
  }
  return out;
}

std::string DecodeDollarLine(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    out.push_back(line[i]);
    if (line[i] == '$' && line.substr(i + 1, 2) == "\"\"") i += 2;
  }
  return out;
}

}  // namespace farn6
