/*
 * Builds the devil chicken as a table of named behaviours, each a list of animations with
 * callbacks that move it, lay eggs or hurt the truck. custom_init() fills one module and hands it
 * to equip(); from then on timers and tween callbacks lead from one behaviour to the next. A
 * pattern from phases() is started at the end of a swoop and closes with a swoop, which starts
 * another. Dashes and strafes share has_attacked, which limits each of them to one hit on the
 * truck. Hits raise step as health falls, and death hides the entity and calls death_notify.
 */
#include "road/bosses/devil_chicken.hpp"

#include "core/collision.hpp"
#include "core/core.hpp"
#include "road/bosses/definitions.hpp"
#include "road/bosses/ground_shadow.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/health_bar.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr char kSquawk[] = "devilchicken-attack";
constexpr char kFlapping[] = "devilchicken-flapping";

constexpr Point kBeak{-70, -30};
constexpr Point kVent{30, -50};
constexpr DamageRange kDashDamage{700, 1000};
constexpr DamageRange kStrafeDamage{700, 1000};
constexpr DamageRange kFireballDamage{100, 200};

constexpr int kNearLane = kRoadLanes.back();
constexpr int kSkyLane = 2;
constexpr double kSkimHeight = 90;
constexpr Ms kDiveTime = 750ms;
// Counted from the start of the dive, so the egg drops 200ms before the 750ms dive ends.
constexpr Ms kEggInDive = 550ms;
// The middle of a swoop: the path is mirrored about this x, and this y is reached halfway along
// it.
constexpr Point kSwoopBottom{500, 300};
constexpr Ms kHalfSwoop = 900ms;
constexpr double kBobHeight = 20;
constexpr Ms kHalfBob = 500ms;
// At 50ms apart the ticks last one second, and with five flames each they throw 100 flames in a
// strafe.
constexpr int kStrafeTicks = 20;
constexpr int kFlamesPerTick = 5;

// Each pattern closes with "swoop", since swoop() is what starts the next one. The names have to
// match the keys that add_flights() and add_attacks() put into the module.
const PhaseTable& phases() {
    static const PhaseTable table{
        {.speed = 1,
         .patterns = {{"swoop-enter", "fly-attack", "swoop-exit", "lane-dash", "swoop"},
                      {"swoop-enter", "fly-attack", "fly-attack", "swoop-exit", "swoop"}}},
        {.speed = 1.5,
         .patterns = {{"swoop-enter", "fly-attack", "swoop-exit", "lane-dash", "lane-dash", "swoop"},
                      {"egg-blast", "egg-blast", "swoop"},
                      {"lane-dash", "lane-dash", "lane-dash", "swoop"}}},
        {.speed = 2,
         .patterns = {{"strafe", "strafe", "swoop"},
                      {"egg-blast", "egg-blast", "swoop"},
                      {"strafe", "egg-blast", "strafe", "swoop"}}}};
    return table;
}

// An entry with a closing number plays that many times. One without it, such as "fly" or
// "airborne", runs until a timer or a tween callback moves the behaviour on.
AnimationRecord chicken_animation() {
    const auto numbered = [](const std::string& stem, std::initializer_list<int> numbers) {
        return frame_names("devilchicken_" + stem, numbers, 2);
    };
    const FrameNames flap = bosses::devil_flap("devilchicken_walk_01", "devilchicken_hit");
    return {mutant_file("devilchicken/devilchicken_atlas.png"),
            {{"move", frame_names("devilchicken_walk_", 1, 8, 2), 750ms},
             {"move-backwards", frame_names("devilchicken_walk_", 8, 1, 2), 750ms},
             {"attack", numbered("attack_", {1, 2, 3, 2, 1}), 600ms, 1},
             {"airborne-attack", joined({numbered("flap_", {1}), numbered("fly_", {1, 2, 1}), numbered("flap_", {1})}),
              600ms, 1},
             hit_sequence("devilchicken_hit"),
             {"stun", {"devilchicken_airhit"}, 500ms},
             {"fly", numbered("flying_", {1, 2, 3, 2}), 1000ms},
             {"airborne", numbered("flap_", {2}), 350ms},
             {"slam", {"devilchicken_airborne"}, 750ms, 1},
             {"glide", numbered("flying_", {1}), 450ms, 1},
             {"eggdrop", numbered("flying_", {3}), 150ms, 1},
             {"slice", numbered("flying_", {2}), 150ms},
             {"flap", flap, 1000ms, 2},
             {"celebrate-flap", flap, 1000ms}}};
}

}  // namespace

void DevilChicken::custom_init() {
    airborne = ignore_hammer = true;
    add_devil_shadow(*this);
    // The three methods only add entries, so they all have to run before the module is moved into
    // equip().
    BehaviorModule module;
    add_landings(module);
    add_flights(module);
    add_attacks(module);
    equip(16, std::move(module));
}

// On the ground.

void DevilChicken::add_landings(BehaviorModule& module) {
    // The drop takes 730ms, just less than the 750ms of "slam", so the bird is already down when
    // crash() runs.
    module["present"] = {.anims = {"slam", "flap", "airborne"},
                         .pre = {[this] { drop(); }},
                         .step = {{"slam", [this] { on_enter_boss(); }},
                                  {"slam", [this] { crash(); }},
                                  {"flap", [this] { take_off(); }}},
                         .default_next = "swoop"};
    // The climb belongs to "airborne" and the drop waits for "slam", so the bird is out of sight
    // before it comes down again.
    module["celebrate"] = {.anims = {"airborne", "slam", "celebrate-flap"},
                           .pre = {[this] { celebrate(); }},
                           .prestep = {{"slam", [this] { drop(); }}},
                           .step = {{"slam", [this] { end_fly(); }}, {"slam", [this] { crash(); }}},
                           .default_next = "swoop"};
}

void DevilChicken::drop() {
    // The tween below gives only a y, so the x of the perch is kept for the whole fall.
    set_position(perch());
    tween({.y = baseline(), .time = 730ms, .easing = ease::in_quad});
}

void DevilChicken::crash() {
    services.core.shake_display(2);
    play_sound("devilchicken-crater");
    play_sound(kSquawk);
    const Ref<Picture> crack = stage().floor->add_picture("_gfx/effects/road_crack.png", {.x = x, .y = y - 11});
    stage().bits.add({.object = crack, .road_bound = true});
}

void DevilChicken::take_off() {
    services.core.shake_display(1);
    after(250ms, resume_from_boss_present);
    tween({.y = kAboveScreenY, .time = kDiveTime, .easing = ease::in_quad, .on_complete = [this] {
               behaviors.next_behavior();
               start_fly();
           }});
}

void DevilChicken::celebrate() {
    // Together with the runner's own first step, this skips the climb.
    if (y < 0) return behaviors.advance_behavior();
    climb_out_of_sight();
    // The climb lasts 750ms, which leaves the bird out of sight for 250ms before it drops.
    after(1000ms, advance());
}

// Getting about.

void DevilChicken::add_flights(BehaviorModule& module) {
    const Callback flap = sounds({kFlapping});
    module["swoop"] = {.anims = {"airborne"}, .pre = {flap, [this] { swoop(); }}, .default_next = "egg-blast"};
    module["swoop-enter"] = {
        .anims = {"airborne"}, .pre = {flap, [this] { swoop_enter(); }}, .default_next = "fly-attack"};
    module["swoop-exit"] = {.anims = {"airborne"}, .pre = {[this] { swoop_exit(); }}, .default_next = "swoop"};
    module["swoop-fly"] = {
        .anims = {"airborne", "fly"}, .pre = {flap, [this] { swoop_fly(); }}, .default_next = "swoop"};
}

// Crosses the screen in an arc, entering from a side chosen at random. From the left it starts at
// x -300 and leaves at 2 * 500 + 300 = 1300, while y takes 900ms down and 900ms up.
void DevilChicken::swoop() {
    const bool from_left = services.core.rnd() > 0.5;
    set_position({from_left ? -300 : services.core.env.W + 300, kAboveScreenY});
    face(from_left ? -1 : 1);
    tween({.y = kSwoopBottom.y, .time = kHalfSwoop, .easing = ease::out_quad});
    tween({.y = kAboveScreenY, .time = kHalfSwoop, .delay = kHalfSwoop, .easing = ease::in_quad});
    tween({.x = 2 * kSwoopBottom.x - x, .time = 2 * kHalfSwoop, .on_complete = [this] {
               // The facing is restored here because the attacks that can follow come in from the
               // right, whichever side this swoop came from.
               cancel_tweens();
               face(1);
               start_pattern(phases());
           }});
}

void DevilChicken::face(int direction) {
    // The bar is turned twice, so that it always empties the same way.
    xScale = health_bar->xScale = direction;
}

void DevilChicken::swoop_enter() {
    descend(kNearLane, next());
    after(kEggInDive, [this] { lay_egg(kNearLane); });
}

// The egg is laid early in the 750ms climb, and next() waits until the bird has gone.
void DevilChicken::swoop_exit() {
    climb_out_of_sight();
    after(200ms, [this] { lay_egg(kNearLane); });
    after(1000ms, next());
}

void DevilChicken::swoop_fly() {
    descend(truck().current_lane, [this] {
        start_fly();
        behaviors.advance_behavior();
    });
}

// The lane is changed before baseline() is read, so the dive ends 90 above the road of the new
// lane. Callers that pass the truck's lane fix it at this moment: a truck that changes lanes
// during the dive is not followed.
void DevilChicken::descend(int to_lane, Callback on_done) {
    move_to_lane(to_lane);
    set_position({services.core.env.W - content_width(), kAboveScreenY});
    tween({.y = baseline() - kSkimHeight,
           .time = kDiveTime,
           .easing = ease::out_back,
           .on_complete = std::move(on_done)});
}

void DevilChicken::climb_out_of_sight() {
    tween({.y = -817, .delta = true, .time = kDiveTime, .easing = ease::in_back});
}

void DevilChicken::cross_screen(Callback on_done) {
    tween({.x = -content_width(), .time = 1000ms, .easing = ease::in_quad, .on_complete = std::move(on_done)});
}

void DevilChicken::start_fly() {
    // An end_fly() called while nothing was bobbing leaves the flag set, and bob() would then stop
    // at once. An active bob is left to go on, since a second chain would add its moves to the
    // first.
    cancel_fly_ = false;
    if (!fly_bounce_.active()) bob(-kBobHeight);
}

// Each half bob starts the opposite one when it ends: -20, then +20, so the picture swings between
// its place and 20 above it. Only the picture moves, which leaves the entity's own y free for
// other tweens. A request to stop is seen at the next turn, and the picture then glides back to 0.
void DevilChicken::bob(double by) {
    if (std::exchange(cancel_fly_, false)) {
        image->tween({.y = 0, .time = kHalfBob, .easing = ease::in_out_sine});
        return;
    }
    fly_bounce_ =
        image->tween({.y = by, .delta = true, .time = kHalfBob, .easing = ease::in_out_sine, .on_complete = [this, by] {
                          bob(-by);
                      }});
}

// Attacks.

void DevilChicken::add_attacks(BehaviorModule& module) {
    const Callback war_cry = sounds({kFlapping, kSquawk});
    // The three "airborne-attack" entries give three spits. "fly" has no end of its own, so a
    // timer ends it after 1000ms, the time that change_height() needs to arrive.
    module["fly-attack"] = {.anims = {"fly", "airborne-attack", "fly", "airborne-attack", "fly", "airborne-attack"},
                            .pre = {[this] { change_height(); }},
                            .prestep = {{"fly", advance_after(1000ms)}},
                            .animstep = {{"airborne-attack", 3, [this] { spit_fire(); }}},
                            .default_next = "swoop"};
    module["lane-dash"] = {
        .anims = {"airborne", "slice"}, .pre = {war_cry, [this] { lane_dash(); }}, .default_next = "swoop"};
    module["egg-blast"] = {.anims = {"airborne", "slice"},
                           .pre = {[this] { egg_blast(); }},
                           .prestep = {{"slice", [this] { scatter_eggs(); }}},
                           .default_next = "swoop"};
    module["strafe"] = {.anims = {"slice"}, .pre = {war_cry, [this] { strafe(); }}, .default_next = "swoop"};
}

// Goes to whichever height is farther away, so two "fly-attack" behaviours in a row use both. With
// high at 200 and low at 500, a bird at 500 is past the middle of 350 and rises to 200.
void DevilChicken::change_height() {
    const double high = stage().lane(kSkyLane).y - 30;
    const double low = stage().lane(kNearLane).y - kSkimHeight;
    tween({.y = y > (high + low) / 2 ? high : low, .time = 1000ms, .easing = ease::out_back});
}

// One line fireball and two ordinary ones share the same record, aimed at where the truck is at
// this moment.
void DevilChicken::spit_fire() {
    play_sound(kSquawk);
    play_sound("devilchicken-fireball");
    const EnemyAttack ball{.from = position() + kBeak,
                           .to = truck().get_target(position()),
                           .lane = truck().current_lane,
                           .source = definition.name_id,
                           .damage = kFireballDamage};
    attacks::create_line_fireball(stage(), ball);
    attacks::create_fireball(stage(), ball);
    attacks::create_fireball(stage(), ball);
}

// The dash can hurt only between the end of the dive and the end of the crossing, while
// lane_attack_ is set. Clearing has_attacked on arrival gives each dash a fresh hit.
void DevilChicken::lane_dash() {
    descend(truck().current_lane, [this] {
        lane_attack_ = true;
        has_attacked = false;
        after(300ms, advance());
        cross_screen([this] {
            lane_attack_ = false;
            behaviors.next_behavior();
        });
    });
    after(kEggInDive, [this] { lay_egg(lane); });
}

// Being in the same lane is required as well as touching, so a truck that has changed lanes is
// missed even where the boxes overlap. has_attacked keeps the later frames of the same dash from
// hitting again.
void DevilChicken::custom_attack() {
    if (dead || !lane_attack_ || has_attacked || !stage().truck_intact() || lane != truck().current_lane) return;
    const auto touched = [body = internal_box()](const Bounds& box) { return doAABBsOverlap(box, body); };
    if (std::ranges::none_of(truck().get_hitbox(), touched)) return;
    has_attacked = true;
    truck().take_damage(services.core.rnd(kDashDamage.min, kDashDamage.max), definition.name_id);
    truck().apply_hit_knockback();
}

// Starts twice as high as the other dives. The crossing begins on arrival, and 200ms into it
// advance() brings on "slice", whose prestep scatters the eggs.
void DevilChicken::egg_blast() {
    move_to_lane(kRoadLanes[1]);
    set_position({services.core.env.W - content_width() - 100, 2 * kAboveScreenY});
    tween({.y = 200, .time = kDiveTime, .easing = ease::out_back, .on_complete = [this] {
               cross_screen(next());
               after(200ms, advance());
           }});
}

// Each egg is thrown 100 farther than the one before: three eggs go 100, 200 and 300 ahead. The
// lane is picked anew for each, so eggs may share one.
void DevilChicken::scatter_eggs() {
    constexpr double kSpacing = 100;
    const int count = services.core.rnd(3);
    for (int egg = 1; egg <= count; ++egg) lay_egg(services.core.rnd.pick(kRoadLanes), kSpacing * egg);
}

// The lane given is where the egg is to land, which need not be the bird's own. With the default
// ahead of 0 it gets no sideways travel.
void DevilChicken::lay_egg(int in_lane, double ahead) {
    const Point from = position() + kVent;
    const Ref<DisplayObject> egg = attacks::create_devilson_egg(
        stage(), {.from = from, .to = {from.x + ahead, stage().lane(in_lane).y}, .lane = in_lane});
    egg->tween({.x = ahead, .delta = true, .time = 700ms, .easing = ease::out_sine});
}

// The crossing takes 2000ms. Flames begin at 600ms and last for about a second, and next() comes
// at 2200ms, when the bird has left the screen.
void DevilChicken::strafe() {
    move_to_lane(truck().current_lane);
    has_attacked = false;
    set_position({services.core.env.W + content_width(), baseline() - 100});
    tween({.x = -content_width(), .time = 2000ms, .easing = ease::in_sine});
    after(600ms, [this] {
        every(
            50ms, [this](int tick) { strafe_tick(tick); }, kStrafeTicks);
    });
    after(2200ms, next());
}

void DevilChicken::strafe_tick(int tick) {
    Random& rnd = services.core.rnd;
    const bool over_truck = x > 50 && x < truck().get_front().x + 300 && truck().current_lane == lane;
    // The flag is exchanged only once the bird is over the truck, so ticks before that do not use
    // up the single hit of this strafe.
    if (over_truck && !std::exchange(has_attacked, true)) {
        truck().take_damage(rnd(kStrafeDamage.min, kStrafeDamage.max), definition.name_id);
    }
    // The picture's own offset is added so that the flames leave the beak wherever the bob has
    // carried it.
    const Point body = position() + image->position();
    for (int flame = 0; flame < kFlamesPerTick; ++flame) {
        const Point on_road{body.x - 450 - rnd(200), baseline() - 15};
        // The last argument shrinks with the ticks, from 0.785 at the first to 0.5 at the
        // twentieth.
        attacks::create_strafe_fireball(
            stage(), {.from = body + kBeak, .to = on_road, .lane = lane, .source = definition.name_id},
            0.8 - 0.015 * tick);
    }
    to_front();
}

// At step 1 the limit is two thirds of full health, at step 2 one third, and at step 3 there is
// none left. With 17500 health these are about 11667 and 5833. One hit raises step by one at most,
// however much it takes.
void DevilChicken::on_hit(DamageAmount, const HitOptions&) {
    const int thirds_left = 3 - step;
    if (thirds_left > 0 && health < max_health * thirds_left / 3.0) ++step;
}

// The burst is made from the picture before the bird is hidden. The notice comes last, so its
// receiver finds the fight already stopped.
void DevilChicken::on_death(const HitOptions&) {
    stop_fighting();
    burst_from_picture(*this);
    isVisible = false;
    if (death_notify) death_notify();
}

// Thirteen frames, with the wings spread at places 1, 2, 6 and 7 counted from 0. Each pair of
// neighbouring places makes one beat, and the long standing tail is the pause before a repeat.
FrameNames bosses::devil_flap(const std::string& standing, const std::string& spread) {
    FrameNames frames(13, standing);
    for (const std::size_t place : {1, 2, 6, 7}) frames[place] = spread;
    return frames;
}

EntityDefinition bosses::devil_chicken() {
    return mutant({.id = kDevilChickenId,
                   .name = "Devil Chicken Boss",
                   .name_id = "#devil-chicken",
                   .make = make_entity<DevilChicken>,
                   .animation = chicken_animation(),
                   .health = 17500,
                   .flammable = false,
                   .unique_gibs = numbered_pictures(mutant_file("devilchicken/chicken_piece"), {1, 2, 3, 3}),
                   .unique_gib_count = CountRange{4, 4},
                   .death_sound = "werewolf-hit"});
}

}  // namespace pellvane
