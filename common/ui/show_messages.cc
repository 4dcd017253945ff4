#include "common/ui/show_messages.h"

#include "common/text/cp932.h"
#include "common/ui/services.h"

namespace farn6 {

void ShowMessages(UiServices& services, const Messages& messages) {
  for (const Message& message : messages)
    ShowText(services, MessageText(message));
}

void ShowText(UiServices& services, std::string_view utf8) {
  services.Message(Utf8ToCp932(utf8), Buttons::kOk, MessageIcon::kWarning);
}

}  // namespace farn6
