// A message for the user, produced by core code and shown by the Qt layer:
// either a numbered string of the string table or a literal UTF-8 text, with
// the argument that replaces "%1".
#ifndef FARN6_COMMON_TEXT_MESSAGE_H_
#define FARN6_COMMON_TEXT_MESSAGE_H_

#include <string>
#include <vector>

namespace farn6 {

struct Message {
  int id = 0;             // string-table id, or 0 for a literal text
  std::string text;       // UTF-8 literal when id is 0
  std::string argument;   // UTF-8, replaces "%1"
  std::string detail;     // UTF-8, why it happened: a line after the text
  std::string argument2;  // UTF-8, replaces "%2"

  static Message Numbered(int id, std::string argument = {},
                          std::string argument2 = {}) {
    return {id, {}, std::move(argument), {}, std::move(argument2)};
  }
  static Message Literal(std::string text, std::string argument = {}) {
    return {0, std::move(text), std::move(argument), {}, {}};
  }
  Message WithDetail(std::string why) && {
    detail = std::move(why);
    return std::move(*this);
  }
  friend bool operator==(const Message&, const Message&) = default;
};

using Messages = std::vector<Message>;

// The message as the user reads it (UTF-8), "%1" replaced and the detail,
// when there is one, on a line of its own after it.
std::string MessageText(const Message& message);

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_MESSAGE_H_
