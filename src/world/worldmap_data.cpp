#include "world/city.hpp"

#include <stdexcept>

namespace pellvane {

namespace {

using enum Scenery;
using enum Zone;

const std::vector<Weather> kDust{Weather::desert};
const std::vector<Weather> kDustOrRain{Weather::desert, Weather::rain};
const std::vector<Weather> kRain{Weather::rain};
const std::vector<Weather> kSnow{Weather::snow};

// Positions follow an Albers projection (parallels 29.5 and 45.5, meridian -96, scale 1165), nudged where signs would
// collide. Mauston alone is far from home; its fact explains.
//
// A link never skips a zone, so every route meets every boss. The cities of chance 100 hold the map together: the ring
// 2-8-32-34-43-41 keeps the two cities that the map's tutorial points at from being pruned.
const CityTemplate kCities[kCityCount] = {
};

}  // namespace

const CityTemplate& worldmap_data(int city) {
    if (!is_city(city)) throw std::out_of_range("no city " + std::to_string(city));
    return kCities[city - 1];
}

}  // namespace pellvane
