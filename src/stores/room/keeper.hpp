#pragma once

#include <string>

#include "engine/display/group.hpp"
#include "engine/display/sprite.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

/// Jocco or Rovaz behind the counter. Left alone he breathes, and every few seconds fidgets.
class Keeper : public Group {
public:
    /// `folder` holds the sheet `who` + "_atlas.png".
    Keeper(Group& parent, Kit& kit, const std::string& folder, const std::string& who);

    void set_talking();
    void set_mouthopen();
    void bounce();
    /// A happy or a disappointed noise, with the mouth open.
    void approve();
    void disapprove();
    /// Half the time he has a grunt for a good put back, which this gives.
    bool react_to_return();
    /// Stops the fidgeting until he next talks.
    void stop_idling() { idle_timer_.cancel(); }

    /// While he makes his entrance he does not bounce.
    bool entering = false;

private:
    void set_breathing();
    void fidget();
    void act(std::string_view sequence, Ms time);

    Kit& kit_;
    Ref<Sprite> figure_;
    Handle idle_timer_;
};

}  // namespace pellvane::store
