#pragma once

#include "autoplay/hands.hpp"
#include "autoplay/screens/lookout.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::autoplay {

/// Works the pointer on a stage: shoots what is most pressing, and picks up loot in between.
class Gunner {
public:
    Gunner(Hands& hands, const Lookout& lookout) : hands_(hands), lookout_(lookout) {}

    /// One move. The lookout must be up to date.
    void fight(const Stage& stage);

private:
    struct Job {
        Ref<DisplayObject> object;
        Point at;
        double urgency = 0;
        bool loot = false;
    };

    std::optional<Job> shot_at(const Lookout::Seen<Entity>& seen, const Truck& truck) const;
    std::vector<Job> jobs(const Stage& stage) const;
    void carry_out(const Job& job, const Truck& truck);

    Hands& hands_;
    const Lookout& lookout_;
    Ref<DisplayObject> target_;
};

}  // namespace pellvane::autoplay
