/*
 * Parses an embedded block of "id<TAB>text" lines once, on the first lookup, into a map from id to
 * text, and answers lookups from that map. FormatMessage substitutes "%1" in a text with an
 * argument.
 */
#include "resources/string_table.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace farn6 {

// istringstream reads this as a NUL-terminated C string.
extern const char kEmbeddedStringTables[];

namespace {

// "\n" and "\t" become a newline and a tab, and any other escaped character stands for itself, so
// "\\" gives "\". A lone backslash at the very end is kept.
std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char c = text[++i];
      out.push_back(c == 'n' ? '\n' : c == 't' ? '\t' : c);
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

const std::map<int, std::string>& Table() {
  // The function-local static is built once, and its initialisation is thread-safe in C++11.
  static const std::map<int, std::string> table = [] {
    std::map<int, std::string> t;
    std::istringstream in(kEmbeddedStringTables);
    std::string line;
    while (std::getline(in, line)) {
      // Blank lines, "#" lines and lines without a tab are skipped. An id that is not positive or
      // not numeric (atoi gives 0) is dropped, and a later duplicate id replaces an earlier one.
      if (line.empty() || line[0] == '#') continue;
      const size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const int id = std::atoi(line.substr(0, tab).c_str());
      if (id > 0) t[id] = Unescape(std::string_view(line).substr(tab + 1));
    }
    return t;
  }();
  return table;
}

}  // namespace

const std::string& LoadString(int id) {
  // A missing id gets a reference to this static, which stays valid for the whole program.
  static const std::string kEmpty;
  const auto& t = Table();
  const auto it = t.find(id);
  return it == t.end() ? kEmpty : it->second;
}

bool HasString(int id) { return Table().count(id) > 0; }

std::string FormatMessage(std::string_view text, std::string_view arg) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only "%1" is replaced, and the inserted text is not scanned again. For example, "%1: %2"
    // with "a" gives "a: %2".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
      out.append(arg);
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace farn6
