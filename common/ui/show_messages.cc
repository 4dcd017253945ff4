#include "common/ui/show_messages.h"

#include "common/text/cp932.h"

namespace farn6 {

void ShowMessages(UiServices& services, const Messages& messages) {
  for (const Message& message : messages)
    ShowText(services, MessageText(message));
}

void ShowMessage(UiServices& services, const Message& message,
                 MessageIcon icon) {
  services.Message(Utf8ToCp932(MessageText(message)), Buttons::kOk, icon);
}

void ShowText(UiServices& services, std::string_view utf8) {
  services.Message(Utf8ToCp932(utf8), Buttons::kOk, MessageIcon::kWarning);
}

}  // namespace farn6
