#pragma once

#include "autoplay/player.hpp"
#include "drive/driver.hpp"

namespace pellvane::autoplay {

/// Now and then takes the controls and does what no sensible player would, faster than anybody could. It has dice of
/// its own, so that it leaves the game's alone.
class Monkey {
public:
    Monkey(Driver& driver, Preferences& preferences, std::uint64_t seed);

    /// Whether its rest is over at that time of the whole run.
    bool due(Ms now) const { return now >= next_burst_; }
    /// Gives whether it wants the game closed and started again.
    bool run_wild(Ms now);

private:
    void prank();
    void click();
    void click_control();
    void double_click();
    void drag();
    void drag_with_key();
    void press_key();
    void turn_wheel();
    void lose_focus();
    void change_language();
    void dawdle();

    Point any_point();
    Point any_control();
    bool one_in(int n) { return dice_.whole(1, n) == 1; }
    template <class List>
    auto pick(const List& list) {
        return list[dice_.whole(0, static_cast<int>(std::size(list)) - 1)];
    }

    Driver& driver_;
    Preferences& preferences_;
    RandomSource dice_;
    Ms next_burst_{0};
};

}  // namespace pellvane::autoplay
