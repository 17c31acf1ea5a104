#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/motion/scope.hpp"
#include "road/stage/lane_layouts.hpp"

namespace pellvane {

class Background;
class Stage;

/// Lines a road with its scenery's cacti, rocks and snowmen: fills the verges at once, and adds more while the road
/// moves. The stage needs the road's nine lanes and its speed first.
class Garnish {
public:
    /// What is added later goes into one of `lanes`: on a trip, any verge but the farthest.
    Garnish(Stage& stage, const Background& background,
            std::span<const int> lanes = std::span(kBorderLanes).subspan(1));

private:
    void fill_verges();
    void add_next();

    Stage& stage_;
    const std::vector<std::string> images_;
    std::span<const int> lanes_;
    Scope scope_;
};

}  // namespace pellvane
