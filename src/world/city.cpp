/*
 * Turns the city template into the records of one game, fitted to the canvas and not yet priced or
 * pruned.
 */
#include "world/city.hpp"

#include <algorithm>

namespace pellvane {

namespace {

CityRecord from_template(int index, const MapFit& fit) {
    const CityTemplate& row = worldmap_data(index);
    CityRecord city{.index = index,
                    .name = row.name,
                    .oxy = row.xy,
                    .xy = fit(row.xy),
                    .scene = row.scene,
                    .weather = row.weather,
                    .signloc = row.signloc,
                    .zone = row.zone};
    for (const int other : row.connect) city.connect.push_back({.city = other});
    return city;
}

}  // namespace

// Scales x by the height factor too and centres the surplus. A canvas 1000 wide and 1.25 times
// canvas_height tall gives an extra of 250, so x runs from -125 to 1125.
MapFit MapFit::for_canvas(Size canvas) {
    const double yfactor = canvas.height / canvas_height;
    const double extra = canvas.width * yfactor - canvas.width;
    return {
        .screen_extra = extra, .xfactor = (canvas.width + extra) / canvas_width, .yfactor = yfactor, .xfo = -extra / 2};
}

const Link* CityRecord::link_to(int city) const {
    const auto link = std::ranges::find(connect, city, &Link::city);
    return link == connect.end() ? nullptr : &*link;
}

CityTable::CityTable(const MapFit& fit) {
    // Added in index order, because operator[] finds city n at position n - 1.
    for (int index = 1; index <= kCityCount; ++index) cities_.push_back(from_template(index, fit));
}

}  // namespace pellvane
