/*
 * Places the save and share buttons of a result screen and runs their actions. A tap passes the
 * leaving check and then goes to ask_to_save or share; saving first asks the player and continues
 * in save only after a yes. Both paths have Sharing compose a picture from the earlier capture and
 * the card given in the options, so the capture must have been taken before a tap.
 */
#include "progress/result_buttons.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"

namespace pellvane {

namespace {

constexpr double kPhoneInset = 45;
constexpr double kDesktopInset = 25;
constexpr double kShareInset = 132;

}  // namespace

// The card function is called without a check, so it must be set, and so must share_message
// wherever there is a share button.
ResultButtons::ResultButtons(Group& parent, Progress& progress, ResultButtonOptions options)
    : Group(parent), progress_(progress), options_(std::move(options)) {
    const Environment& env = progress.core.env;
    save_button_ = add_button("save-image", "menubutton_saveimage.png", kPhoneInset, &ResultButtons::ask_to_save);
    env.ui_scale(*save_button_);
    env.ui_adjustxy(*save_button_, {env.W - kDesktopInset, kDesktopInset});
    if (!env.has_mouse())
        share_button_ = add_button("share", "menubutton_twitter.png", kShareInset, &ResultButtons::share);
}

double ResultButtons::clear_reach(double gap) const {
    // The left edge of the leftmost button limits the reach: with that edge at 860, a gap of 20
    // and a middle of 512 it is 328.
    return content_bounds().xMin - gap - progress_.core.env.XC;
}

Ref<DisplayObject> ResultButtons::add_button(const char* button_name, const char* picture, double inset,
                                             void (ResultButtons::*action)()) {
    const auto click = [this, action] {
        if (!leaving()) (this->*action)();
    };
    return progress_.kit.widgets.button(*this, {.x = progress_.core.env.W - inset,
                                                .y = kPhoneInset,
                                                .name = button_name,
                                                .gfx = ui_gfx + picture,
                                                .click = click});
}

void ResultButtons::ask_to_save() {
    Kit& kit = progress_.kit;
    if (progress_.core.env.ON_MOBILE && !engine().platform.has_photo_library()) {
        kit.message_notification.display_alert({.text = kit.strings.getString("#cant-save-screenshot"),
                                                .buttons = {{"  " + kit.strings.getString("#ok") + "  "}}});
        return;
    }
    kit.sound.play("click");
    // The alert lies above all scenes and may outlast this one.
    const auto save_if_still_here = [self = Weak<ResultButtons>(this)] {
        if (self) self->save();
    };
    kit.message_notification.display_alert(
        {.text = kit.strings.getString("#screenshot-saved"),
         .buttons = {{kit.strings.getString("#yes"), save_if_still_here}, {kit.strings.getString("#no")}}});
}

void ResultButtons::save() {
    // The photo library is tried only if the picture was written, and that success also means the
    // path exists, so it can be dereferenced.
    const bool saved =
        progress_.sharing.create_full_sharable_screenshot(options_.card) &&
        engine().platform.save_to_photo_library(*engine().files.path(Folder::temporary, kFullScreenshot));
    save_button_->isVisible = !saved;
    if (!saved) progress_.kit.sound.play("buzzer");
}

void ResultButtons::share() {
    const bool pictured = progress_.sharing.create_reduced_screenshot(options_.card);
    // Without a picture the empty name makes the panel offer the message alone.
    progress_.sharing.display_tweet_panel(options_.share_message(), pictured ? kReducedScreenshot : "",
                                          Folder::temporary);
    share_button_->isVisible = false;
}

}  // namespace pellvane
