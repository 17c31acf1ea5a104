/*
 * Puts up the road's tips on upgrades. The check walks the tips listed on the current truck, and
 * the player's action_ftue_extra set decides which of them are new. A finished dialog runs the
 * check again, so a tip that was listed while a bubble was up gets its turn.
 */
#include "road/run/upgrade_tips.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

/// Of the text. Given no height, the box is as high as its text: 125 high, a top bubble would cover the HUD's scrap
/// and cash.
constexpr double kTipWidth = 600;
constexpr double kTipFontSize = 30;
constexpr double kCloseButtonOffset = 31;

}  // namespace

DialogOptions road_tip(std::string text, Point position) {
    return {.speechText = std::move(text),
            .position = position,
            .width = kTipWidth,
            .fontSize = kTipFontSize,
            .notail = true,
            .persistent = true};
}

void UpgradeTips::check_for_and_display_tutorial() {
    const auto truck = run_.core.inv.getItem<CurrentTruck>();
    if (!truck) return;
    for (auto& [tip, shown] : truck->upgrade_tutorial) {
        // The insert both asks and records: it fails for a tip already in the set. As the tip is
        // recorded before it is shown, the check that follows its dialog does not bring it up
        // again.
        if (!run_.core.player_data.action_ftue_extra.insert(tip).second) continue;
        shown = true;
        // A needless tip has been recorded all the same, so it does not turn up later when
        // full_auto is switched off.
        const bool needless = tip == UpgradeTip::automatic && run_.core.settings.full_auto;
        if (!needless) show(tip);
    }
}

void UpgradeTips::show(UpgradeTip tip) {
    const Environment& env = run_.core.env;
    // Made for the first tip and kept for the later ones.
    if (!holder_) holder_ = run_.view->add_group({.at = env.centre(), .name = "upgrade-tip"});
    const char* list = mobile_or_desktop<const char*>("#upgrade_tutorial_mobile", "#upgrade_tutorial_desktop");
    // The position counts from the centre of the screen, where the holder lies: with a YC of 320,
    // y is 175 - 320 = -145, which is 175 below the top edge.
    DialogOptions options =
        road_tip(run_.kit.strings.getindex(list, static_cast<int>(tip) + 1), {0, kTipInset - env.YC});
    options.dismissible = true;
    options.onShown = [this] { add_close_button(); };
    options.onDone = [this] { check_for_and_display_tutorial(); };
    run_.kit.ui.dialog(*holder_, std::move(options));
}

void UpgradeTips::add_close_button() {
    // The button's place depends on the bubble's width, so this must wait until the bubble is
    // there, hence the call from onShown.
    const Ref<SpeechBubble> bubble = Bubbles::speechBubbleGroup(*holder_);
    bubble->add_picture(taco_building_gfx + "pagebutton_quit.png",
                        {.x = bubble->width() / 2 + kCloseButtonOffset, .name = "close-tip"});
}

}  // namespace pellvane
