/*
 * Listens for key events and turns the right key for the platform into one call of the handler in
 * the slot. An empty slot leads to a quit dialog or to nothing, depending on the key.
 */
#include "core/back_key.hpp"

#include "engine/engine.hpp"

namespace pellvane {

BackKey::BackKey(Engine& engine, const Environment& env, const Switches& switches)
    : env_(env), switches_(switches), scope_(engine) {
    scope_.listen(engine.input.key, [this](const KeyEvent& key) { on_key(key); });
}

void BackKey::register_hwback_function(Owner& owner, Callback handler) {
    // A fresh signal goes in first, which drops the previous handler; with a null callback it
    // stays silent, and the key does nothing.
    register_hwback_function();
    if (handler) owner.listen(*slot_, std::move(handler));
}

void BackKey::on_key(const KeyEvent& key) {
    // Acts on release, so one press counts once.
    if (key.down) return;
    if (env_.PLATFORM == OperatingSystem::android) {
        if (key.name == "back") go_back(true);
    } else if (env_.has_mouse()) {
        // Escape never offers to quit, even with the slot empty.
        if (key.name == "escape") go_back(false);
    } else if (switches_.debug_qa_utilities && key.name == "b") {
        scope_.engine().log.info("DEBUG HARDWARE BACK");
        go_back(true);
    }
}

void BackKey::go_back(bool may_quit) {
    // A copy, because handlers replace themselves.
    if (const Handler handler = slot_) {
        handler->emit();
    } else if (may_quit) {
        offer_to_quit();
    }
}

void BackKey::offer_to_quit() {
    // Buttons count from 0 in the order listed below, so "no" is 0.
    constexpr int kYes = 1;
    const NativeAlert alert{.title = translate("#quit") + " Pellvane?",
                            .message = translate("#do-quit"),
                            .buttons = {translate("#no"), translate("#yes")}};
    scope_.engine().platform.show_alert(scope_, alert, [this](int button) {
        if (button != kYes) return;
        scope_.engine().log.info("Requesting Exit");
        scope_.engine().request_exit();
    });
}

}  // namespace pellvane
