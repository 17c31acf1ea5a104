#pragma once

#include <gtest/gtest.h>

#include "app/game.hpp"
#include "drive/pilot.hpp"
#include "road/stage/background.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {

/// A saved family truck and a moving road for it. Nothing may log an error unasked.
class TruckTest : public ::testing::Test {
protected:
    TruckTest() {
        inv.setItemCount("health", 1000);
        inv.setItemCount("gas", 3);
        game.stage.definitions.add(
            {.id = "crate", .name_id = "#cop-car", .image = "_gfx/hud/pvln_scrap_hud.png", .health = 5000});
        engine.physics.start(false);
        background->begin();
        add_road_lanes(*stage, *background);
        stage->set_speed(background->current_road_speed());
        view->each_frame([this] { stage->update(); });
    }

    void TearDown() override {
        EXPECT_EQ(engine.log.error_count(), expected_errors) << ::testing::PrintToString(sandbox.lines);
    }

    /// Puts the saved truck on the road as a trip does, in place of any earlier one.
    void set_out() {
        truck.discard();
        hud.unload();
        truck = add_current_truck(game.stage, *view);
        truck->x = 5;
        truck->init_stats();
        stage->add_truck(*truck, 5);
        truck->init_hud(controller);
        truck->init_physics(*view);
        truck->on_death = [this] { truck->initiate_death(); };
        truck->begin();
        hud.load(HudLayout::action, view.get());
        hud.show();
    }

    void set_out_with(std::vector<std::string> parts) {
        saved->parts = std::move(parts);
        set_out();
    }

    /// A target that keeps its place on the screen, with its left edge at `left`.
    Ref<Entity> crate(int lane, double left) {
        const auto entity = stage->entities.spawn_entity("crate", lane, left + 40);
        entity->custom_behavior = entity->no_update = true;
        entity->cancel_tweens();
        return entity;
    }

    /// Where the visible pictures with that in their path are, from the truck's origin.
    std::vector<Point> spots_of(std::string_view part) const {
        std::vector<Point> spots;
        for (const Sighting& seen : pilot.visible()) {
            const auto* picture = dynamic_cast<const Picture*>(seen.object.get());
            if (picture && picture->path().find(part) != std::string::npos) {
                spots.push_back(truck->content_to_local(picture->local_to_content()));
            }
        }
        return spots;
    }
    bool shows(std::string_view part) const { return !spots_of(part).empty(); }
    /// Whether a picture with that in its path shows whole on the screen, clear of the truck's own picture.
    bool shows_beside_truck(std::string_view part) const {
        const Bounds truck_box = truck->content_bounds();
        return std::ranges::any_of(pilot.visible(), [&](const Sighting& seen) {
            const auto* picture = dynamic_cast<const Picture*>(seen.object.get());
            if (!picture || picture->path().find(part) == std::string::npos) return false;
            const Bounds box = picture->content_bounds();
            return box.xMin >= 0 && !box.meets(truck_box);
        });
    }
    std::string reading(HudKey key) const { return hud.get_hud_icon(key)->label->getText(); }

    Sandbox sandbox;
    Game game{{.engine = sandbox.options(), .open_first_scene = false}};
    Engine& engine = game.engine;
    Core& core = game.core;
    Inventory& inv = core.inv;
    Hud& hud = game.truck.hud;
    TruckHudController& controller = game.truck.hud_controller;
    Pilot pilot{engine};
    std::shared_ptr<CurrentTruck> saved = inv.ensure<CurrentTruck>();
    Owned<Group> view = engine.display.root().add_group();
    Ref<Background> background = view->add<Background>(game.stage, Scenery::desert, Zone::A);
    Ref<Stage> stage = game.stage.new_stage(*view);
    Ref<Truck> truck;
    int expected_errors = 0;
};

}  // namespace pellvane::test
