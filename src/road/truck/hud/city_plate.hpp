#pragma once

#include <optional>
#include <vector>

#include "core/display/texts.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace pellvane {

class World;
struct MapView;

/// The current city's name at the top of the screen. A tap shows a fact about the city for a while.
class CityPlate : public Group {
public:
    CityPlate(Group& parent, World& world);

    /// Reads the name again.
    void refresh();
    /// Closes an open fact at once.
    void kill();
    /// The plate on the canvas where it comes to rest, its fact aside.
    Bounds face() const;

private:
    void open_fact();
    bool on_the_right(const std::optional<MapView>& map) const;
    /// Where a fact box of that width stands across.
    double fact_x(double box_width, bool on_the_right) const;
    /// What the HUD shows where it comes to rest, this plate included, which a fact box keeps off.
    std::vector<Bounds> hud_faces() const;
    /// Shrinks the fact until its box fits in the column under the HUD.
    void fit_under_hud(ShadowedText& text, const std::vector<Bounds>& hud, const Bounds& column) const;
    struct FactPlace {
        Point move;          ///< On the canvas.
        bool clear = false;  ///< It covers neither the truck nor a control there.
    };
    /// How far a fact box that stands there moves on the canvas, over the map.
    FactPlace clear_of(const MapView& map, const Bounds& box, const std::vector<Bounds>& hud) const;

    World& world_;
    Ref<Rectangle> plate_;
    Ref<ShadowedText> name_;
    Ref<Group> fact_;
};

}  // namespace pellvane
