/*
 * Makes the road's effect sprites, each from a sheet and a sequence of its frames. The functions
 * all go through add_effect, and those whose effect should run at once also pass through playing;
 * the others leave the start to the caller. The flamethrower's three sequences are given as a bare
 * record instead, for its user to build from.
 */
#include "road/stage/animations.hpp"

namespace pellvane {

namespace {

// Shared by the flamethrower, the missile and the exhaust.
constexpr char kFlameSheet[] = "_gfx/road/truck-upgrades/flame_missile_atlas.png";

// The effect's own placing goes on first and the caller's after it, so the caller's value wins
// where both set the same thing.
Ref<Sprite> add_effect(Group& parent, const char* sheet, Sequence sequence, const Place& own, const Place& given) {
    const Ref<Sprite> sprite = parent.add_sprite({sheet, {std::move(sequence)}}, own);
    sprite->place(given);
    return sprite;
}

Ref<Sprite> playing(Ref<Sprite> sprite) {
    sprite->play();
    return sprite;
}

}  // namespace

Ref<Sprite> add_explosion(Group& parent, const Place& place) {
    // Plays once, like the bullet impact, so it comes to an end that make_single_shot can act on.
    return playing(add_effect(parent, "_gfx/effects/explosion/explosion_atlas.png",
                              {"explode", frame_names("Explosion_", 1, 14, 4), 500ms, 1}, {.anchorY = 1}, place));
}

Ref<Sprite> add_bullet_impact(Group& parent, const Place& place) {
    return playing(add_effect(parent, "_gfx/effects/hit/hit_atlas.png", {"hit", frame_names("Hit", 0, 5, 4), 200ms, 1},
                              {}, place));
}

Ref<Sprite> add_fireball(Group& parent, const Place& place) {
    return add_effect(parent, "_gfx/entities/mutants/modcat/modcat_atlas.png",
                      {"fireball", frame_names("modcat_fireball_", 1, 4, 2), 500ms}, {}, place);
}

Ref<Sprite> add_dynamite(Group& parent, const Place& place) {
    return playing(add_effect(parent, "_gfx/entities/mutants/bomber/bomber_atlas.png",
                              {"bomb", frame_names("scavengerbomber_dynamite_", 1, 3, 2), 300ms}, {.anchorX = 0.68},
                              place));
}

const AnimationRecord& flamethrower_animation() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference. The burn goes 4, 5, 6, 5 and so swings back to 4 without a jump when it repeats.
    static const AnimationRecord record{kFlameSheet,
                                        {{"ignite", frame_names("flame_", 1, 3), 250ms, 1},
                                         {"burn", frame_names("flame_", {4, 5, 6, 5}), 250ms},
                                         {"extinguish", frame_names("flame_", 7, 11), 300ms, 1}}};
    return record;
}

Ref<Sprite> add_missile(Group& parent, const Place& place) {
    return playing(add_effect(parent, kFlameSheet, {"move", frame_names("missile_", 1, 4), 250ms}, {}, place));
}

Ref<Sprite> add_exhaust(Group& parent, const Place& place) {
    return add_effect(parent, kFlameSheet, {"burn", frame_names("exhaust_flame_", 1, 4), 250ms},
                      {.anchorX = 1, .visible = false}, place);
}

Ref<Sprite> add_tireflame(Group& parent, const Place& place) {
    return add_effect(parent, "_gfx/effects/tireflame_atlas.png", {"burn", frame_names("tireflame_", 1, 4, 2), 300ms},
                      {.anchorY = 1}, place);
}

// Suits only a sequence that ends. The sprite is held by plain reference, as the callback is its
// own.
void make_single_shot(Sprite& sprite) {
    sprite.on_ended([&sprite] { sprite.remove(); });
}

}  // namespace pellvane
