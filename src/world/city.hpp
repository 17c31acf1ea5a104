#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records.hpp"
#include "engine/base/geometry.hpp"

namespace pellvane {

/// Cities are numbered from 1 to this. The number is a city's identity everywhere, save files included.
inline constexpr int kCityCount = 66;
inline constexpr int winnipeg_city = 38;
/// The map is drawn this much larger than the screen.
inline constexpr double map_scale_factor = 2;

constexpr bool is_city(int index) {
    return index >= 1 && index <= kCityCount;
}

/// A city as it was before anything fell on it.
struct CityTemplate {
    std::string name;          ///< The string id of its name, and its key in `TownActionData`.
    std::vector<int> connect;  ///< Every link is listed at both ends.
    Point xy;                  ///< On the design map of 1136 x 640.
    int chance = 100;          ///< That it exists in a new world, in percent.
    Scenery scene = Scenery::desert;
    std::vector<Weather> weather;  ///< What may be rolled, in this order.
    int signloc = 1;               ///< The side of its road sign: 1 above, then clockwise to 8.
    Zone zone = Zone::A;
};

/// Throws for an index that is no city.
const CityTemplate& worldmap_data(int city);

/// Fits the design map to the canvas.
struct MapFit {
    double screen_extra = 0;
    double xfactor = 1, yfactor = 1;
    double xfo = 0, yfo = 0;

    static MapFit for_canvas(Size canvas);
    Point operator()(Point design) const { return {design.x * xfactor + xfo, design.y * yfactor + yfo}; }
};

/// One end of a road. The map keeps here which of its two lines it shows, so that they are saved.
struct Link {
    int city = 0;
    int gas = 0;
    bool line_visible = false;       ///< The grey road.
    bool greenline_visible = false;  ///< The open road.

    bool operator==(const Link&) const = default;
};

/// A city in one game's world.
struct CityRecord {
    int index = 0;
    std::string name;
    Point oxy;  ///< On the design map; gas is priced by this.
    Point xy;   ///< Fitted to the canvas; drawing uses this.
    Scenery scene = Scenery::desert;
    std::vector<Weather> weather;
    int signloc = 1;
    Zone zone = Zone::A;

    bool destroyed = false;     ///< It does not exist in this world, and its links mean nothing.
    std::vector<Link> connect;  ///< To surviving cities.
    bool revealed = false;      ///< Uncovered on the map.
    bool visited = false;
    bool shop = false;
    bool garage = false;
    std::optional<int> shopname;    ///< Into "#shop_names", from 1.
    std::optional<int> garagename;  ///< Into "#garage_names", from 1.
    std::shared_ptr<QuestRecord> quest;

    /// Null without a road to that city.
    const Link* link_to(int city) const;
};

/// All the cities of one world, by index from 1.
class CityTable {
public:
    /// Every city of the template, with all its links and no gas prices yet.
    explicit CityTable(const MapFit& fit = {});

    /// These throw for an index that is no city.
    CityRecord& operator[](int city) { return cities_.at(static_cast<std::size_t>(city - 1)); }
    const CityRecord& operator[](int city) const { return cities_.at(static_cast<std::size_t>(city - 1)); }

    /// Destroyed cities included.
    auto begin() { return cities_.begin(); }
    auto end() { return cities_.end(); }
    auto begin() const { return cities_.begin(); }
    auto end() const { return cities_.end(); }

private:
    std::vector<CityRecord> cities_;
};

}  // namespace pellvane
