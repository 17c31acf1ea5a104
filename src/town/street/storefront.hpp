#pragma once

#include <vector>

#include "core/environment.hpp"
#include "engine/display/group.hpp"

namespace pellvane {
class World;
}

namespace pellvane::town {

enum class StoreKind { none, shop, garage };

/// The picture of the city's shop or garage under its name, with the gas pump and its price sign. Where there is no
/// store the pump stands alone. What can be touched is named "shop" or "garage" and "gas-sign"; the pump's own tap
/// area lies in front of the street.
class Storefront : public Group {
public:
    Storefront(Group& parent, World& world, int gas_price);

    const StoreKind kind;
    Ref<DisplayObject> building;  ///< Null without a store.
    Ref<DisplayObject> pump;      ///< Where the pump stands.
    Ref<Group> price_sign;

    /// Where a point of the street as drawn lies on this store, which stands smaller on a low canvas.
    Point placed(Point drawn) const { return Point{x, y} + drawn * xScale; }

    /// Writes both signs afresh, in the current language.
    void relabel();
    /// The store's name and the pump's price, on the canvas.
    std::vector<Bounds> signs() const;

private:
    void build_shop(Point at);
    void build_garage(Point at);
    void build_lone_pump(Point at);
    void add_weather(const std::string& building_stem, Point at);
    /// Only snow settles on the pumps.
    void add_snow(const std::string& stem, Point at);
    void add_price_sign(const std::string& picture, Point foot);
    void write_price();
    void fit_to_canvas(const Environment& env);

    World& world_;
    int gas_price_;
    Ref<Group> name_sign_;
    Ref<DisplayObject> pole_;  ///< What holds the price sign up where there is no store.
    Ref<Group> price_;
};

/// These write a store's name about the origin of `sign`, as large as fits.
void write_shop_name(Group& sign, const std::string& name);
void write_garage_name(Group& sign, const std::string& name);

}  // namespace pellvane::town
