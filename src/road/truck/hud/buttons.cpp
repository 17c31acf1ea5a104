/*
 * Turns touches on a HUD icon into switching an upgrade, with one variant for propane and one for
 * the supercharger. A touch that the stage's input accepts presses the button, and its end
 * releases the button before toggling the upgrade. Input also receives a callback that releases
 * without toggling.
 */
#include "road/truck/hud/buttons.hpp"

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr Size kTapBox{80, 80};
constexpr double kPressedScale = 0.95;
constexpr Ms kPressTime = 200ms;

constexpr Color kGlowColor{1, 0.75, 0};
constexpr double kGlowSwell = 1.3;
constexpr Ms kHalfPulse = 300ms;

constexpr char kPropaneIcon[] = "pvln_ui_propane";
constexpr char kChargerReady[] = "pvln_ui_supercharger";
constexpr char kChargerDisabled[] = "pvln_ui_supercharger_disabled";

}  // namespace

HudButton::HudButton(Group& parent, StageServices& services, HudKey key, const std::string& icon, std::string upgrade)
    : HudElement(parent, services, key, icon), upgrade_(std::move(upgrade)), tap_box_(add_rect(kTapBox)) {
    // The box is never drawn, so it must be made hit-testable to receive touches at all.
    tap_box_->isVisible = false;
    tap_box_->isHitTestable = true;
    tap_box_->on_touch([this](const TouchEvent& event) {
        touch(event);
        return true;
    });
}

void HudButton::touch(const TouchEvent& event) {
    Stage* stage = services_.current.get();
    if (!stage) return;
    if (event.began()) {
        if (stage->input.register_touch(event, *this, [this] { release(); })) set_down(true);
    } else if (event.over() && down_) {
        release();
        // A touch can be over without having ended normally; the button then comes up but switches
        // nothing.
        if (Truck* truck = truck_of(*stage); truck && event.ended()) truck->upgrades.toggle_upgrade(upgrade_);
    }
}

void HudButton::release() {
    // Release can be asked for both by input and by the touch itself, and the second request does
    // nothing.
    if (down_) set_down(false);
}

void HudButton::set_down(bool down) {
    down_ = down;
    face_->tween({.scale = down ? kPressedScale : 1, .time = kPressTime});
}

PropaneButton::PropaneButton(Group& parent, StageServices& services)
    : HudButton(parent, services, HudKey::propane, kPropaneIcon, kFlamethrower),
      glow_(add_picture(hud_picture(kPropaneIcon), {.visible = false})) {
    // From here on a press shrinks the outlined object and not the bare icon.
    face_ = create_outlined_object(*this, glow_, base, kGlowColor);
    add_label({0, kHudCountY}, hud_font_size);
}

void PropaneButton::refresh(std::optional<Ms>) {
    label->setText(number_text(core_.inv.getItemCount("propane")));
}

void PropaneButton::set_glow(bool on) {
    // Each half pulse starts the next when it completes, so the old chain is cut before the
    // picture is reset. Otherwise switching on twice would leave two chains running.
    glow_->cancel_tweens();
    glow_->place({.scale = 1, .visible = on});
    if (on) pulse();
}

// One round swells to 1.3 in 300 ms, shrinks back to 1 in another 300 and calls itself again, so
// it goes on until its tweens are cancelled.
void PropaneButton::pulse() {
    const auto shrink = [this] {
        glow_->tween({.scale = 1, .time = kHalfPulse, .easing = ease::out_quad, .on_complete = [this] { pulse(); }});
    };
    glow_->tween({.scale = kGlowSwell, .time = kHalfPulse, .easing = ease::in_quad, .on_complete = shrink});
}

ChargerButton::ChargerButton(Group& parent, StageServices& services)
    : HudButton(parent, services, HudKey::charger, kChargerDisabled, kSupercharger) {}

// Only the picture changes: a press still reaches toggle_upgrade while the charger is not ready.
void ChargerButton::set_ready(bool ready) {
    base->set_image(hud_picture(ready ? kChargerReady : kChargerDisabled));
}

}  // namespace pellvane
