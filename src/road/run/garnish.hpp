#pragma once

#include <string>
#include <vector>

#include "engine/motion/scope.hpp"

namespace pellvane {

class Background;
class Stage;

/// Lines a road with its scenery's cacti, rocks and snowmen: fills the verges at once, and adds more while the road
/// moves. The stage needs the road's nine lanes and its speed first.
class Garnish {
public:
    Garnish(Stage& stage, const Background& background);

private:
    void fill_verges();
    void add_next();

    Stage& stage_;
    const std::vector<std::string> images_;
    Scope scope_;
};

}  // namespace pellvane
