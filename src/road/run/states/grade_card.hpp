#pragma once

#include <string_view>

#include "engine/display/group.hpp"
#include "road/stage/entity_list.hpp"

namespace pellvane {

struct Kit;

/// The share of the run's creatures that were killed, from 0 to 100. With none to kill it is 100.
int kill_percentage(ActionStats stats);
/// From "F-" to "A+".
std::string_view grade_of(int percentage);

/// The card that rises at the end of a route, on which the kills and then their grade are stamped.
class GradeCard : public Group {
public:
    /// How far it comes up from the bottom edge, and in what time.
    static constexpr double kRise = 150;
    static constexpr Ms kRiseTime = 400ms;

    GradeCard(Group& parent, Kit& kit, ActionStats stats);

private:
    struct Verdict;

    Ref<DisplayObject> add_grade(std::string_view grade, const Verdict& verdict);
    void stamp(DisplayObject& text, double from_scale);

    Kit& kit_;
};

}  // namespace pellvane
