/*
 * Puts alerts and banners on the display root rather than in a scene's group. Alerts run
 * themselves once made, while banners are driven from here by tweens, with `banner_` remembering
 * the latest so that the next can hurry it away.
 */
#include "kit/messages/message_notification.hpp"

#include "core/core.hpp"

namespace pellvane {
namespace {

constexpr double kBannerFontSize = 90;
constexpr double kBannerStartY = -100;
constexpr double kBannerRestY = 150;
constexpr Ms kBannerDrop = 500ms;

void fade_away(DisplayObject& banner, Ms time, Ms delay) {
    banner.tween({.alpha = 0, .time = time, .delay = delay, .on_complete = [&banner] { banner.remove(); }});
}

}  // namespace

Ref<ModalAlert> MessageNotification::display_alert(const AlertOptions& options) {
    return core_.engine.display.root().add<ModalAlert>(core_, sound_, options);
}

void MessageNotification::display_notification(const NotificationOptions& options) {
    if (banner_) {
        // Stops the drop and the pending slow fade, which would otherwise compete with the quick
        // one.
        banner_->cancel_tweens();
        fade_away(*banner_, 250ms, 0ms);
    }
    const auto banner = create_shadowed_text(
        core_.engine.display.root(), {.text = options.text, .font = game_font, .fontSize = kBannerFontSize},
        {.x = core_.env.XC, .y = kBannerStartY, .fill = options.color, .name = "banner"});
    banner->tween({.y = kBannerRestY, .time = kBannerDrop, .easing = ease::out_back});
    // The delay counts from now, so the drop is added: by default the fade starts at 5500ms and
    // ends at 6000ms.
    fade_away(*banner, 500ms, kBannerDrop + options.duration);
    banner_ = banner;
}

}  // namespace pellvane
