/*
 * Parses "id<TAB>text" sources into an id-to-text map. One registered table is kept in a
 * function-local static that LoadString and HasString read, and each registration replaces it
 * whole. FormatMessage substitutes numbered arguments in one left-to-right pass.
 */
#include "common/text/string_table.h"

#include <cstdlib>

namespace farn6 {

namespace {

std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char c = text[++i];
      // Any other escaped character is kept as itself, so "\\" gives one backslash; a backslash as
      // the last byte is kept.
      out.push_back(c == 'n' ? '\n' : c == 't' ? '\t' : c);
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

StringTable& Registered() {
  static StringTable table;
  return table;
}

}  // namespace

StringTable StringTable::Parse(std::string_view source) {
  StringTable table;
  while (!source.empty()) {
    const size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size()
                                                       : end + 1);
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    // atoi gives 0 for a non-numeric id, so such lines are skipped; a repeated id keeps the later
    // line's text.
    const int id = std::atoi(std::string(line.substr(0, tab)).c_str());
    if (id > 0) table.texts_[id] = Unescape(line.substr(tab + 1));
  }
  return table;
}

const std::string* StringTable::Find(int id) const {
  const auto it = texts_.find(id);
  return it == texts_.end() ? nullptr : &it->second;
}

void RegisterStringTable(std::string_view source) {
  Registered() = StringTable::Parse(source);
}

const std::string& LoadString(int id) {
  // The static empty string keeps the returned reference valid when the id is absent.
  static const std::string kEmpty;
  const std::string* text = Registered().Find(id);
  return text ? *text : kEmpty;
}

bool HasString(int id) { return Registered().Has(id); }

std::string FormatMessage(std::string_view text,
                          std::initializer_list<std::string_view> args) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // `n` is the zero-based argument index. "%2" with two arguments uses args[1], while "%3" with
    // two arguments, or "%%", is copied as it is.
    const size_t n = next >= '1' && next <= '9' ? size_t(next - '1') : 9;
    if (text[i] == '%' && n < args.size()) {
      out.append(*(args.begin() + n));
      // The digit is skipped, and the inserted argument is never rescanned.
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace farn6
