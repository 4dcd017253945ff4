/*
 * Turns a Message into the text the user reads.
 */
#include "common/text/message.h"

#include "common/text/string_table.h"

namespace farn6 {

std::string MessageText(const Message& message) {
  const std::string& text =
      message.id > 0 ? LoadString(message.id) : message.text;
  std::string shown = FormatMessage(text, message.argument, message.argument2);
  if (!message.detail.empty()) {
    // A break is added only if one is missing, so the detail never follows a blank line.
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    shown += message.detail;
  }
  return shown;
}

}  // namespace farn6
