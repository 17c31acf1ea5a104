/*
 * Supplies the common tools of bosses that fight by queued behaviours: drawing a pattern for the
 * current phase, equipping the boss, and making callbacks that move the queue on. The callbacks
 * hold a plain pointer to the boss, so they must not be run once it is gone.
 */
#include "road/bosses/scripted_boss.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "road/stage/health_bar.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr double kPerchShare = 5.0 / 6;

}  // namespace

BehaviorNames pick_pattern(Core& core, const PhaseTable& table, int phase) {
    core.log.print(fmt::format("Picking a pattern for phase {}", phase));
    // Checked before the cast, as phase 0 would wrap round to a huge index. In a table of three,
    // phase 3 reads entry 2 and phase 4 gives an empty pattern.
    if (phase < 1 || phase > std::ssize(table)) return {};
    return core.rnd.pick(table[static_cast<std::size_t>(phase - 1)].patterns);
}

Point ScriptedBoss::perch() const {
    return {kPerchShare * services.core.env.W, kAboveScreenY};
}

double ScriptedBoss::baseline() const {
    return stage().lane(lane).y;
}

void ScriptedBoss::stop_fighting() {
    behaviors.remove_module();
    cancel_timers();
    cancel_tweens();
}

void ScriptedBoss::equip(double bar_y, BehaviorModule module) {
    custom_behavior = ignore_scoop = true;
    health_bar = add<HealthBar>(HealthBar::Kind::boss, Point{0, bar_y});
    behaviors.add_module(std::move(module));
}

void ScriptedBoss::move_to_lane(int to_lane) {
    stage().entities.change_entity_lane(*this, to_lane);
}

void ScriptedBoss::start_pattern(const PhaseTable& table) {
    behaviors.push_behavior(pick_pattern(services.core, table, step));
    behaviors.next_behavior();
}

Callback ScriptedBoss::advance() {
    return [this] { behaviors.advance_behavior(); };
}

Callback ScriptedBoss::next() {
    return [this] { behaviors.next_behavior(); };
}

Callback ScriptedBoss::sounds(std::vector<std::string> ids) const {
    return [this, ids = std::move(ids)] {
        for (const std::string& sound : ids) play_sound(sound);
    };
}

Callback ScriptedBoss::advance_after(Ms delay) {
    // The delay starts when the event runs, not when this callback is made.
    return [this, delay] { after(delay, advance()); };
}

}  // namespace pellvane
