#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {

struct StageServices;

/// Confetti from both sides and toys that burst like fireworks, for as long as it exists. It all comes down in five
/// lanes, each drawn in front of the one before. Everything in a lane is in canvas coordinates.
class Confetti : public Group {
public:
    static constexpr int kLaneCount = 5;

    Confetti(Group& parent, StageServices& services);

    /// Lanes count from 1, at the back.
    Group& lane(int number) const { return *lanes_.at(static_cast<std::size_t>(number - 1)); }
    double lane_y(int number) const;

private:
    /// A piece of confetti lands at `tgt_y`; a firework has a fuse instead.
    struct Bit {
        Ref<Picture> picture;
        Point velocity;  ///< Per millisecond.
        double tgt_y = 0;
        std::optional<Ms> fuse;
    };

    Ref<Picture> add_tumbled(int lane_number, const char* file, Point at);
    void throw_piece(int lane_number, Point from, Point velocity);
    void throw_from_side(double edge_x, int direction);
    void launch_firework();
    void burst(Picture& firework);
    void move_bits();
    /// Gives whether it is still in the air.
    bool fly(Bit& bit);

    StageServices& services_;
    std::array<Ref<Group>, kLaneCount> lanes_;
    std::vector<Bit> streamer_bits_;
};

}  // namespace pellvane
