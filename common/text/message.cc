#include "common/text/message.h"

#include "common/text/string_table.h"

namespace farn6 {

std::string MessageText(const Message& message) {
  const std::string& text =
      message.id > 0 ? LoadString(message.id) : message.text;
  return FormatMessage(text, message.argument);
}

}  // namespace farn6
