#pragma once

#include "autoplay/hands.hpp"
#include "autoplay/screens/lookout.hpp"

namespace pellvane {
class Run;
}

namespace pellvane::autoplay {

/// Works what the truck carries besides its gun: fires rockets at bosses and crowds, and lights the supercharger to get
/// away when the truck is in a bad way, or to race to the last boss.
class Arsenal {
public:
    Arsenal(Hands& hands, const Lookout& lookout) : hands_(hands), lookout_(lookout) {}

    /// Gives whether it made a move. The lookout must be up to date.
    bool use(const Run& run);

private:
    bool dash(const Run& run);
    bool fire_rocket(const Run& run);
    bool worth_a_rocket(const Run& run) const;

    Hands& hands_;
    const Lookout& lookout_;
    Ms next_rocket_{0};
};

}  // namespace pellvane::autoplay
