#pragma once

#include "drive/pilot.hpp"
#include "frontend/new_game.hpp"
#include "road/run/run.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {

/// A new game without tutorials, in which the scenes that a run leads to are blank and only note what they are handed.
/// A test fails if the game logs an error that it does not expect.
class OnATrip : public BootedGame {
protected:
    OnATrip() { new_game(); }
    ~OnATrip() override {
        EXPECT_EQ(engine().log.error_count(), expected_errors) << testing::PrintToString(sandbox.lines);
    }

    void new_game(bool tutorials = false) {
        for (const char* name : {scene_id::town, scene_id::title, scene_id::winnipeg}) {
            engine().scenes.add(name, [this](Group& view) { return std::make_unique<Destination>(view, arrival); });
        }
        core().settings.ftue_on = tutorials;
        new_game_setup(world());
    }

    void set_out(TripParams trip = {.gas = 2, .cityname = "Phoenix", .dist = 100}) {
        engine().scenes.go_to(scene_id::action_scene, trip);
        engine().settle();
    }

    pellvane::Run& run() { return *game->run.current; }
    Stage& stage() { return *run().stage; }
    Truck& truck() { return *run().truck; }
    Inventory& inv() { return core().inv; }
    Pilot pilot() { return Pilot(engine()); }
    double gas() { return inv().getItemCount("gas"); }
    bool shows(const std::string& text) { return pilot().find_text(text).has_value(); }
    std::string_view state() { return name_of(*run().states.get_current_state()); }

    void wait(Ms time) { engine().advance(time); }
    /// Gives how long it took.
    Ms wait_until(const std::function<bool()>& done, Ms limit = 120s) {
        const Ms start = engine().now();
        pilot().wait_until(done, "the test's condition", limit);
        return engine().now() - start;
    }
    Ms wait_for_state(StateId id) {
        return wait_until([&] { return run().states.is_in(id); });
    }
    Ms wait_for_scene(const std::string& name) {
        return wait_until([&] { return engine().scenes.current_name() == name; });
    }

    /// From now on whatever comes into view is killed at once, except during a pause.
    void keep_road_clear() {
        stage().every(100ms, [this] {
            if (stage().paused()) return;
            for (const Ref<Entity>& entity : stage().entities.all()) {
                if (entity->tracked && entity->x > 0 && entity->x < core().env.W)
                    entity->take_damage(DamageAmount::max());
            }
        });
    }
    void wreck_truck() { truck().take_damage(DamageAmount::max(), std::string("#catfish")); }

    TownParams arrival;
    int expected_errors = 0;

private:
    struct Destination : Scene {
        Destination(Group& view, TownParams& noted) : Scene(view), params(noted) {}
        void will_show(const SceneParams& given) override { params = given.get<TownParams>(); }

        TownParams& params;
    };
};

}  // namespace pellvane::test
