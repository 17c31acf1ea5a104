/*
 * Runs a bear that swells on a timer, leaps at the truck when it comes in range, and bursts on
 * landing there or when killed. custom_init starts the chain of growth steps, attack cuts it off,
 * and the leap's outcome leads to burst_on_truck or back to walking through settle. The names of
 * the sprite sequences carry state as well: a pose and its flinch differ by a prefix, and the code
 * adds, strips or matches that text to find the next pose.
 */
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::creatures {

namespace {

constexpr std::string_view kFlinch = "hit_";
constexpr char kGrowl[] = "bear-growing";

constexpr double kCubScale = 0.8;
constexpr double kGrowth = 0.1;
// Three steps of 0.1 take the scale from 0.8 to 1.1.
constexpr int kGrowthSteps = 3;
constexpr Ms kGrowthInterval = 1000ms;
// Shorter than the interval, so one swelling is over before the next adds to the scale.
constexpr Ms kSwellTime = 500ms;

constexpr Ms kShortestGrimace = 100ms;
constexpr Ms kLongestGrimace = 500ms;
constexpr Ms kBetweenGrimaces = 300ms;

constexpr double kLeapRange = 300;
constexpr double kLeapStretch = 0.4;
/// From the truck's origin.
constexpr Point kLeapTarget{115, -25};
constexpr Ms kSettleTime = 50ms;
constexpr double kSettleSlide = 10;

constexpr Size kBlastSize{300, 200};
constexpr double kPusScale = 1.2;
constexpr double kExplosionScale = 2;

/// Sits and swells while the truck comes nearer, leaps on it once, and bursts when it dies.
class BoomBear : public Entity {
public:
    using Entity::Entity;

    void start_move(Callback go) override {
        play_animation("stage1");
        image->set_scale(kCubScale);
        go();
    }

    void move(bool first) override {
        // Walking during the leap would pull against its path, so it stays off until settle clears
        // the flag.
        if (!jumping_) Entity::move(first);
    }

    bool can_attack() override { return !has_attacked && x < truck().get_front().x + kLeapRange; }

    void attack() override {
        // The growth timer and the running tween must stop first, or they would go on changing the
        // scale that the jump stretches.
        growth_timer_.cancel();
        image->cancel_tweens();
        play_sound("bear-jump");
        image->yScale += kLeapStretch;
        sprite->set_sequence("jump");
        jumping_ = true;
        leap_at(*this, truck().whole().position() + kLeapTarget,
                [this](bool on_truck) { on_truck ? burst_on_truck() : settle(); });
    }

private:
    void custom_init() override {
        play_sound("bear-warning");
        growth_timer_ = after(kGrowthInterval, [this] {
            grow_channel_ = services.kit.sound.play(kGrowl);
            grow(1);
        });
    }

    void grow(int step) {
        if (step > kGrowthSteps || airborne) return;
        const Truck* player = truck_of(stage());
        // The exchange lets laugh start once from here; it repeats by itself, and a second start
        // would run two loops at once.
        if (player && player->destroyed && !std::exchange(laughing_, true)) laugh();
        // While the truck is empty the step is kept and tried again a second later, so the wait
        // uses up none of the three growths.
        const bool waits = player && player->empty;
        if (!waits) swell();
        growth_timer_ = after(kGrowthInterval, [this, next = waits ? step : step + 1] { grow(next); });
    }

    void swell() {
        // Matching the end of the name catches hit_stage1 as well as stage1, so a bear that is
        // flinching still grows.
        if (sprite->sequence().ends_with("stage1")) {
            play_animation("stage2");
        } else if (sprite->sequence().ends_with("stage2")) {
            play_animation("stage3");
        }
        image->tween({.scale = kGrowth, .delta = true, .time = kSwellTime, .easing = ease::out_back});
    }

    /// Screws up its face over and over at the sight of the wreck.
    void laugh() {
        const std::string pose = sprite->sequence();
        sprite->set_sequence(std::string(kFlinch) + pose);
        after(Ms{services.core.rnd(kShortestGrimace.count(), kLongestGrimace.count())}, [this, pose] {
            play_animation(pose);
            after(kBetweenGrimaces, [this] { laugh(); });
        });
    }

    void burst_on_truck() {
        // The blow to the truck is dealt here because on_death strikes the entities in the blast
        // and not the truck. jumping_ is still set when the bear then kills itself, so on_death
        // leaves out the pus.
        truck().take_damage(deal_damage({.truck_collision = true}), definition.name_id);
        take_damage(DamageAmount::max());
    }

    void settle() {
        jumping_ = false;
        image->set_scale(1);
        play_animation("stage2");
        tween({.x = x - kSettleSlide, .y = stage().lane(lane).y, .time = kSettleTime});
        // The walk resumes after the 50 ms slide, so the two do not move the bear at the same
        // time.
        after(kSettleTime, [this] { move(false); });
    }

    /// In the air and in mid-flinch there is no such sequence, so nothing changes.
    void on_hit(DamageAmount, const HitOptions&) override {
        services.kit.sound.meat_shot();
        play_animation(std::string(kFlinch) + sprite->sequence());
    }

    void sprite_listener(const SpriteEvent& event) override {
        if (event.phase == SpriteEvent::Phase::ended && event.sequence.starts_with(kFlinch)) {
            play_animation(event.sequence.substr(kFlinch.size()));
        }
    }

    void on_death(const HitOptions&) override {
        engine().log.print("BEAR DEATH");
        play_sound("vulture-bomb");
        play_sound("bear-death");
        services.kit.sound.stop(kGrowl, grow_channel_);
        growth_timer_.cancel();
        if (!jumping_ && !services.core.settings.less_gruesome) splash_pus(*this, kPusScale);
        const Bounds blast = Bounds::around(position(), kBlastSize);
        for (const Ref<Entity>& victim : stage().entities.get_entities_within_bounds(blast, {}, this)) {
            victim->take_damage(deal_damage());
        }
        burst_from_picture(*this);
        explode_in_lane(*this, kExplosionScale);
    }

    Handle growth_timer_;
    int grow_channel_ = 0;
    bool laughing_ = false;
    bool jumping_ = false;
};

AnimationRecord bear_animation() {
    const std::string stem = "pvln_enemy_bear_";
    AnimationRecord record{mutant_file("explodingbear/boombear_atlas.png"), {}};
    for (const std::string stage : {"stage1", "stage2", "stage3"}) {
        const std::string flinch = std::string(kFlinch) + stage;
        record.animations.push_back({stage, frame_names(stem + stage + "_", {0, 1, 2, 3, 2, 1, 0}, 4), 750ms});
        // The second name must be the prefix plus the pose, or on_hit and sprite_listener could
        // not go from one to the other.
        record.animations.push_back(hit_sequence(stem + flinch, flinch));
    }
    record.animations.push_back({"jump", {stem + "stage3_jump"}, 1000ms});
    return record;
}

}  // namespace

void add_boom_bear(EntityRegistry& registry) {
    registry.add(mutant({.id = "entity_bear",
                         .name = "Boom Bear",
                         .name_id = "#boom-bear",
                         .make = make_entity<BoomBear>,
                         .animation = bear_animation(),
                         .health = 850,
                         .min_damage = 200,
                         .max_damage = 400,
                         .ignore_hammer = true,
                         .no_update = true,
                         .death_bits = {meat_drop("bearmeat")},
                         .unique_gibs = numbered_pictures(mutant_file("explodingbear/bear_piece_"), {1, 2, 4, 5, 6}),
                         .unique_gib_count = CountRange{3, 5}}));
}

}  // namespace pellvane::creatures
