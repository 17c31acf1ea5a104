/*
 * Launches the attacks on the truck and settles what they do. A launcher finds the group of the
 * lane, adds the thing that flies to it and starts its motion; the callback at the end of that
 * motion decides between hit and miss, by the lane the truck is in at that moment and not at the
 * launch. The callback carries a Flight, a copy of the attack, so the attacker may be gone by
 * then. It must also see to the removal of what flew. A melee blow has no flight and is settled on
 * the spot.
 */
#include "road/stage/attacks.hpp"

#include <fmt/format.h>

#include "core/collision.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::attacks {

namespace {

constexpr char kAcidBall[] = "_gfx/entities/mutants/antspawn/antspawn_attack_acid.png";
constexpr char kEgg[] = "_gfx/entities/mutants/vulturebomb/egg_bomb.png";

constexpr DamageRange kMeleeDamage{10, 30};
constexpr DamageRange kDynamiteDamage{5, 10};
constexpr DamageRange kFireballDamage{10, 40};
constexpr DamageRange kLineFireballDamage{1, 4};
constexpr DamageRange kEggBombDamage{40, 80};
constexpr DamageRange kAcidDamage{2, 5};

constexpr Ms kLobTime = 1000ms;
constexpr int kLobSegments = 20;
constexpr double kHatchingEggSpeed = 0.4;  ///< Px per ms.
/// From where the egg lands.
constexpr Bounds kEggBlast{.xMin = 0, .yMin = -100, .xMax = 150, .yMax = 100};
constexpr double kOffLeft = -100;
constexpr double kDodgedSize = 64;

/// An attack on its way. Its steps are callbacks of the picture that flies, each with its own copy of this.
class Flight {
public:
    // The damage given with the attack goes before the usual one of its kind. The hatching egg and
    // the stream's acid pass no usual damage, as their landings never roll any.
    Flight(Stage& stage, const EnemyAttack& attack, DamageRange usual_damage = {})
        : stage_(&stage), attack_(attack), damage_(attack.damage.value_or(usual_damage)) {}

    Stage& stage() const { return *stage_; }
    const EnemyAttack& attack() const { return attack_; }

    // Rolls anew at each call, so one blast can deal every victim a different amount. A do_damage
    // function of the attack replaces both ranges.
    DamageAmount do_damage() const {
        return attack_.do_damage ? attack_.do_damage() : stage_->services.core.rnd(damage_.min, damage_.max);
    }

    // False without a truck, so whoever has asked this first may call hit_truck.
    bool truck_in_lane() const { return stage_->truck() && stage_->truck()->current_lane == attack_.lane; }

    /// Hurts the truck, or pushes its wreck.
    void hit_truck(Point at) const {
        // Needs a truck to be there.
        StageTruck& truck = *stage_->truck();
        // A wreck is only shoved and takes no more damage.
        if (truck.destroyed) return truck.apply_death_knockback(at);
        truck.take_damage(do_damage(), attack_.source);
    }

    void show_dodged(Point at) const { attacks::show_dodged(*stage_, at); }

    void land() const { truck_in_lane() ? hit_truck(attack_.to) : show_dodged(attack_.to); }

    /// An explosion in the lane in place of what fell.
    void explode(DisplayObject& fallen) const {
        // Takes the place of the fallen thing, which therefore has to be removed last. Both lie in
        // the same lane group, so the position carries over unchanged.
        const Ref<Sprite> explosion = add_explosion(*stage_->lane(attack_.lane).group, {.at = fallen.position()});
        make_single_shot(*explosion);
        stage_->move_with_stage(*explosion);
        fallen.remove();
    }

    void crack(DisplayObject& egg) const {
        // The pieces start half the egg's height above its position. This comes before explode,
        // which removes the egg.
        throw_shell_pieces(*stage_, attack_.lane, {egg.x, egg.y - egg.content_height() / 2});
        explode(egg);
    }

private:
    Stage* stage_;
    EnemyAttack attack_;
    DamageRange damage_;
};

/// How loudly a kind of attack complains of a lane that is not there.
enum class Complaint { error, note };

/// The group of the attack's lane; null, with the complaint and the lane in the log, when there is none.
Group* lane_of(Stage& stage, const EnemyAttack& attack, std::string_view complaint,
               Complaint level = Complaint::error) {
    if (const StageLane* lane = stage.find_lane(attack.lane)) return lane->group.get();
    const std::string line = fmt::format("{} {}", complaint, attack.lane);
    if (level == Complaint::error) {
        stage.engine().log.error(line);
    } else {
        stage.engine().log.info(line);
    }
    return nullptr;
}

Point lob_handle(Random& rnd, Point from) {
    // Straight above the start, as y grows downwards: from a y of 400 the handle lies at 200 or up
    // to 60 higher. It makes the shot rise before it turns towards the truck.
    return {from.x, from.y - 200 - rnd(60)};
}

Ref<Sprite> add_straight_fireball(Group& lane, const EnemyAttack& attack, double ms_per_px,
                                  std::function<void(Sprite&)> on_arrival) {
    const Ref<Sprite> ball = add_fireball(
        lane, {.at = attack.from, .scale = 1.5, .rotation = angleBetween(attack.from, attack.to), .name = kShotName});
    ball->play();
    // The time follows from the distance, so the speed is the same for near and far targets: 600
    // px at 1.5 ms a px take 900 ms. Removing the ball is left to on_arrival.
    ball->tween({.x = attack.to.x,
                 .y = attack.to.y,
                 .time = Ms{get_distance(attack.from, attack.to) * ms_per_px},
                 .on_complete = [&ball = *ball, on_arrival] { on_arrival(ball); }});
    return ball;
}

Ref<Picture> add_falling_egg(Group& lane, const EnemyAttack& attack, Ms time,
                             std::function<void(Picture&)> on_landing) {
    const Ref<Picture> egg = lane.add_picture(kEgg, {.at = attack.from, .name = kShotName});
    // Only y moves, slowly at first and then ever faster. The tween leaves x alone, so an egg may
    // drift with the road while it falls.
    egg->tween({.y = attack.to.y, .time = time, .easing = ease::in_quart, .on_complete = [&egg = *egg, on_landing] {
                    on_landing(egg);
                }});
    return egg;
}

void burst_eggbomb(const Flight& flight, Picture& egg) {
    Stage& stage = flight.stage();
    stage.services.kit.sound.play("vulture-bomb");
    // Counted from where the egg really is, which may have moved along with the road. At (500,
    // 400) the blast covers x from 500 to 650 and y from 300 to 500.
    const Bounds blast = kEggBlast.moved(egg.position());
    // Creatures are hurt whether or not the truck is in the lane, each with a roll of its own.
    for (const Ref<Entity>& entity : stage.entities.get_entities_within_bounds(blast))
        entity->take_damage(flight.do_damage());

    const auto in_blast = [&](const Bounds& box) { return doAABBsOverlap(box, blast); };
    // There are three outcomes. A truck in another lane has dodged; an intact one in the lane is
    // hit if any box of its hitbox touches the blast; one in the lane but clear of the blast, or
    // already a wreck, gets neither damage nor the dodged text.
    if (!flight.truck_in_lane()) {
        flight.show_dodged(flight.attack().to);
    } else if (stage.truck_intact() && std::ranges::any_of(stage.truck()->get_hitbox(), in_blast)) {
        flight.hit_truck(egg.position());
    }
    flight.crack(egg);
}

void hatch(const Flight& flight, Picture& egg) {
    Stage& stage = flight.stage();
    const EnemyAttack& attack = flight.attack();
    // The spawning may yield nothing; the sounds and the cracking of the shell follow even so.
    if (const Ref<Entity> chick =
            stage.entities.spawn_entity("entity_devilson", attack.lane, attack.to.x, attack.to.y)) {
        chick->no_update = true;
    }
    stage.services.kit.sound.play("devilchick-spawn");
    stage.services.kit.sound.play("devilchicken-crater");
    flight.crack(egg);
}

/// Acid is only ever spat to the left.
Point acid_target(const EnemyAttack& attack) {
    // A target to the right of the start is replaced by the left edge: from 600 to 800 becomes
    // -100, while from 600 to 300 stays 300.
    return {attack.to.x > attack.from.x ? kOffLeft : attack.to.x, attack.to.y};
}

/// Sends a ball that has missed on along its course at 1 px a ms, until it is off the screen.
void fly_off(DisplayObject& ball, Point course) {
    // A course that does not lead left would never reach the edge, and one of 0 would divide by
    // zero below. A ball already past the edge has nowhere left to go.
    if (course.x >= 0 || ball.x <= kOffLeft) return ball.remove();
    // Stretches the course until it reaches x = -100. A ball at 300 with the course (-200, 50)
    // gets the factor 2 and so goes on by (-400, 100), in about 412 ms.
    const Point rest = course * ((kOffLeft - ball.x) / course.x);
    ball.tween({.x = rest.x, .y = rest.y, .delta = true, .time = Ms{rest.length()}, .on_complete = [&ball] {
                    ball.remove();
                }});
}

}  // namespace

void show_dodged(Stage& stage, Point at) {
    stage.services.core.display_bounce_text(at, stage.services.kit.strings.getString("#dodged"), kDodgedSize);
}

void create_melee(Stage& stage, const EnemyAttack& attack) {
    const Flight blow(stage, attack, kMeleeDamage);
    // The text appears 20 px above the point aimed at.
    if (!blow.truck_in_lane()) return blow.show_dodged(attack.to - Point{0, 20});
    stage.services.kit.sound.play("truck-pound");
    blow.hit_truck(attack.to);
}

Ref<DisplayObject> create_dynamite(Stage& stage, const EnemyAttack& attack) {
    Group* lane = lane_of(stage, attack, "Unable to create Dynamite. Invalid lane index");
    if (!lane) return nullptr;
    Core& core = stage.services.core;
    const Ref<Sprite> stick = add_dynamite(*lane, {.at = attack.from, .scale = 1.5, .name = kShotName});
    // The explosion comes last, because it removes the stick.
    const auto land = [flight = Flight(stage, attack, kDynamiteDamage), &stick = *stick] {
        flight.stage().services.kit.sound.play_named("vulture-bomb", 0.75);
        flight.land();
        flight.explode(stick);
    };
    // Up from the start, then down on the target from a point 100 px to its right and 200 to 300
    // px above it.
    const std::array controls{attack.from, lob_handle(core.rnd, attack.from),
                              attack.to + Point{100, -core.rnd(200, 300)}, attack.to};
    core.transition_curve(*stick, generate_curve(kLobSegments, controls), {.time = kLobTime, .on_complete = land});
    // Spins backwards by one to two full turns, over the same time as the flight. The curve itself
    // does not turn the stick, so the two do not compete for its rotation.
    stick->tween({.rotation = -core.rnd(360, 720), .time = kLobTime});
    return stick;
}

Ref<DisplayObject> create_fireball(Stage& stage, const EnemyAttack& attack) {
    Group* lane = lane_of(stage, attack, "Unable to create fireball. Invalid lane index", Complaint::note);
    if (!lane) return nullptr;
    Core& core = stage.services.core;
    const Ref<Sprite> ball = add_fireball(*lane, {.at = attack.from, .name = kShotName});
    ball->play();
    const auto land = [flight = Flight(stage, attack, kFireballDamage), &ball = *ball] {
        flight.land();
        ball.remove();
    };
    // The third point lies 500 px to the right of the target and at about its height, so the ball
    // sweeps in low from the right instead of dropping from above as the dynamite does.
    const std::array controls{attack.from, lob_handle(core.rnd, attack.from), attack.to + Point{500, core.rnd(50)},
                              attack.to};
    core.transition_curve(*ball, generate_curve(kLobSegments, controls),
                          {.time = kLobTime, .rotate = true, .on_complete = land});
    return ball;
}

Ref<DisplayObject> create_strafe_fireball(Stage& stage, const EnemyAttack& attack, double factor) {
    Group* lane = lane_of(stage, attack, "Unable to create fireball. Invalid lane index", Complaint::note);
    if (!lane) return nullptr;
    // No Flight is needed, as nothing is hit. The spent ball moves on with the road while it
    // fades.
    return add_straight_fireball(*lane, attack, factor, [&stage](Sprite& ball) {
        stage.move_with_stage(ball);
        ball.tween({.alpha = 0, .time = 250ms, .on_complete = [&ball] { ball.remove(); }});
    });
}

Ref<DisplayObject> create_line_fireball(Stage& stage, const EnemyAttack& attack) {
    Group* lane = lane_of(stage, attack, "Unable to create line fireball. Invalid lane index");
    if (!lane) return nullptr;
    return add_straight_fireball(*lane, attack, 1.5,
                                 [flight = Flight(stage, attack, kLineFireballDamage)](Sprite& ball) {
                                     flight.land();
                                     ball.remove();
                                 });
}

Ref<DisplayObject> create_devilson_egg(Stage& stage, const EnemyAttack& attack) {
    Group* lane = lane_of(stage, attack, "Unable to create devilson egg, invalid lane index");
    if (!lane) return nullptr;
    stage.services.kit.sound.play("vulture-drop");
    // The average speed is fixed: a fall of 400 px takes 1000 ms, however the easing spreads it.
    const Ms time{get_distance(attack.from, attack.to) / kHatchingEggSpeed};
    return add_falling_egg(*lane, attack, time, [flight = Flight(stage, attack)](Picture& egg) { hatch(flight, egg); });
}

Ref<DisplayObject> create_eggbomb(Stage& stage, const EnemyAttack& attack, EggDrop drop) {
    Group* lane = lane_of(stage, attack, "Unable to create egg bomb, invalid lane index");
    if (!lane) return nullptr;
    if (drop.drop_sound) stage.services.kit.sound.play("vulture-drop");
    const Flight flight(stage, attack, kEggBombDamage);
    // The callback gets its own copy of the flight, since the local one is gone long before the
    // egg lands.
    const Ref<Picture> egg =
        add_falling_egg(*lane, attack, drop.time, [flight](Picture& fallen) { burst_eggbomb(flight, fallen); });
    // Must match what the thrower wants: an egg that moves with the road bursts away from the x
    // where it was dropped.
    if (!drop.stay) stage.move_with_stage(*egg);
    return egg;
}

Ref<DisplayObject> create_stream_acidball(Stage& stage, const EnemyAttack& attack, bool big, Callback on_process_hit) {
    Group* lane = lane_of(stage, attack, "Unable to create acid ball, invalid lane index");
    if (!lane) return nullptr;
    const Point target = acid_target(attack);
    const Ref<Picture> ball = lane->add_picture(kAcidBall, {.at = attack.from,
                                                            .scale = big ? 1.3 : 1,
                                                            .rotation = angleBetween(attack.from, target) - 270,
                                                            .name = kShotName});
    // The course is taken from the corrected target, so that a ball that misses carries on along
    // the line it has flown.
    const auto arrive = [flight = Flight(stage, attack), &ball = *ball, course = target - attack.from, on_process_hit] {
        if (!flight.truck_in_lane()) return fly_off(ball, course);
        // The callback may be empty. It stands in for hit_truck here, so any harm to the truck has
        // to come from it.
        if (on_process_hit) on_process_hit();
        make_single_shot(
            *add_bullet_impact(*flight.stage().foreground, {.at = ball.position(), .fill = Color{0.2, 1, 0.2}}));
        ball.remove();
    };
    ball->tween(
        {.x = target.x, .y = target.y, .time = Ms{get_distance(attack.from, attack.to)}, .on_complete = arrive});
    return ball;
}

Ref<DisplayObject> create_acidball(Stage& stage, const EnemyAttack& attack) {
    Group* lane = lane_of(stage, attack, "Unable to create acid ball, invalid lane index", Complaint::note);
    if (!lane) return nullptr;
    // Of the target only x counts; the ball keeps the height at which it started.
    const double target = acid_target(attack).x;
    const Ref<Picture> ball = lane->add_picture(kAcidBall, {.at = attack.from, .scale = 1.75, .name = kShotName});
    const auto arrive = [flight = Flight(stage, attack, kAcidDamage), &ball = *ball] {
        // Only the direction of the course matters, as fly_off stretches it: a ball at 300 goes on
        // by (-400, 0) in 400 ms.
        if (!flight.truck_in_lane()) return fly_off(ball, {-1, 0});
        flight.hit_truck(ball.position());
        ball.remove();
    };
    // At 1 px a ms, 800 to 300 takes 500 ms. That is also the pace of fly_off, so a ball that
    // misses goes on without a change of speed.
    ball->tween({.x = target, .time = Ms{attack.from.x - target}, .on_complete = arrive});
    return ball;
}

}  // namespace pellvane::attacks
