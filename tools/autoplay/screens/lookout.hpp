#pragma once

#include "road/stage/stage.hpp"

namespace pellvane::autoplay {

/// Follows what moves on a stage. It knows of a thing only once that has been in view for as long as a person needs to
/// react.
class Lookout {
public:
    template <class Thing>
    struct Seen {
        Ref<Thing> thing;
        Ms since{0};
        Point at;
        Point velocity;  ///< Px per ms.
        /// When a creature was first seen winding up the blow that it is winding up now.
        std::optional<Ms> swinging_since;
    };

    /// Call before each move.
    void watch(const Stage& stage);

    std::vector<Seen<Entity>> entities() const { return noticed(entities_); }
    std::vector<Seen<DisplayObject>> drops() const { return noticed(drops_); }
    std::vector<Seen<DisplayObject>> enemy_shots() const { return noticed(shots_); }
    /// Whether the swing has been seen for as long as a person needs to react to it.
    bool sees_swing(const Seen<Entity>& seen) const {
        return seen.swinging_since && *seen.swinging_since <= noticed_before_;
    }

private:
    template <class Thing>
    void follow(std::vector<Seen<Thing>>& known, const std::vector<Ref<Thing>>& present, Ms now, Size screen) const;
    template <class Thing>
    std::vector<Seen<Thing>> noticed(std::vector<Seen<Thing>> known) const {
        std::erase_if(known, [this](const Seen<Thing>& seen) { return seen.since > noticed_before_; });
        return known;
    }

    std::vector<Seen<Entity>> entities_;
    std::vector<Seen<DisplayObject>> drops_;
    std::vector<Seen<DisplayObject>> shots_;
    Ms last_look_{0};
    Ms noticed_before_{0};
};

}  // namespace pellvane::autoplay
