/*
 * Runs the ant's fight as a script of named behaviors. custom_init() equips the module that
 * script() builds, whose records pair animations with callbacks for their start, steps and end.
 * The patterns in phases() chain those names, and each ends in "reset", where rest() brings the
 * ant back and starts another pattern. Death leaves the script behind: on_death() drops the module
 * and the timers, sprays gore, and hands over to collapse() after 1500 ms.
 */
#include "road/bosses/ant_boss.hpp"

#include "core/core.hpp"
#include "progress/progress.hpp"
#include "road/bosses/definitions.hpp"
#include "road/creatures/ant_spawn.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

// return_to_start() and surface_at() add this to a fresh baseline, so repeated placements do not
// sink the ant any further.
constexpr double kBelowBaseline = 20;
constexpr int kSecondPhaseBelow = 4000;
constexpr int kYoungHealth = 200;

constexpr Point kMouth{-78, -35};
constexpr Ms kBallInterval = 30ms;
constexpr int kStreamBalls = 20;
constexpr int kSweepBalls = 10;
constexpr double kAimSpread = 15;
constexpr DamageRange kAcidDamage{100, 200};

constexpr Ms kDeathThroes = 1500ms;

// Each pattern is a list of keys into the module from script(), so a behavior renamed there must
// be renamed here as well.
const PhaseTable& phases() {
    static const PhaseTable table{
        {.speed = 1, .patterns = {{"long-attack", "reset"}, {"long-attack", "long-attack", "surprise", "reset"}}},
        {.speed = 1.5,
         .patterns = {{"long-attack", "long-attack", "spawn", "long-attack", "reset"},
                      {"long-attack", "spawn", "long-attack", "reset"},
                      {"long-attack", "surprise", "surprise", "spawn", "long-attack", "reset"},
                      {"surprise", "long-attack", "spawn", "long-attack", "reset"}}}};
    return table;
}

Pictures pieces_from(int first) {
    return numbered_pictures(mutant_file("antboss/antboss_piece_"), first, 4, 2);
}

// Frame ranges can run backwards: "submerge" takes the spawning frames from 13 down to 9, which is
// the tail of "emerge" in reverse.
AnimationRecord ant_animation() {
    const auto attack = [](std::initializer_list<int> numbers) { return frame_names("antboss_attack_", numbers, 2); };
    const auto spawning = [](int first, int last) { return frame_names("antboss_spawning_", first, last, 2); };
    const std::string hit = "antboss_hit";
    return {
        mutant_file("antboss/antboss_atlas.png"),
        {{"attack", attack({1, 2, 3, 2, 1, 4, 1}), 400ms, 1},
         {"long-attack", attack({1, 2, 3, 2, 1, 4}), 400ms, 1},
         {"attack-hold", attack({4}), 500ms},
         {"roar", attack({1, 2, 3, 2, 1, 4, 1}), 800ms, 1},
         {"idle", attack({1, 1, 4, 1, 1, 1, 4, 4, 4, 1, 1, 1}), 1500ms},
         hit_sequence(hit),
         {"dying", {hit}, 500ms},
         {"wait", attack({1}), 150ms, 1},
         {"wait-submerged", spawning(1, 1), 150ms},
         {"emerge", spawning(1, 13), 1100ms, 1},
         {"pitfall", spawning(1, 9), 760ms, 1},
         {"submerge", spawning(13, 9), 600ms, 1},
         {"slam", joined({spawning(13, 13), spawning(13, 13), attack({3}), {hit, hit, hit}, attack({3})}), 640ms, 1}}};
}

}  // namespace

void AntBoss::custom_init() {
    y += kBelowBaseline;
    equip(32, script());
}

BehaviorModule AntBoss::script() {
    BehaviorModule module;
    module["present"] = opening();
    module["reset"] = {.anims = {"wait-submerged"}, .pre = {[this] { rest(); }}};
    module["surprise"] = ambush({"wait-submerged", "emerge", "submerge"}, 2000ms, 700);
    module["spawn"] = ambush({"wait-submerged", "emerge", "dying", "submerge"}, 1000ms, 1024);
    // The young come 250 ms after the ant begins to emerge. ambush() sets no step callbacks of its
    // own, so this assignment overwrites nothing.
    module["spawn"].step = {{"emerge", [this] { after(250ms, [this] { call_up_young(); }); }}};
    module["long-attack"] = spitting([this] { spit_stream(); }, "surprise");
    module["long-attack-2"] = spitting([this] { spit_sweeps(); }, "long-attack-2");
    // The first flag protects the ant while it emerges; the second lets a lane change send it
    // under once it idles.
    module["idle"] = {.anims = {"emerge", "idle"},
                      .interruptible = true,
                      .step_interruptible = {false, true},
                      .default_next = "idle"};
    module["hit"] = {.anims = {"hit", "wait"}, .default_next = "submerge"};
    module["submerge"] = {.anims = {"submerge"}, .post = {[this] { pit_and_return(); }}};
    return module;
}

// Two marks within "emerge" fix the order: the clearing comes at 5, ahead of on_enter_boss() at 9.
BehaviorRecord AntBoss::opening() {
    const auto clear_mound = [this] { kill_all_on(*this); };
    const auto shake = [this] { services.core.shake_display(1); };
    return {.anims = {"emerge", "slam", "slam", "roar", "slam", "submerge"},
            .pre = {sounds({"antboss-emerge"})},
            .animstep = {{"emerge", 5, clear_mound}, {"emerge", 9, [this] { on_enter_boss(); }}},
            .step = {{"slam", shake}, {"slam", sounds({"antboss-slam"})}},
            .post = {[this] { after(500ms, resume_from_boss_present); }, [this] { pit_and_return(); }},
            .default_next = "long-attack"};
}

// The wait is spent hidden. The truck's lane is read when the wait ends, not when it begins, so a
// lane change in the meantime does not shake the ant off.
BehaviorRecord AntBoss::ambush(BehaviorNames anims, Ms wait, double at_x) {
    const auto burst_out = [this, at_x] {
        surface_at(truck().current_lane, at_x);
        isVisible = true;
        behaviors.advance_behavior();
    };
    const auto lie_low = [this, wait, burst_out] {
        isVisible = false;
        after(wait, burst_out);
    };
    return {.anims = std::move(anims),
            .pre = {lie_low},
            .post = {[this] { pit_and_return(); }},
            .default_next = "surprise"};
}

// The volley starts together with its sound and a timer of 1000 ms. A stream of 20 balls at 30 ms
// takes about 600 ms, and two sweeps about 660 ms, so either is out before that timer advances the
// behavior. A longer volley needs a longer timer.
BehaviorRecord AntBoss::spitting(Callback volley, std::string default_next) {
    return {.anims = {"idle", "long-attack", "attack-hold", "submerge"},
            .pre = {advance_after(1000ms)},
            .step = {{"long-attack", std::move(volley)},
                     {"long-attack", sounds({"antboss-attack"})},
                     {"long-attack", advance_after(1000ms)}},
            .post = {[this] { pit_and_return(); }},
            .default_next = std::move(default_next)};
}

void AntBoss::rest() {
    cancel_tweens(kRoadMovement);
    return_to_start();
    // The truck may change lanes during these 100 to 300 ms, so the ant is placed a second time
    // before it starts to move.
    after(Ms{services.core.rnd(100, 300)}, [this] {
        return_to_start();
        start();
        start_pattern(phases());
    });
}

void AntBoss::return_to_start() {
    move_to_lane(truck().current_lane);
    set_position({services.core.env.W + content_width(), baseline() + kBelowBaseline});
}

void AntBoss::surface_at(int in_lane, double at_x) {
    cancel_tweens(kRoadMovement);
    if (in_lane != lane) move_to_lane(in_lane);
    set_position({at_x, baseline() + kBelowBaseline});
    start();
}

void AntBoss::pit_and_return() {
    // The pit takes the ant's present lane and position, so it has to be spawned before
    // return_to_start() changes them.
    stage().entities.spawn_entity(kPitId, lane, x, y);
    cancel_tweens(kRoadMovement);
    return_to_start();
    start();
}

void AntBoss::submerge_at_lane_changes() {
    services.core.messages.add_message<msg::TruckLaneChange>(*this,
                                                             [this] { behaviors.interrupt_behavior({"submerge"}); });
}

void AntBoss::call_up_young() {
    behaviors.advance_behavior();
    for (const int beside : kRoadLanes) {
        if (beside == lane) continue;
        const auto young = entity_cast<AntSpawn>(stage().entities.spawn_entity("entity_antspawn", beside, x));
        // Setting health and maximum together lets the young begin at full health, with 200
        // points.
        young->health = young->max_health = kYoungHealth;
        young->emerge_now();
    }
}

// Target, lane and bite are captured once, when the volley begins. All 20 balls therefore head for
// where the truck was then, and only the scatter is drawn anew for each.
void AntBoss::spit_stream() {
    const auto ball = [this, target = truck().get_target(position()), in_lane = truck().current_lane,
                       bite = one_bite()] { spit(target + scatter(services.core.rnd, kAimSpread), in_lane, bite); };
    every(kBallInterval, ball, kStreamBalls);
}

// Spits along two neighboring lanes, the ant's own first. From an outer lane the second is the
// middle one; from the middle it is either side at random. Both sweeps share one bite, so the pair
// hurts the truck at most once.
void AntBoss::spit_sweeps() {
    const int middle = kRoadLanes[1];
    const int second = lane == middle ? services.core.rnd.pick(std::array{middle - 1, middle + 1}) : middle;
    const int direction = second > lane ? 1 : -1;
    const Callback bite = one_bite();
    sweep(lane, direction, bite);
    // The first sweep lasts 10 x 30 = 300 ms, which leaves a gap of about 60 ms before the second.
    after(360ms, [this, second, direction, bite] { sweep(second, direction, bite); });
}

// The aim drifts by 4 per ball toward the side of the second lane. With direction 1 it starts at
// 85 above the lane's y and ends at 85 - 4 * 9 = 49 above it; with direction -1 it goes from 45 to
// 81.
void AntBoss::sweep(int in_lane, int direction, Callback bite) {
    const double first_y = stage().lane(in_lane).y - 65 - 20 * direction;
    const auto ball = [this, in_lane, direction, first_y, bite](int count) {
        const double aim_x = truck().whole().x + 280 + services.core.rnd(-kAimSpread, kAimSpread);
        spit({aim_x, first_y + 4 * direction * (count - 1)}, in_lane, bite);
    };
    every(kBallInterval, ball, kSweepBalls);
}

void AntBoss::spit(Point target, int in_lane, Callback bite) {
    attacks::create_stream_acidball(stage(), {.from = position() + kMouth, .to = target, .lane = in_lane}, true,
                                    std::move(bite));
}

// The flag sits behind a shared pointer because the callback is copied into every ball; with a
// plain bool each copy would bite for itself. The ant is not captured, only the stage and the
// source's name.
Callback AntBoss::one_bite() {
    return [&road = stage(), source = definition.name_id, bitten = std::make_shared<bool>(false)] {
        if (std::exchange(*bitten, true)) return;
        road.truck()->take_damage(road.services.core.rnd(kAcidDamage.min, kAcidDamage.max), source);
    };
}

// From 9000 health this takes more than 5000 points of damage; with exactly 4000 left the ant is
// still in its first phase.
void AntBoss::on_hit(DamageAmount, const HitOptions&) {
    if (health < kSecondPhaseBelow) step = 2;
}

/// It leaves the stage's list unbooked, and writhes in the foreground until it collapses.
void AntBoss::on_death(const HitOptions&) {
    dead = false;
    stage().entities.remove_entity(*this);
    services.progress.game_connect.set_progress(Achievement::killed_ant_boss, 100);
    behaviors.remove_module();
    // This has to come before the gore and the collapse are scheduled below, or it would cancel
    // them too.
    cancel_timers();
    stage().foreground->insert(*this);
    // The ant may have been hidden by the wait of an ambush.
    isVisible = true;
    health_bar->isVisible = false;
    play_animation("dying");

    // One round is 17 bursts at 30 ms, about 510 ms. The second round starts at 600 ms and ends
    // near 1110 ms, well before collapse() at 1500 ms.
    const auto spray_gore = [this] { spray(default_guts(), 4, 30ms, 17); };
    spray_gore();
    after(600ms, [this, spray_gore] {
        spray(pieces_from(2), 1, 120ms, 4);
        spray_gore();
    });
    after(kDeathThroes, [this] { collapse(); });
}

// Lane and position are read at each burst, not when the spraying is set up, so the gore follows
// the ant.
void AntBoss::spray(Pictures images, int count, Ms interval, int times) {
    const auto shower = [this, images = std::move(images), count] {
        spawn_gibshower(stage(),
                        {.images = images, .count = count, .lane = lane, .at = {x, y - 40}, .velocity = {-150, -400}});
    };
    every(interval, shower, times);
}

/// The stage does not book it, as it has left the stage's list.
void AntBoss::book_kill() {
    Inventory& inv = services.core.inv;
    // Missing statistics are worth a warning but do not lose the kill: ensure() supplies them on
    // the next line.
    if (!inv.getItem<Statistics>()) services.core.log.warning("Time to add some stats!");
    ++inv.ensure<Statistics>()->kills[id()];
}

void AntBoss::collapse() {
    stage().entities.spawn_entity(kPitId, lane, x - 4, y)->no_update = true;
    // The truck's death has erased the game that the kill would count for.
    if (stage().truck_intact()) book_kill();
    // The explosion needs the ant's picture and position, so it comes before the cleanup. The
    // death notice goes out last, which means that a listener hears of the death only after the
    // throes.
    spawn_bit_explosion(*this, {x, y - image->content_height()});
    cleanup();
    if (death_notify) death_notify();
}

EntityDefinition bosses::ant() {
    return mutant({.id = kAntBossId,
                   .name = "Ant Boss",
                   .name_id = "#ant-boss",
                   .make = make_entity<AntBoss>,
                   .animation = ant_animation(),
                   .health = 9000,
                   .flammable = false,
                   .death_bits = {meat_drop("antmeat")},
                   .drop_rate = {5, 10},
                   .unique_gibs = pieces_from(1),
                   .unique_gib_count = CountRange{3, 4},
                   .hit_sound = "antboss-hit",
                   .death_sound = "antboss-death"});
}

}  // namespace pellvane
