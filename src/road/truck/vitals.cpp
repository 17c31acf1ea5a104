/*
 * Works out how much health and armour a truck has and what a hit takes from them. init sets the
 * maximum, the current values and the two threshold lists in that order, since each step reads the
 * one before. A hit passes from take_damage through jolt and absorb to hurt: armour parts wear
 * down from the front of the upgrades' queue, and health pays for the rest. armor_ is a sum kept
 * beside the current armour of the single items, so whatever wears a part must lower both.
 * set_health and set_armor store the value, tell the HUD and fire the thresholds last.
 */
#include "road/truck/vitals.hpp"

#include <algorithm>
#include <cmath>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/numbers.hpp"
#include "kit/kit.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/hud_controller.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr Ms kHitSoundRest = 30ms;
constexpr double kHammerWear = 0.05;  ///< Of its full armour.
constexpr Point kHealthTextOffset{128, -128};
constexpr Point kArmorTextOffset{24, 0};
constexpr double kArmorTextSize = 72;
constexpr Color kArmorTextColor = Color::grey(0.75);

// A share is taken of the maximum rather than of the health left: 0.25 of 200 is 50 however hurt
// the truck is. A plain amount only loses its fraction.
int hit_points(DamageAmount amount, int max_health) {
    // Without the nudge, 0.29 of 100 would round down to 28.
    constexpr double kNudge = 1e-9;
    return static_cast<int>(amount.is_share() ? amount.value() * max_health + kNudge : amount.value());
}

}  // namespace

void TruckVitals::init() {
    // Before a game has a saved truck, the player's is as it comes.
    const bool player = truck_.kind == TruckKind::player && truck_.core.inv.getItem<CurrentTruck>();
    TruckStats& stats = truck_.stats;
    stats.max_health = player ? get_current_max_health(truck_.core) : truck_.data.health;
    health_ = player ? saved_health() : initial_health;
    if (player) count_armor();

    watch(health_events_, truck_.data.health_events, stats.max_health);
    watch(armor_events_, truck_.data.armor_events, stats.max_armor);
    health_events_.fire(health_);
    armor_events_.fire(armor_);
}

// A saved count above the maximum is cut in the inventory too: 150 with a maximum of 120 stores
// and returns 120.
int TruckVitals::saved_health() {
    Inventory& inv = truck_.core.inv;
    const bool saved = inv.getItem("health") != nullptr;
    if (!saved) truck_.core.log.info("Inventory health is nil");
    const int start = saved ? inv.getWholeCount("health") : initial_health;
    if (start <= truck_.stats.max_health) return start;
    inv.setItemCount("health", truck_.stats.max_health);
    return truck_.stats.max_health;
}

void TruckVitals::count_armor() {
    Inventory& inv = truck_.core.inv;
    armor_ = truck_.stats.max_armor = 0;
    auto& queue = truck_.upgrades.armor_queue;
    // The loop runs over a copy because a part without an item is erased from the queue on the
    // way.
    for (const std::string& id : std::vector(queue)) {
        if (inv.getItemCount(id) == 0) inv.addItem(id);
        const auto item = inv.getItem(id);
        if (!item) {
            // Nor can it take a hit.
            truck_.core.log.error("Unable to initialize armor for armored item: " + id);
            std::erase(queue, id);
            continue;
        }
        armor_ += item->current_armor;
        truck_.stats.max_armor += item->data.stats.armor;
    }
    inv.setItemCount("armor", armor_);
    inv.getItem("armor")->max = truck_.stats.max_armor;
}

void TruckVitals::watch(ThresholdEvents& events, const std::vector<ThresholdEvent>& list, int max) {
    events = {};
    events.max = max;
    // The callback keeps a reference into the list, so the truck's data must stay where it is for
    // as long as the events do.
    for (const ThresholdEvent& event : list) events.add(event.amt, [this, &event] { run(event); });
}

void TruckVitals::run(const ThresholdEvent& event) {
    for (int n = 0; n < event.marks + event.burning_marks; ++n) truck_.decals.apply_damage_decal(n >= event.marks);
    if (event.hook == ThresholdEvent::Hook::none) return;
    const Callback hook = event.hook == ThresholdEvent::Hook::on_death ? truck_.on_death : truck_.next_stage;
    if (hook) hook();
}

void TruckVitals::restart_with(int full_health) {
    health_events_.max = truck_.stats.max_health = health_ = full_health;
    reset_stat_callbacks();
}

void TruckVitals::reset_stat_callbacks() {
    health_events_.rewind();
    armor_events_.rewind();
}

void TruckVitals::set_health(int value) {
    health_ = value;
    if (auto* controller = truck_.hud_controller()) controller->set_health(value);
    health_events_.fire(value);
}

void TruckVitals::set_armor(int value) {
    armor_ = value;
    if (auto* controller = truck_.hud_controller()) controller->set_armor(value);
    armor_events_.fire(value);
}

void TruckVitals::take_damage(DamageAmount amount, const TruckHit& hit) {
    const bool cheating = truck_.core.switches.debug_invulnerable && !hit.ignore_debug;
    if (cheating || truck_.invulnerable || truck_.ending || truck_.destroyed || !amount.hurts()) return;
    if (amount.is_max()) {
        if (killer_.empty()) killer_ = hit.source;
        // Armour goes first, so that whatever the health thresholds run finds none left.
        set_armor(0);
        set_health(0);
        return;
    }
    jolt(hit);
    hurt(absorb(hit_points(amount, truck_.stats.max_health)), hit);
}

void TruckVitals::jolt(const TruckHit& hit) {
    if (!hit.no_shake) truck_.core.shake_display(2);
    const Ms now = truck_.engine().now();
    // A silent hit does not move the time on: after a sound at 0 ms, hits at 10 and 20 ms are
    // silent and one at 30 ms sounds again.
    if (hit.no_sound || now < next_hit_sound_) return;
    truck_.services.kit.sound.play("hit-body");
    next_hit_sound_ = now + kHitSoundRest;
}

int TruckVitals::absorb(int amount) {
    if (armor_ <= 0) return amount;
    const auto& queue = truck_.upgrades.armor_queue;
    // Each turn either brings left to 0 or sheds the front part, so the loop ends. A hit of 50 on
    // parts with 20 and 40 sheds the first, leaves the second with 10 and lets nothing through.
    int left = amount;
    while (left > 0 && !queue.empty()) left -= wear_part(queue.front(), left);
    if (left > 0) shatter_armor_icon();
    set_armor(armor_ - (amount - left));
    return left;
}

// The id comes by value because absorb passes the queue's own front element, which use_up erases
// while the id is still needed for the mount point.
int TruckVitals::wear_part(std::string id, int amount) {
    const auto item = truck_.core.inv.getItem(id);
    const int taken = item ? std::clamp(item->current_armor, 0, amount) : 0;
    if (item) item->current_armor -= taken;
    if (!item || item->current_armor <= 0) use_up(id);

    const Point at = truck_.position() + truck_.look.mount_point(catalogue().at(id).action_params->mount_point);
    truck_.core.display_bounce_text(at + kArmorTextOffset, number_text(-taken), kArmorTextSize)
        ->setColor(kArmorTextColor);
    return taken;
}

void TruckVitals::use_up(const std::string& id) {
    if (truck_.upgrades.has(id)) truck_.upgrades.toggle_upgrade(id, false);
    // absorb relies on this: a part left in the queue with nothing to give would be asked forever.
    std::erase(truck_.upgrades.armor_queue, id);
    truck_.core.inv.removeItem(id);
}

void TruckVitals::wear_hammer() {
    const auto hammer = truck_.core.inv.getItem(kHammer);
    if (!hammer) return;
    // Full armour of 60 makes a blow cost 3; a hammer with 2 left gives 2, and armor_ falls by
    // that.
    const int wear = wear_part(kHammer, round_to_int(hammer->data.stats.armor * kHammerWear));
    if (truck_.upgrades.armor_queue.empty()) shatter_armor_icon();
    set_armor(armor_ - wear);
}

void TruckVitals::shatter_armor_icon() {
    if (auto* controller = truck_.hud_controller()) controller->hud.shatter_armor();
}

void TruckVitals::hurt(int amount, const TruckHit& hit) {
    if (amount > 0 && !hit.dont_display) {
        truck_.core.display_bounce_text(truck_.position() + kHealthTextOffset, number_text(-amount), hit.fontSize);
    }
    // Damage equal to the health is already fatal. The name is stored before set_health, whose
    // thresholds can run on_death.
    if (health_ <= amount && killer_.empty()) killer_ = hit.source;
    set_health(health_ - amount);
}

}  // namespace pellvane
