#pragma once

#include "engine/display/sprite.hpp"

// The effect sprites of the road.

namespace pellvane {

/// Playing; stands on its bottom edge.
Ref<Sprite> add_explosion(Group& parent, const Place& place = {});
/// Playing.
Ref<Sprite> add_bullet_impact(Group& parent, const Place& place = {});
/// Not started; flies head up.
Ref<Sprite> add_fireball(Group& parent, const Place& place = {});
/// Playing.
Ref<Sprite> add_dynamite(Group& parent, const Place& place = {});
/// Playing.
Ref<Sprite> add_missile(Group& parent, const Place& place = {});
/// Hidden and not started; held by its right edge.
Ref<Sprite> add_exhaust(Group& parent, const Place& place = {});
/// Not started; stands on its bottom edge.
Ref<Sprite> add_tireflame(Group& parent, const Place& place = {});

/// Has the sprite remove itself when its sequence ends.
void make_single_shot(Sprite& sprite);

/// The sequences "ignite", "burn" and "extinguish" of a `Flame`.
const AnimationRecord& flamethrower_animation();

}  // namespace pellvane
