/*
 * Builds one-button alerts about saves: the public functions pick a localised string, fill in the
 * folder, file or reason, and pass it to `tell`, which shows it and returns the alert.
 */
#include "kit/messages/lost_progress.hpp"

#include "kit/kit.hpp"

namespace pellvane {

namespace {

Ref<ModalAlert> tell(Kit& kit, std::string text) {
    // The button has no callback and `manual_dismiss` stays false, so a press just closes the
    // alert.
    return kit.message_notification.display_alert(
        {.text = std::move(text), .buttons = {{"  " + kit.strings.getString("#ok") + "  "}}});
}

}  // namespace

void tell_of_lost_progress(Kit& kit, const UnwritableFolder& unwritable) {
    Strings& strings = kit.strings;
    // Order matters: a folder in use elsewhere wins over a named file.
    if (unwritable.taken_elsewhere) {
        tell(kit, strings.getStringWithArguments("#saves-in-use", unwritable.folder.string()));
    } else if (!unwritable.file.empty()) {
        tell(kit, strings.getStringWithArguments("#save-file-unwritable", unwritable.file.string(), unwritable.reason));
    } else {
        tell(kit, strings.getStringWithArguments("#saves-unwritable", unwritable.folder.string(), unwritable.reason));
    }
}

void tell_of_folder_in_use(Kit& kit, const std::filesystem::path& folder, Callback closed) {
    // The back key closes it too.
    tell(kit, kit.strings.getStringWithArguments("#saves-in-use", folder.string()))->on_finalize(std::move(closed));
}

}  // namespace pellvane
