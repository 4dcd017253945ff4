// The numbered strings of a program (messages, prompts, templates), UTF-8,
// looked up by id; "%1" is replaced by an argument. Each program registers
// its own table at start; common code only looks ids up.
#ifndef FARN6_COMMON_TEXT_STRING_TABLE_H_
#define FARN6_COMMON_TEXT_STRING_TABLE_H_

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace farn6 {

// A parsed table. The source is one "id<TAB>text" a line; "#" starts a
// comment line and "\n", "\t" in a text are a line break and a tab.
class StringTable {
 public:
  static StringTable Parse(std::string_view source);

  // Null when the table has no string `id`.
  const std::string* Find(int id) const;
  bool Has(int id) const { return Find(id) != nullptr; }
  size_t size() const { return texts_.size(); }

 private:
  std::map<int, std::string> texts_;
};

// Makes `source` the table LoadString reads; replaces any earlier one.
void RegisterStringTable(std::string_view source);

// The text of string `id` in the registered table, or empty when there is
// none (or no table was registered).
const std::string& LoadString(int id);
bool HasString(int id);

// "%1" … "%9" in `text` replaced by `args` in order, in one pass (an
// argument's own "%1" stays); a number past the arguments stays as it is.
std::string FormatMessage(std::string_view text,
                          std::initializer_list<std::string_view> args);
// Every "%1" in `text` replaced by `arg`, every "%2" by `arg2`.
inline std::string FormatMessage(std::string_view text, std::string_view arg,
                                 std::string_view arg2 = {}) {
  return FormatMessage(text, {arg, arg2});
}
inline std::string FormatString(int id, std::string_view arg) {
  return FormatMessage(LoadString(id), arg);
}

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_STRING_TABLE_H_
