// The numbered strings of the programs (messages, prompts, templates),
// UTF-8, looked up by id; "%1" is replaced by an argument.
#ifndef FARN6_RESOURCES_STRING_TABLE_H_
#define FARN6_RESOURCES_STRING_TABLE_H_

#include <string>
#include <string_view>

namespace farn6 {

// The text of string `id`, or empty when there is none.
const std::string& LoadString(int id);
bool HasString(int id);

// Every "%1" in `text` replaced by `arg`.
std::string FormatMessage(std::string_view text, std::string_view arg);
inline std::string FormatString(int id, std::string_view arg) {
  return FormatMessage(LoadString(id), arg);
}

}  // namespace farn6

#endif  // FARN6_RESOURCES_STRING_TABLE_H_
