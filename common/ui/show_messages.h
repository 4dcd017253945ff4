// Shows the messages that core code returned, one box each, the way the
// programs report failures (an exclamation box with OK).
#ifndef FARN6_COMMON_UI_SHOW_MESSAGES_H_
#define FARN6_COMMON_UI_SHOW_MESSAGES_H_

#include <string_view>

#include "common/text/message.h"
#include "common/ui/services.h"

namespace farn6 {

void ShowMessages(UiServices& services, const Messages& messages);
// One message in an OK box with the given icon.
void ShowMessage(UiServices& services, const Message& message,
                 MessageIcon icon);
// A UTF-8 text (a literal of the code) in an OK box.
void ShowText(UiServices& services, std::string_view utf8);

}  // namespace farn6

#endif  // FARN6_COMMON_UI_SHOW_MESSAGES_H_
