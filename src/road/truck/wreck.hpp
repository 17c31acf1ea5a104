#pragma once

#include <optional>
#include <vector>

#include "engine/display/picture.hpp"
#include "engine/display/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "road/truck/truck_data.hpp"

namespace pellvane {

class Stage;
class Truck;

/// Bursts a truck into wheels, parts and burning pieces, and stands in for its shape from then on. What flies belongs
/// to the stage and outlives the truck.
class TruckWreck {
public:
    explicit TruckWreck(Truck& truck) : truck_(truck) {}

    void burst(Stage& stage);

    /// Empty for an intact truck, and for a model that leaves none.
    const std::vector<Ref<Picture>>& pieces() const { return pieces_; }
    /// These two need pieces.
    Point front() const;
    /// The one whose right edge is nearest the attacker; without an attacker, the foremost.
    Picture& piece_for(std::optional<Point> attacker) const;

    /// Shoves the pieces at that point.
    void knock(Point at);

private:
    struct Blast;

    int wreck_lane(const Stage& stage) const;
    bool explodes() const;
    void show_explosion(Stage& stage);
    void throw_wheel(const Blast& blast, Sprite& wheel);
    void break_up(const Blast& blast);
    Ref<Picture> throw_piece(const Blast& blast, const WreckPiece& data);
    Ref<Picture> drop_piece(const WreckPiece& data);
    CollisionFilter debris_filter(const Blast& blast) const;
    void drop_part(const Blast& blast, DisplayObject& part, Point velocity);

    Truck& truck_;
    std::vector<Ref<Picture>> pieces_;
    Ref<Picture> main_piece_;
};

}  // namespace pellvane
