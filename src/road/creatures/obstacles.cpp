// What blocks a lane and has to be driven round.

#include "core/core.hpp"
#include "core/display/outlined_object.hpp"
#include "road/creatures/bystander.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/creatures/wheel_trap.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::creatures {

namespace {

constexpr Color kWarningRed{0.9, 0, 0};
constexpr double kSpikeDamageShare = 0.08;

/// Holds the picture by its middle, that far above the lane's baseline.
void raise_picture(Entity& obstacle, double height) {
    obstacle.image->place({.y = -height, .anchorY = 0.5});
}

// `image` ends up pointing at a new object, so a position set on the old picture is lost with it.
void outline_in_red(Entity& obstacle) {
    const auto outlined = create_outlined_object(obstacle, obstacle.definition.image, kWarningRed);
    outlined->to_back();
    obstacle.image->remove();
    obstacle.image = outlined;
}

class RockPile : public Obstruction<33> {
public:
    using Obstruction::Obstruction;

    /// Too heavy to be lifted: it shatters, and takes the scoop with it.
    void knock_airborne() override {
        // Comes before the truck is looked up, so the rocks shatter even when there is no truck
        // left to knock back.
        take_damage(DamageAmount::max());
        Truck* player = truck_of(stage());
        if (!player) return;
        player->apply_hit_knockback();
        // The knockback comes either way, but only a truck that has the scoop gets it switched
        // off.
        if (player->upgrades.has(kMonsterScoop)) player->upgrades.toggle_upgrade(kMonsterScoop, false);
    }

private:
    void custom_init() override {
        // The outline has to come first, because raising acts on the current `image`, which
        // outlining replaces.
        outline_in_red(*this);
        raise_picture(*this, 35);
    }
};

class Spikes : public WheelTrap {
public:
    using WheelTrap::WheelTrap;

    void move(bool) override { stage().move_with_stage(*this, speed); }
    // Ignores the options, so each blow hands over the same 0.08.
    DamageAmount deal_damage(BlowOptions) override { return kSpikeDamageShare; }

private:
    void custom_init() override {
        // Decided once, when the trap is set up: a truck on cart wheels gets no red warning. The
        // picture is raised in both cases, so that call stays outside the condition.
        if (!on_cart_wheels(services.core)) outline_in_red(*this);
        raise_picture(*this, 25);
    }

    bool catches(const Truck& victim, const DisplayObject& wheel) const override {
        return std::abs(wheel.local_to_content().x - victim.x - x) < image->width() / 2;
    }

    // Either the truck type or a single fitted part is enough. Both strings are compared whole, so
    // a renamed type or part has to be changed here too.
    static bool on_cart_wheels(Core& core) {
        return get_current_truck_type(core) == "truck-western" ||
               std::ranges::count(get_current_truck_parts(core), "westerntires") > 0;
    }
};

/// The burnt-out rig of the scrap gang. It would shed scrap under fire, but as it stands it refuses every hit.
class JunkerHulk : public Obstruction<0> {
public:
    using Obstruction::Obstruction;

private:
    void on_hit(DamageAmount amount, const HitOptions&) override {
        if (!amount.is_max() && services.core.rnd() <= 0.5) burst_from_picture(*this);
    }
};

// With 100000 health it outlasts ordinary damage, and the maximum dealt in `knock_airborne` still
// breaks it. Five to ten pieces come from four pictures, so at least one picture repeats.
EntityDefinition rock_pile() {
    return inanimate({.id = "entity_rocks",
                      .name = "Rocks",
                      .name_id = "#rock-pile",
                      .make = make_entity<RockPile>,
                      .image = roadside_file("rockpile/rock_pile.png"),
                      .health = 100000,
                      .internal_box = BoxShape{.w = 0.5, .x_off = -43},
                      .show_health = false,
                      .ignore_hammer = true,
                      .unique_gibs = numbered_pictures(roadside_file("rockpile/rockpile_bit_"), 1, 4, 2),
                      .unique_gib_count = CountRange{5, 10},
                      .death_sound = "sign-destroy"});
}

// `ignore_truck` keeps the trap out of the usual collision with the truck; it goes by the wheels
// instead, through `catches`.
EntityDefinition spikes() {
    return inanimate({.id = "entity_spikes",
                      .name = "Spikes",
                      .name_id = "#spikes",
                      .make = make_entity<Spikes>,
                      .image = roadside_file("spikes/spike_trap.png"),
                      .can_kill = false,
                      .ignore_truck = true,
                      .ignore_hammer = true});
}

EntityDefinition junker_hulk() {
    // Each of the four pictures is listed twice, which gives `scrap_drops` eight entries to work
    // from.
    const Pictures scrap = numbered_pictures(roadside_file("scrappile/scrappile_piece"), {1, 1, 2, 2, 3, 3, 4, 4});
    // The only one of the three obstacles to set `impassable`. Like the spikes it has `can_kill`
    // off, and its picture is a wreck from the truck folder instead of a roadside file.
    return inanimate({.id = "entity_junkerhulk",
                      .name = "Scrap",
                      .name_id = "#junker-hulk",
                      .make = make_entity<JunkerHulk>,
                      .image = road_gfx + "truck-chassis/deaths/scavengertruck_destroyed.png",
                      .health = 20000,
                      .internal_box = BoxShape{.w = 0.75, .x_off = -50},
                      .show_health = false,
                      .can_kill = false,
                      .impassable = true,
                      .ignore_hammer = true,
                      .death_bits = scrap_drops(scrap),
                      .drop_chance = 0.5,
                      .death_sound = "trashcan-shot"});
}

}  // namespace

// An obstacle defined above is registered only if it stands in this list, and the functions in it
// must share one signature for the loop to compile.
void add_obstacles(EntityRegistry& registry) {
    for (const auto define : {rock_pile, spikes, junker_hulk}) registry.add(define());
}

}  // namespace pellvane::creatures
