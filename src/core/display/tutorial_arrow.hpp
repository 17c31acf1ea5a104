#pragma once

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {

enum class ArrowMode {
    normal,   ///< At the target's own x and y: for an arrow in the target's group.
    content,  ///< At the target's place on the screen: for an arrow in a group that is not moved or scaled.
};

struct ArrowOptions {
    double rotation = 0;  ///< Degrees clockwise from pointing straight down.
    Point offset;         ///< From the target to the arrow's tip.
    ArrowMode arrow_mode = ArrowMode::normal;
};

/// The tutorials' bobbing yellow arrow. It follows its target every frame, stays put once that has gone, and is done
/// away with like any object, by `remove()`.
class TutorialArrow : public Group {
public:
    TutorialArrow(Group& parent, const ArrowOptions& options);

    const Ref<Picture> img;

    void aim_at(DisplayObject& target);
    void aim_at(Point target);
    /// All that it covers on the canvas as it bobs.
    Bounds reach() const;

private:
    void follow();
    void bob(Point by);

    ArrowOptions options_;
    Point bob_;  ///< From the picture's place nearest the tip to the farthest.
    Weak<DisplayObject> target_;
};

Ref<TutorialArrow> create_tutorial_arrow(Group& parent, DisplayObject& target, const ArrowOptions& options = {});
Ref<TutorialArrow> create_tutorial_arrow(Group& parent, Point target, const ArrowOptions& options = {});

}  // namespace pellvane
