/*
 * Turns a loot roll into pictures on the stage and pays out their rewards.
 * `create_collectable_bits` rolls the chance and the count, and `throw_drop` sends a drop one of
 * two ways. With a fan it is credited at once while its picture flies off; otherwise it is listed
 * as a bit that waits for a tap, and `collect` credits it. Both ways end in `credit`, which pays
 * the inventory or the truck and has `announce` merge pickups of one item that come close
 * together.
 */
#include "road/stage/drops.hpp"

#include <fmt/format.h>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/display/outlined_object.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Color kGold{1, 0.9, 0};
constexpr Color kPickupGreen{0, 0.8, 0};
constexpr double kPickupTextSize = 40;
constexpr Ms kPickupWindow = 10ms;

constexpr double kFloatingGravity = 0.25;
constexpr int kFlightSegments = 10;
/// How far a flight swings out to the side.
constexpr double kDetour = 300;
/// How far above the truck, or below a counter, a flight turns in.
constexpr double kApproach = 250;

constexpr int kKillStep = 3;
constexpr int kCollectStep = 4;

}  // namespace

/// One piece of loot on screen.
class Drop : public Group {
public:
    Drop(Group& parent, const DeathBit& death_bit, bool glowing) : Group(parent), reward(death_bit.reward) {
        name = "drop";
        if (glowing) {
            glow = create_outlined_object(*this, picture_of(death_bit), kGold);
        } else {
            add_picture(picture_of(death_bit));
        }
    }

    /// Follows the curve at 1 px of the straight way per ms, and is gone.
    void fly(Core& core, Point first_handle, Point second_handle, Point target) {
        core.transition_curve(*this, generate_curve(kFlightSegments, {position(), first_handle, second_handle, target}),
                              {.time = flight_time(target), .on_complete = [this] { remove(); }});
    }
    // A target 400 px away takes 400 ms, however far the curve swings out.
    Ms flight_time(Point target) const { return Ms{get_distance(position(), target)}; }

    const LootReward reward;
    Ref<OutlinedObject> glow;
    Ref<TutorialArrow> arrow;

private:
    // The arrow sits in the loot layer and not inside the drop, so it has to be taken away
    // separately.
    void on_removed() override { arrow.discard(); }
};

// Takes nothing but a `Drop`; for another object the cast throws `std::bad_cast`.
const LootReward& reward_of(const DisplayObject& drop) {
    return dynamic_cast<const Drop&>(drop).reward;
}

// The result refers into the catalogue or into `death_bit`, so it must not outlive them.
const std::string& picture_of(const DeathBit& death_bit) {
    const ItemDefinition* item = catalogue().find(death_bit.image);
    return item ? item->img : death_bit.image;
}

void Drops::create_collectable_bits(const DropRoll& roll) {
    if (roll.death_bits.empty() || stage_.removed()) return;
    Random& rnd = stage_.services.core.rnd;
    const int count = roll_count(roll.drop_rate);
    // A chance of 0.25 becomes 25, and rolls from 1 to 25 pass. The lane is checked last, when
    // there is something to throw.
    if (count <= 0 || rnd(1, 100) > std::round(roll.drop_chance * 100) || !stage_.checked_lane(roll.lane)) return;
    // Reported once for the whole roll, and before the throwing, because `throw_drop` reads the
    // tutorial's current step.
    stage_.report_step_action("on_monster_kill");
    for (const DeathBit& death_bit : rnd.chooseNR(roll.death_bits, count)) {
        throw_drop(death_bit, roll.at + scatter(rnd, {0, -20}, {60, 0}), roll.lane);
    }
}

int Drops::roll_count(CountRange range) const {
    // A fixed count is taken as it is, without the truck's multiplier.
    if (range.low >= range.high) return range.low;
    const double multiplier = stage_.truck() ? stage_.truck()->stage_traits().drop_rate : 1;
    // Rounds up: a roll of 3 at a multiplier of 1.5 gives 4.5 and so 5 drops.
    return static_cast<int>(std::ceil(multiplier * stage_.services.core.rnd(range.low, range.high)));
}

bool Drops::tutorial_wants_tap() const {
    const Inventory& inv = stage_.services.core.inv;
    const auto tutorial = inv.getItem<ActionFtue>();
    return inv.is_ftue_enabled() && tutorial &&
           (tutorial->current_step == kKillStep || tutorial->current_step == kCollectStep);
}

void Drops::throw_drop(const DeathBit& death_bit, Point at, int lane) {
    const Ref<Drop> drop = stage_.loot_layer->add<Drop>(death_bit, stage_.truck_intact());
    drop->set_position(at);
    // The tutorial stops the road until a drop is tapped, so the fan must leave it one.
    const auto intake = stage_.truck() && !tutorial_wants_tap() ? stage_.truck()->get_bit_magnet() : std::nullopt;
    if (intake) {
        fly_to_fan(*drop, *intake);
    } else {
        let_float(*drop, lane);
    }
}

void Drops::let_float(Drop& drop, int lane) {
    if (Body* body = drop.add_body({.friction = 0, .bounce = 0, .filter = stage_.lane(lane).bit_filter})) {
        body->set_velocity({stage_.services.core.rnd(-10, 10), -50});
        body->set_spin(-100);
        body->set_gravity_scale(kFloatingGravity);
        body->allow_sleep(false);
    }
    // The callback's plain reference holds because the bit itself keeps the drop. The tag stays
    // `none`, so landing does not settle the drop.
    stage_.bits.add({.object = &drop, .lane = lane, .on_tap = [this, &drop] { collect(drop); }});
    if (drop.glow) drop.glow->pulse_outlined_object({.target = 6, .time = 600ms});
    if (tutorial_wants_tap())
        drop.arrow = create_tutorial_arrow(*stage_.loot_layer, drop, {.rotation = 70, .offset = {40, 0}});
}

void Drops::fly_to_fan(Drop& drop, Point intake) {
    Core& core = stage_.services.core;
    // In the foreground, where a pause holds it.
    stage_.foreground->insert(drop);
    // Lasts as long as the flight, so the drop is down to a tenth of its size as it arrives.
    drop.tween({.scale = 0.1, .time = drop.flight_time(intake), .easing = ease::in_expo});
    drop.fly(core, drop.position() + scatter(core.rnd, kDetour), intake + Point{kDetour, 0}, intake);
    // Credited at the start, so the reward does not depend on the flight being finished.
    credit(drop.reward, drop.position());
}

void Drops::collect(Drop& drop) {
    StageTruck& truck = *stage_.truck();
    // Off the list first: a second tap then finds no bit to credit again, and `Bits` does not cull
    // the drop in flight. The body goes too, or physics would pull against the curve.
    stage_.bits.remove_bit(drop);
    drop.remove_body();
    drop.arrow.discard();
    if (drop.glow) drop.glow->remove_outlined_pulse();

    const LootCategory category = drop.reward.category;
    if (category == LootCategory::meat) {
        const Group& body = truck.whole();
        fly_home(drop, body.position() + Point{body.content_width(), -body.content_height()} / 2, -kApproach);
    } else if (const auto counter = truck.get_hud_icon_location(category)) {
        fly_home(drop, *counter, kApproach);
    } else {
        // Without a counter there is nowhere to fly to, but the reward is still credited below.
        drop.remove();
    }
    const auto statistics = stage_.services.core.inv.getItem<Statistics>();
    if (category == LootCategory::cash && statistics) ++statistics->taco_cash;
    credit(drop.reward, drop.position());
}

void Drops::fly_home(Drop& drop, Point target, double approach) {
    Core& core = stage_.services.core;
    const Point way = target - drop.position();
    // Turns the way by a right angle and makes it 300 px long: a way of {300, 400} gives {-240,
    // 180}. A drop already at its target has no direction, and the test avoids dividing by 0.
    Point side = way.length() > 0 ? Point{-way.y, way.x} * (kDetour / way.length()) : Point{};
    if (core.rnd(0, 100) >= 50) side = -side;
    drop.fly(core, drop.position() + side, target + Point{0, approach}, target);
}

void Drops::credit(const LootReward& reward, Point at) {
    announce(reward.bit, at);
    stage_.report_step_action("on_bit_collect");
    switch (reward.category) {
        case LootCategory::meat:
        case LootCategory::topping: return stage_.services.core.inv.addItem(reward.bit, reward.qt);
        case LootCategory::cash: return stage_.truck()->add_cash(reward.qt);
        case LootCategory::scrap: return stage_.truck()->add_scrap(reward.qt);
    }
}

void Drops::announce(const std::string& item, Point at) {
    // The first pickup fixes where the text appears; later ones just raise the count.
    PendingText& pending = pending_.try_emplace(item, PendingText{.at = at}).first->second;
    ++pending.count;
    pending.timer.cancel();
    // Each pickup restarts the wait: three at 0, 6 and 12 ms give one text with +3, due at 22 ms.
    // The count is of drops, not of `reward.qt`.
    pending.timer = stage_.after(kPickupWindow, [this, item] {
        StageServices& services = stage_.services;
        // Takes the entry out, so that the next pickup of this item starts a new count.
        const PendingText due = pending_.extract(item).mapped();
        const std::string text =
            fmt::format("+{} {}", due.count, services.kit.strings.getString(catalogue().at(item).name));
        services.kit.sound.play("pickup");
        services.core.display_bounce_text(due.at, text, kPickupTextSize)->setColor(kPickupGreen);
    });
}

std::vector<Ref<DisplayObject>> Drops::waiting() const {
    std::vector<Ref<DisplayObject>> drops;
    for (const BitRef& bit : stage_.bits.all()) {
        // Drops in flight are not found here, as they were taken off the list or never put on it.
        if (bit->live() && dynamic_cast<Drop*>(bit->object.get())) drops.push_back(bit->object);
    }
    return drops;
}

void Drops::remove_bit_glow() {
    for (const BitRef& bit : stage_.bits.all()) {
        Drop* drop = dynamic_cast<Drop*>(bit->object.get());
        // Emptying `glow` lets a later `collect` skip the pulse, and makes a second call here do
        // nothing.
        if (drop && drop->glow) std::exchange(drop->glow, nullptr)->remove_object_outline();
    }
}

}  // namespace pellvane
