#pragma once

#include "autoplay/hands.hpp"
#include "autoplay/screens/lookout.hpp"

namespace pellvane {
class Run;
}

namespace pellvane::autoplay {

/// Works what the truck carries besides its gun: fires rockets at the last boss, or at a boss or a crowd when the truck
/// is in a bad way, and lights the supercharger to get away then too, or to race to the last boss.
class Arsenal {
public:
    Arsenal(Hands& hands, const Lookout& lookout) : hands_(hands), lookout_(lookout) {}

    /// Gives whether it made a move. The lookout must be up to date.
    bool use(const Run& run);

private:
    bool dash(const Run& run);
    bool fire_rocket(const Run& run);
    /// How long to wait after the next rocket, if one is worth firing now.
    std::optional<Ms> rocket_interval(const Run& run) const;

    Hands& hands_;
    const Lookout& lookout_;
    Ms next_rocket_{0};
};

}  // namespace pellvane::autoplay
