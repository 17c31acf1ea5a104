#pragma once

#include "road/bosses/ant_boss.hpp"
#include "road/bosses/cop_car.hpp"
#include "road/bosses/devil_chicken.hpp"
#include "road/bosses/devil_son.hpp"
#include "road/bosses/scavenger_mobile.hpp"
#include "road/bosses/vulture_boss.hpp"
#include "road/run/fixture.hpp"

namespace pellvane::test {

/// A trip that goes straight into an encounter, on an empty road.
class InAFight : public OnATrip {
protected:
    static constexpr int kPlentyOfHealth = 1'000'000;

    InAFight() = default;
    explicit InAFight(StateId encounter) { begin(encounter); }

    /// The truck can take anything, and `damage_taken` tells how much that has been.
    void begin(StateId encounter) {
        if (encounter == StateId::cop) carry_delivery();
        set_out();
        truck().vitals.set_health(kPlentyOfHealth);
        run().states.set_state(encounter, {.begin = true});
    }

    void carry_delivery() {
        quest = std::make_shared<QuestRecord>();
        inv().put(quest, 1);
        progress().quests.init();
    }

    int damage_taken() { return kPlentyOfHealth - truck().vitals.health(); }
    int score() { return inv().ensure<Statistics>()->score; }
    int kills_of(const std::string& id) { return inv().ensure<Statistics>()->kills[id]; }
    bool completed(Boss boss) { return (*inv().ensure<BossActionData>())[boss].completed; }

    std::vector<Ref<Entity>> all_of(std::string_view id) {
        auto found = stage().entities.all();
        std::erase_if(found, [id](const Ref<Entity>& entity) { return entity->id() != id || entity->dead; });
        return found;
    }
    template <class Kind = Entity>
    Ref<Kind> the(std::string_view id) {
        const auto found = all_of(id);
        return found.empty() ? nullptr : entity_cast<Kind>(found.front());
    }

    Ms wait_for_behavior(const Entity& boss, std::string_view behavior) {
        return wait_until([&] { return boss.behaviors.current_behavior() == behavior; });
    }
    /// Has a boss that has not opened yet play just this.
    static void rehearse(Entity& boss, const std::string& behavior) {
        boss.cancel_timers();
        boss.isVisible = true;
        boss.behaviors.insert_behavior(0, {behavior});
        boss.behaviors.next_behavior();
    }
    /// The behaviours that it plays in that time.
    std::set<std::string> watch(const Entity& boss, Ms time) {
        std::set<std::string> seen;
        for (const Ms end = engine().now() + time; engine().now() < end; engine().step()) {
            seen.insert(boss.behaviors.current_behavior());
        }
        return seen;
    }

    void swerve(int step) { pilot().key(step < 0 ? "up" : "down"); }

    std::shared_ptr<QuestRecord> quest;
};

/// Timers and sequences each round up to a step, and a chain of them adds that up.
inline testing::AssertionResult about(Ms took, Ms expected) {
    if (std::chrono::abs(took - expected) <= 120ms) return testing::AssertionSuccess();
    return testing::AssertionFailure() << took.count() << " ms, not " << expected.count();
}

inline testing::AssertionResult between(int value, int low, int high) {
    if (value >= low && value <= high) return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " is not from " << low << " to " << high;
}

}  // namespace pellvane::test
