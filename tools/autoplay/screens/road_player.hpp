#pragma once

#include "autoplay/player.hpp"
#include "autoplay/screens/arsenal.hpp"
#include "autoplay/screens/gunner.hpp"

namespace pellvane::autoplay {

/// Drives a trip: keeps to the safest lane, and leaves the pointer to the gunner.
class RoadPlayer : public Player {
public:
    using Player::Player;
    void play() override;

private:
    bool answer_prompts(const Run& run);
    bool follow_tutorial(const Run& run);
    bool steer(const Run& run);
    double danger_in(int lane, const Run& run) const;
    void change_lane(const Truck& truck, int step);

    Lookout lookout_;
    Gunner gunner_{hands_, lookout_};
    Arsenal arsenal_{hands_, lookout_};
    Ms next_lane_change_{0};
    Ms next_glance_{0};
    bool given_up_ = false;
};

}  // namespace pellvane::autoplay
