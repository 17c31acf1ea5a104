#pragma once

#include "core/kinds.hpp"
#include "engine/display/group.hpp"
#include "kit/messages/speech_bubble.hpp"

namespace pellvane {

class Run;

/// How far the centre of a road tutorial's bubble is from the top or the bottom edge.
inline constexpr double kTipInset = 175;

/// A bubble of the road's tutorials, which stays until it is dismissed.
DialogOptions road_tip(std::string text, Point position);

/// Explains a new upgrade, or dodging, the first time that this player meets it on the road.
class UpgradeTips {
public:
    explicit UpgradeTips(Run& run) : run_(run) {}

    /// Shows the tips that are due, and notes them as shown.
    void check_for_and_display_tutorial();

private:
    void show(UpgradeTip tip);
    void add_close_button();

    Run& run_;
    Ref<Group> holder_;
};

}  // namespace pellvane
