#pragma once

#include "engine/display/picture.hpp"

namespace pellvane {

/// The bar over an entity. It is invisible but for a moment after each hit.
class HealthBar : public Group {
public:
    enum class Kind { small, boss };

    HealthBar(Group& parent, Kind kind, Point at);

    /// Slides to the share of health that is left, and fades out again.
    void show(double share);

private:
    Ref<Picture> bar_;
};

}  // namespace pellvane
