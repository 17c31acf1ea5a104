#pragma once

#include "core/records.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {

class MapBoard;
class World;

/// The parcel, or the passenger's face, that hops on a delivery's destination and tells its terms when touched.
class QuestMarker : public Picture {
public:
    /// The terms are shown in `bubble_host`, which lies at the canvas's origin.
    QuestMarker(Group& parent, World& world, const QuestRecord& quest, const MapBoard& board, Group& bubble_host);

    /// All that it covers on the canvas as it hops.
    Bounds reach() const;

private:
    void step_out_from_under(const MapBoard& board);
    void hop();
    void tell_terms();

    World& world_;
    const QuestRecord quest_;
    Ref<Group> bubble_host_;
    double resting_y_ = 0;
    Ms next_telling_{0};
};

}  // namespace pellvane
