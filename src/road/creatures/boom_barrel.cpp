/*
 * Sets up a roadside barrel whose death is its one weapon. Destroying it damages the entities
 * inside a box around it, and the truck too if it is close enough in both lane and position. Other
 * barrels in that box take the same damage, far above their own health of 50, so one explosion can
 * run on through a row.
 */
#include "core/collision.hpp"
#include "core/core.hpp"
#include "road/creatures/bystander.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::creatures {

namespace {

constexpr double kScale = 1.5;
constexpr Point kBlastCentre{0, -36};
constexpr Size kBlastSize{400, 200};
constexpr DamageRange kBlastDamage{350, 450};
constexpr double kPusScale = 1.5;
constexpr double kExplosionScale = 2.5;
constexpr double kLeastTruckShare = 0.10;
constexpr double kTruckShareSpread = 0.05;

/// Harmless to touch, but it blows up when it is destroyed, and sets off its neighbours.
class BoomBarrel : public Obstruction<0> {
public:
    using Obstruction::Obstruction;

private:
    void custom_init() override {
        image->set_scale(kScale);
        play_animation("bubble");
    }

    void on_death(const HitOptions&) override {
        const Bounds blast = Bounds::around(position() + kBlastCentre, kBlastSize);
        services.core.shake_display(2);
        for (const Ref<Entity>& victim : stage().entities.get_entities_within_bounds(blast, {}, this)) {
            // Entities lose points, 350 to 450 with a separate draw for each, whereas the truck
            // below loses a share of its health.
            victim->take_damage(services.core.rnd(kBlastDamage.min, kBlastDamage.max));
        }
        if (reaches_truck(blast)) {
            // A fraction stands for a share: a draw of 0.4 costs the truck 0.10 + 0.4 * 0.05,
            // which is 12 percent.
            truck().take_damage(kLeastTruckShare + services.core.rnd() * kTruckShareSpread, definition.name_id);
        }
        splash_pus(*this, kPusScale);
        explode_in_lane(*this, kExplosionScale);
        cancel_tweens();
        burst_from_picture(*this);
    }

    bool reaches_truck(const Bounds& blast) const {
        // Anywhere off the road counts as right beside it.
        const int near_lane = std::clamp(lane, kRoadLanes.front() - 1, kRoadLanes.back() + 1);
        // If the road's lanes were 1 to 3, a barrel in lane 5 would count as in lane 4 and could
        // reach a truck in lane 3 but not one in lane 2. A truck two lanes away is spared even
        // where the boxes overlap.
        if (!stage().truck_intact() || std::abs(truck().current_lane - near_lane) > 1) return false;
        return std::ranges::any_of(truck().get_hitbox(), [&](const Bounds& box) { return doAABBsOverlap(box, blast); });
    }
};

}  // namespace

void add_boom_barrel(EntityRegistry& registry) {
    const std::string folder = "_gfx/entities/boom-barrel/";
    registry.add(
        inanimate({.id = "entity_boombarrel",
                   .name = "Boom Barrel",
                   .name_id = "#boombarrel",
                   .make = make_entity<BoomBarrel>,
                   .animation = {folder + "boom-barrel.png", {{"bubble", frame_names("nukebarrel_", 1, 8, 2), 1100ms}}},
                   .health = 50,
                   .death_bits = scrap_drops(numbered_pictures(folder + "boombit_", 1, 4)),
                   .drop_rate = {3, 5},
                   .unique_gibs = numbered_pictures(folder + "boomgib_", 1, 3),
                   .unique_gib_count = CountRange{8, 14},
                   .death_sound = "explosion"}));
}

}  // namespace pellvane::creatures
