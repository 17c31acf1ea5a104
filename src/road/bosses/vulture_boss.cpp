/*
 * Scripts a flying boss as a loop of behaviours: present leads to swoop-attack, then swoop-return,
 * then swoop-attack again. Timers and tweens push the queue on, so each behaviour has to arrange
 * its own advances. His death is played by a separate corpse sprite, and death_notify is called
 * only when that corpse lands.
 */
#include "road/bosses/vulture_boss.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/bosses/definitions.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr double kScale = 1.5;
constexpr double kHoverY = 200;
constexpr Point kClaws{0, 20};
constexpr int kEggsPerSwoop = 3;
constexpr Ms kOutOfSight = 1000ms;
constexpr Ms kCorpseHangs = 1000ms;
constexpr Point kGoreThrows[] = {{-150, -400}, {150, -200}, {150, 200}, {-150, 200}};

}  // namespace

void VultureBoss::custom_init() {
    play_sound("vulture-attack");
    ignore_truck = airborne = true;
    image->place({.anchorY = 0.5, .scale = kScale});
    y = kHoverY;
    shadow_ = stage().floor->add<GroundShadow>(
        *this, GroundShadow::Look{.image = mutant_file("flyer_shadow.png"), .x_offset = -14, .full_y = kHoverY});

    // The advances match the animations listed. present and swoop-return have two animations and
    // advance twice, once when the dive ends and once at the hand-over. swoop-attack has one of
    // each. celebrate never advances, so he stays on his perch.
    BehaviorModule module;
    module["present"] = {.anims = {"present", "move"}, .pre = {[this] { present(); }}, .default_next = "swoop-attack"};
    module["swoop-attack"] = {.anims = {"move"}, .pre = {[this] { swoop_attack(); }}, .default_next = "swoop-return"};
    module["swoop-return"] = {
        .anims = {"present", "move"}, .pre = {[this] { swoop_return(); }}, .default_next = "swoop-attack"};
    module["celebrate"] = {
        .anims = {"present"}, .pre = {[this] { set_position(perch()); }}, .default_next = "celebrate"};
    equip(content_height() / 2, std::move(module));
}

void VultureBoss::present() {
    dive(kOutOfSight);
    // Falls within the dive, which starts at 1000 ms and ends at 1500 ms.
    after(1250ms, [this] {
        services.core.shake_display(2);
        drop_egg({.stay = true, .time = 300ms})->to_back();
    });
    after(5000ms, [this] { hand_over_in_mid_beat(); });
}

void VultureBoss::swoop_attack() {
    // Rises from 200 to 100 in the first second, while the move off to the left takes two. The end
    // of the longer tween advances the queue.
    tween({.y = -100, .delta = true, .time = 1000ms, .easing = ease::in_out_sine});
    tween({.x = -2 * content_width(), .time = 2000ms, .easing = ease::in_out_sine, .on_complete = advance()});
    // The eggs fall at 300, 600 and 900 ms, and only the one numbered 1 has the drop sound.
    every(
        300ms, [this](int egg) { drop_egg({.drop_sound = egg == 1})->to_back(); }, kEggsPerSwoop);
}

void VultureBoss::swoop_return() {
    set_position(perch());
    after(kOutOfSight, [this] {
        // The lane is chosen after the second out of sight, so he comes down where the truck is
        // then and not where it was when he left.
        move_to_lane(truck().current_lane);
        dive(0ms);
        after(3000ms, [this] { hand_over_in_mid_beat(); });
    });
}

void VultureBoss::dive(Ms delay) {
    tween({.y = kHoverY, .time = 500ms, .delay = delay, .easing = ease::out_back, .on_complete = advance()});
}

/// The next behaviour beats its wings too, and would start the beat afresh.
void VultureBoss::hand_over_in_mid_beat() {
    // Must be read before the queue advances, which can restart the sequence.
    const int frame = sprite->frame_number();
    behaviors.advance_behavior();
    // The frame number means something only in the wing beat, so another sequence is left alone.
    if (sprite->sequence() == "move") sprite->show_frame(frame);
}

Ref<DisplayObject> VultureBoss::drop_egg(EggDrop drop) {
    // The egg is aimed straight down, from his claws to the baseline at his own x, and stays in
    // his lane.
    const EnemyAttack egg{.from = position() + kClaws,
                          .to = {x, baseline()},
                          .lane = lane,
                          .source = definition.name_id,
                          .damage = DamageRange{min_damage, max_damage}};
    return attacks::create_eggbomb(stage(), egg, drop);
}

void VultureBoss::bob(bool up) {
    // Starts from the shadow's present stretch, so that it never jumps. On the way up from 1.1 to
    // 0.8, a share of 0.5 gives a width of 0.95.
    const auto breathe = [this, from = shadow_->stretch, to = up ? Point{0.8, 0.9} : Point{1.1, 1}](double share) {
        shadow_->stretch = from + (to - from) * share;
    };
    shadow_->tween_value({.time = 1000ms, .easing = ease::in_out_sine, .on_update = breathe});
    // Its completion calls bob the other way, so the hover goes on without end, 2 s for a full
    // cycle. The shadow shrinks while the picture rises.
    image->tween(
        {.y = up ? -10 : 0, .time = 1000ms, .easing = ease::in_out_sine, .on_complete = [this, up] { bob(!up); }});
}

void VultureBoss::on_hit(DamageAmount, const HitOptions&) {
    services.kit.sound.meat_shot();
}

void VultureBoss::on_death(const HitOptions&) {
    play_sound("vulture-death");
    stop_fighting();
    // Ends the breathing before the shadow is handed to the corpse.
    shadow_->cancel_tweens();
    isVisible = false;
    const Ref<Sprite> corpse = parent()->add_sprite(
        definition.animation, {.at = position(), .scale = kScale, .rotation = services.core.rnd(-15, 15)});
    corpse->set_sequence("hit");
    shadow_->follow(*corpse);
    tumble(*corpse);
    spray_gore(*corpse);
}

void VultureBoss::tumble(Sprite& corpse) {
    // The stage has dropped him long before he lands.
    const auto land = [self = Ref(this), &corpse] {
        self->set_scale(kScale);
        spawn_bit_explosion(*self, corpse.position());
        // Removed only after its position has placed the explosion.
        corpse.remove();
        if (self->death_notify) self->death_notify();
    };
    // After hanging for 1 s the corpse drifts 60 to the right, turns twice and falls to the
    // baseline, so it lands 2 s after the death.
    corpse.tween({.x = 60, .delta = true, .time = 750ms, .delay = kCorpseHangs, .easing = ease::in_quad});
    corpse.tween({.rotation = 720, .delta = true, .time = 1000ms, .delay = kCorpseHangs, .easing = ease::in_sine});
    corpse.tween(
        {.y = baseline(), .time = 1000ms, .delay = kCorpseHangs, .easing = ease::in_quint, .on_complete = land});
}

void VultureBoss::spray_gore(Sprite& corpse) {
    // Lane and position are copied now, because the later rounds run from the corpse's timer.
    const auto spray = [&road = stage(), from_lane = lane, at = position()] {
        for (const Point velocity : kGoreThrows) {
            spawn_gibshower(road, {.images = default_guts(),
                                   .count = 4,
                                   .lane = from_lane,
                                   .at = at,
                                   .velocity = velocity,
                                   .scatter = true});
        }
    };
    // Four rounds of four throws with four pieces make 64. The last comes at 200 ms, while the
    // corpse still hangs at the copied position.
    corpse.every(50ms, spray, 4);
}

EntityDefinition bosses::vulture() {
    return {.id = kVultureBossId,
            .name = "Buzzy",
            .name_id = "#buzzy",
            .make = make_entity<VultureBoss>,
            .animation = {mutant_file("vultureboss/vultureboss_atlas.png"),
                          {{"move", frame_names("vulture_", 1, 7, 2), 1000ms},
                           {"present", {"vulture_present"}, 150ms},
                           hit_sequence("vulture_hit")}},
            .health = 1500,
            .min_damage = 60,
            .max_damage = 100,
            .ignore_hammer = true,
            .death_bits = cash_drops(),
            .drop_rate = {10, 20},
            .unique_gibs = numbered_pictures(mutant_file("vulturebomb/vulture_piece_"), 1, 4),
            .death_effect = DeathEffect::bloody_gibs};
}

}  // namespace pellvane
