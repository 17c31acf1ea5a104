/*
 * Passes requests about the HUD on to the one panel it owns. Loading replaces the panel, and
 * hiding starts a slide at whose end the panel unloads itself, so it can vanish between two calls
 * and is looked up afresh each time. Pieces of shattered armour go to the display's root instead,
 * where they outlast the element.
 */
#include "road/truck/hud/hud.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "road/stage/services.hpp"
#include "road/truck/hud/buttons.hpp"
#include "road/truck/hud/panel.hpp"

namespace pellvane {

namespace {

constexpr int kArmorShards = 3;
constexpr Ms kShardTime = 1000ms;

void throw_shard(Core& core, int number, Point from) {
    const std::string image = hud_picture(fmt::format("pvln_ui_bar_bit_{:02}", number));
    Picture& shard = *core.engine.display.root().add_picture(image, {.at = from});
    shard.tween({.alpha = 0, .time = kShardTime, .easing = ease::in_quad, .on_complete = [&shard] { shard.remove(); }});
    Body* body = shard.add_body({.filter = kNonInteractable});
    // Without a body the piece simply fades where it is.
    if (!body) return;
    // The sum runs from -120 to 100, so a piece may turn either way.
    body->set_spin(-100 + core.rnd(-20, 200));
    body->set_velocity({core.rnd(-100, 100), 20});
    body->set_gravity_scale(0.25);
}

}  // namespace

Hud::Hud(StageServices& services) : services_(services) {}

// Defined here because the header only declares HudPanel, which is a complete type in this place.
Hud::~Hud() = default;

Ref<Group> Hud::load(HudLayout layout, Group* parent) {
    if (panel_.alive()) services_.core.log.warning("Loading the hud when there is already a group!");
    // A panel still there is warned about and then replaced, so two never stand together.
    unload();
    services_.core.log.info(fmt::format("hud:load - {} - load gfx", name_of(layout)));
    panel_ = (parent ? *parent : services_.engine.display.root()).add<HudPanel>(services_, *this, layout);
    return panel_;
}

void Hud::unload() {
    if (panel_.alive()) panel_->unload();
    panel_.discard();
}

void Hud::show() {
    services_.core.log.info("hud:show");
    if (panel_.alive()) panel_->slide_in();
}

void Hud::hide() {
    services_.core.log.info("hud:hide");
    if (panel_.alive()) panel_->slide_out();
}

void Hud::hide(Owner& owner, Callback on_done) {
    hide();
    // Must follow hide(), which clears the listeners of `hidden` and would drop this one. Without
    // a panel `on_done` does not run.
    if (panel_.alive()) owner.listen(panel_->hidden, std::move(on_done));
}

bool Hud::is_active() const {
    return panel_.alive() && panel_->is_in();
}

void Hud::update() {
    if (panel_.alive()) panel_->refresh();
}

void Hud::update_specific(HudKey key, Ms time) {
    if (const auto element = get_hud_icon(key)) element->refresh(time);
}

void Hud::unload_specific(HudKey key) {
    get_hud_icon(key).discard();
}

void Hud::shatter_armor() {
    // Read before the element goes, since the place comes from the element itself. Without armour
    // nothing shatters.
    const auto at = get_hud_icon_location(HudKey::armor);
    if (!at) return;
    unload_specific(HudKey::armor);
    for (int number = 1; number <= kArmorShards; ++number) throw_shard(services_.core, number, *at);
}

Ref<HudElement> Hud::get_hud_icon(HudKey key) const {
    return panel_ ? panel_->element(key) : nullptr;
}

std::vector<Bounds> Hud::faces() const {
    if (!panel_) return {};
    std::vector<Bounds> faces = faces_of_elements(*panel_);
    if (panel_->plate) faces.push_back(panel_->plate->face());
    return faces;
}

std::optional<Point> Hud::get_hud_icon_location(HudKey key) const {
    const auto element = get_hud_icon(key);
    return element ? std::optional(element->local_to_content()) : std::nullopt;
}

void Hud::set_charger_state(bool on) {
    // The cast gives null for a missing element too, so a layout without a charger is left alone.
    if (auto* charger = dynamic_cast<ChargerButton*>(get_hud_icon(HudKey::charger).get())) charger->set_ready(on);
}

void Hud::cancel_touch() {
    for (const HudKey key : {HudKey::propane, HudKey::charger}) {
        if (auto* button = dynamic_cast<HudButton*>(get_hud_icon(key).get())) button->release();
    }
}

void Hud::kill_facts() {
    if (panel_.alive() && panel_->plate) panel_->plate->kill();
}

}  // namespace pellvane
