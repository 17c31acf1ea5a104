/*
 * Puts a fresh truck on the road and gives tests the means to set creatures before it and measure
 * the harm they do. The truck starts from a known health, so the damage taken is a plain
 * difference, and sampling that difference as time runs tells one blow from the next. The
 * constructor already sets a truck out, so a test can place creatures at once.
 */
#pragma once

#include "road/stage/fixture.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::test {

/// The road with a real truck of 10,000 hit points and no armour in lane 5.
class AmongCreatures : public OnTheRoad {
protected:
    static constexpr int kHealth = 10000;

    AmongCreatures() { set_out(); }

    // Discards the previous truck first, so a test may call it again halfway for an undamaged one
    // back in lane 5. The health is set after init_stats, so that the known figure is the one that
    // stands.
    void set_out(std::vector<std::string> parts = {}) {
        truck.discard();
        player.discard();
        core.inv.setItemCount("health", 1000);
        core.inv.ensure<Statistics>();
        core.inv.ensure<CurrentTruck>()->parts = std::move(parts);
        player = add_current_truck(services, *view);
        player->x = 5;
        player->set_start_position();
        player->init_stats();
        player->vitals.restart_with(kHealth);
        stage->add_truck(*player, 5);
        player->begin();
    }

    Ref<Entity> meet(const std::string& kind, int lane, double x) { return spawn(lane, x, "entity_" + kind); }
    int damage_taken() const { return kHealth - player->vitals.health(); }
    int drops() const {
        return static_cast<int>(std::ranges::count(stage->loot_layer->children(), "drop", &DisplayObject::name));
    }
    std::vector<Ref<Entity>> all_of(const std::string& kind) const {
        auto found = stage->entities.all();
        std::erase_if(found, [&](const Ref<Entity>& entity) { return entity->id() != "entity_" + kind; });
        return found;
    }
    bool until_gone(const Ref<Entity>& entity) {
        return until([&] { return entity->removed(); }, 20s);
    }

    /// The damage of each step in which the truck lost health, until the condition holds.
    std::vector<int> blows_until(const std::function<bool()>& condition) {
        std::vector<int> blows;
        int before = damage_taken();
        EXPECT_TRUE(until(
            [&] {
                // Compares health once per check, so two hits between checks count as one blow of
                // their sum. It runs before the condition is asked, so a blow in the final step is
                // still recorded.
                if (damage_taken() != before) blows.push_back(damage_taken() - before);
                before = damage_taken();
                return condition();
            },
            20s));
        return blows;
    }

    Ref<Truck> player;
};

inline ::testing::AssertionResult between(double value, double low, double high) {
    if (value >= low && value <= high) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " is not from " << low << " to " << high;
}

}  // namespace pellvane::test
