#pragma once

#include "engine/display/picture.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/services.hpp"

namespace pellvane {

/// A flier's shadow on its lane. It fades and shrinks as its caster climbs, is gone at the top of the screen, and is
/// removed with its caster.
class GroundShadow : public Picture {
public:
    struct Look {
        std::string image;
        double x_offset = 0;
        double full_y = 0;  ///< From this height down it is whole.
    };

    GroundShadow(Group& floor, Entity& flier, Look look);

    /// Has something else cast it, in the flier's lane.
    void follow(DisplayObject& caster);

    /// Multiplies the scale that the height gives.
    Point stretch{1, 1};

private:
    void keep_up();

    const Look look_;
    const Ref<Entity> flier_;
    Ref<DisplayObject> caster_;
    Handle caster_gone_;
};

/// The one of the devil chicken and of its son.
Ref<GroundShadow> add_devil_shadow(Entity& devil);

}  // namespace pellvane
