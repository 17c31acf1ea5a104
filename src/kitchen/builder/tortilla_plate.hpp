#pragma once

#include "kitchen/builder/board_items.hpp"

namespace pellvane {
struct StageServices;
}

namespace pellvane::kitchen {

/// The plate on the work top, which dips out of sight to fetch each fresh tortilla.
class TortillaPlate : public Group {
public:
    TortillaPlate(Group& parent, StageServices& services);

    /// Comes back up with the tortilla, steaming, and then hands it over to `board`.
    void serve(Tortilla& tortilla, Group& board);
    bool serving() const { return serving_; }
    /// Where it rests on the canvas.
    const Bounds& box() const { return box_; }

private:
    void rise(Tortilla& tortilla, Group& board);
    Ref<DisplayObject> add_steam();

    StageServices& services_;
    Bounds box_;
    bool serving_ = false;
};

}  // namespace pellvane::kitchen
