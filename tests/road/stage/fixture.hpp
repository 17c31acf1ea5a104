/*
 * Provides the road on which the stage tests run: a real game in a sandbox, with background, lanes
 * and physics, and a fake truck that records instead of acting. The constructor registers the
 * walker, opens the road and hooks the stage's update to each frame, so stepping the engine is all
 * that moves a test forward. Tests then spawn creatures, wait with until() and look at the result
 * through the truck's notes, the list of sounds or the pictures on screen. TearDown compares the
 * number of logged errors with what the test announced.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/game.hpp"
#include "road/stage/background.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/stage.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {

/// A box of 260 x 150 that notes what is done to it.
class FakeTruck final : public Group, public StageTruck {
public:
    FakeTruck(Group& parent, Core& core) : Group(parent), core_(core) {
        x = 100;
        // Anchored at its lower left corner, so the box spans x to x + 260 and rises 150 above y.
        add_rect({260, 150}, {.anchorX = 0, .anchorY = 1});
        can_fire_gun = true;
    }

    Traits stage_traits() const override { return {}; }
    Group& whole() override { return *this; }
    void update() override {}
    double chassis_width() const override { return width(); }
    Point get_front() const override { return {x + 260, y - 100}; }
    std::vector<Bounds> get_hitbox() const override { return {content_bounds()}; }
    Point get_target(Point) override { return content_bounds().centre(); }
    std::array<Point, 2> wheel_contacts() const override { return {Point{x + 200, y - 4}, Point{x + 50, y - 4}}; }
    std::optional<Point> get_bit_magnet() const override { return fan; }
    // Only records the hit. The truck never breaks by itself; a test that needs a wreck sets
    // destroyed.
    void take_damage(DamageAmount amount, const std::string& source) override {
        hits.push_back(amount), killer = source;
    }
    void apply_hit_knockback() override { note("knockback"); }
    void apply_death_knockback(Point) override { note("wreck pushed"); }
    void distort(bool on) override { wobbling = on; }
    // note() returns true, so the answer depends on automatic alone.
    bool begin_shot(Point) override { return note("shot") && automatic; }
    void adjust_gun_angle(Point) override {}
    void end_shot() override { note("cease fire"); }
    void fire_missile(Point target) override { rockets.push_back(target); }
    void switch_off_flamethrower() override { note("flame off"); }
    // The new lane number is also the answer: any lane but 0 counts as true.
    bool shift_lane_up() override { return --current_lane; }
    bool shift_lane_down() override { return ++current_lane; }
    // Loot goes straight into the inventory, where tests can count it, without any display in
    // between.
    void add_cash(int amount) override { core_.inv.addItem("cash", amount); }
    void add_scrap(int amount) override { core_.inv.addItem("scrap", amount); }
    void add_propane(int amount) override { core_.inv.addItem("propane", amount); }
    std::optional<Point> get_hud_icon_location(LootCategory) const override { return Point{900, 40}; }
    void debug_kill() override {}
    void debug_heal() override {}
    void debug_set_tank(bool) override {}

    std::vector<DamageAmount> hits;
    std::string killer;
    std::vector<Point> rockets;
    // Counts by word. Reading a word that was never noted gives 0.
    std::map<std::string, int> noted;
    // Where the fan pulls loot to; empty means that there is no pull.
    std::optional<Point> fan;
    bool wobbling = false;

private:
    // The count is at least 1 after the increment, so this returns true.
    bool note(const std::string& what) { return ++noted[what]; }

    Core& core_;
};

/// A melee mutant of 100 hit points that always drops one steak.
inline EntityDefinition walker() {
    const std::string folder = "_gfx/entities/mutants/zombie/";
    // Tests rely on these numbers: equal damage bounds make each strike 7, the attack's 400 ms
    // enter the time between strikes, and 100 health turns shares of damage into plain points.
    return {.id = "walker",
            .name_id = "#rad-ripper",
            .animation = {folder + "zombie_atlas.png",
                          {{"move", frame_names("zombie_walk_", 1, 8, 2), 1000ms},
                           {"attack", frame_names("zombie_attack_", 1, 4, 2), 400ms, 1},
                           {"hit", {"zombie_hit"}, 150ms, 1}}},
            .health = 100,
            .speed = 0.05,
            .min_damage = 7,
            .max_damage = 7,
            .death_bits = {meat_drop("asadameat")},
            .unique_gibs = {folder + "zombie_piece1.png", folder + "zombie_piece2.png"},
            .death_effect = DeathEffect::blood};
}

/// A moving road of nine lanes with a fake truck in lane 5, updated every frame. Nothing may log an error unasked.
class OnTheRoad : public ::testing::Test {
protected:
    explicit OnTheRoad(DeviceProfile device = DeviceProfile::desktop)
        : game({.engine = sandbox.options(device), .open_first_scene = false}) {
        // Spawning looks creatures up by id, so the walker is registered before any test body
        // runs.
        services.definitions.add(walker());
        open_road();
        engine.display.root().each_frame([this] { stage->update(); });
        engine.display.root().listen(engine.audio.started, [this](const std::string& path) { sounds.push_back(path); });
    }
    void TearDown() override {
        // An exact comparison: an announced error that does not occur fails the test too.
        EXPECT_EQ(engine.log.error_count(), expected_errors) << ::testing::PrintToString(sandbox.lines);
    }

    // The order matters: the lanes are taken from the background, and the truck needs its lane 5
    // to exist when it is added.
    void open_road(Scenery scenery = Scenery::desert) {
        view = engine.display.root().add_group();
        engine.physics.start(false);
        engine.physics.set_gravity({-7, 9});
        background = view->add<Background>(services, scenery, Zone::A);
        background->begin();
        stage = services.new_stage(*view);
        add_road_lanes(*stage, *background);
        stage->set_speed(background->current_road_speed());
        truck = view->add<FakeTruck>(core);
        stage->add_truck(*truck, 5);
    }

    void halt() {
        // Background, stage speed and gravity change together. Otherwise loose pieces would still
        // drift left on a road that stands.
        background->stop();
        stage->set_speed(0);
        engine.physics.set_gravity({0, 12});
    }

    Ref<Entity> spawn(int lane, double x, std::string_view id = "walker") {
        return stage->entities.spawn_entity(id, lane, x);
    }
    // Needs an existing lane, as the result is used at once. Besides switching off its own
    // behavior and speed, it cancels tweens already begun by spawning, which would still move the
    // creature.
    Ref<Entity> spawn_still(int lane, double x) {
        const Ref<Entity> entity = spawn(lane, x);
        entity->custom_behavior = entity->no_update = true;
        entity->speed = 0;
        entity->cancel_tweens();
        return entity;
    }

    /// Steps until it holds; false if it has not within the time.
    bool until(const std::function<bool()>& condition, Ms within = 10s) {
        // The condition is tested before the first step, so one that already holds costs no time.
        // It is also tested before the clock, so success on the last frame still counts.
        for (const Ms end = engine.now() + within; !condition(); engine.step()) {
            if (engine.now() > end) return false;
        }
        return true;
    }

    /// How many objects show a picture with that in its path, or exactly that text.
    int showing(std::string_view what) { return count_in(engine.display.root(), what); }
    // A picture or label counts as 0 or 1 and ends the search there; other groups are summed over
    // their children. Part of a path is enough for a picture, so "guts" finds all the guts, while
    // a label must match in full.
    static int count_in(const DisplayObject& object, std::string_view what) {
        if (const auto* picture = dynamic_cast<const Picture*>(&object))
            return picture->path().find(what) != std::string::npos;
        if (const auto* label = dynamic_cast<const ShadowedText*>(&object)) return label->getText() == what;
        int count = 0;
        if (const Group* group = object.as_group()) {
            for (const auto& child : group->children()) count += count_in(*child, what);
        }
        return count;
    }
    // Looks for the translated text, so it holds in whatever language the game runs.
    int dodges() { return showing(game.kit.strings.getString("#dodged")); }

    // The order of these members matters. The sandbox supplies the options for the game, and the
    // references below are bound to parts of the game, so each must be built before what uses it.
    // The view comes after the game and is therefore destroyed first.
    Sandbox sandbox;
    std::vector<std::string> sounds;
    Game game;
    Engine& engine = game.engine;
    Core& core = game.core;
    StageServices& services = game.stage;
    Owned<Group> view;
    Ref<Background> background;
    Ref<Stage> stage;
    Ref<FakeTruck> truck;
    // Set by a test that provokes errors on purpose, to the exact number.
    int expected_errors = 0;
};

}  // namespace pellvane::test
