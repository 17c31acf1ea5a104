#include "kit/messages/lost_progress.hpp"

#include "kit/kit.hpp"

namespace pellvane {

void tell_of_lost_progress(Kit& kit, const UnwritableFolder& unwritable) {
    const Strings& strings = kit.strings;
    kit.message_notification.display_alert(
        {.text = strings.getStringWithArguments("#saves-unwritable", unwritable.folder.string(), unwritable.reason),
         .buttons = {{"  " + strings.getString("#ok") + "  "}}});
}

}  // namespace pellvane
