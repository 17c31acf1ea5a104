#pragma once

#include <set>
#include <vector>

#include "engine/base/geometry.hpp"

namespace pellvane {
class Random;
struct Environment;
}  // namespace pellvane

namespace pellvane::town {

struct Waypoint {
    int listIndex = 0;    ///< From 1; 0 for a point that is not one of the nine.
    Point worldPosition;  ///< Where the feet stand.
    /// The waypoints that cannot be walked to directly, and those through which they are reached instead.
    std::vector<int> noConnectionIndices;
    std::vector<int> connectionIndices;
};

using Path = std::vector<const Waypoint*>;

/// The nine spots between which townsfolk wander, and who has a claim on which.
class Waypoints {
public:
    static constexpr int kCount = 9;
    /// The one nearest the back of the truck.
    static constexpr int kBusStop = 9;

    Waypoints(const Environment& env, Random& rnd);

    /// The way of a passenger, round the back of the truck and to its far door.
    const Waypoint truck_corner;
    const Waypoint truck_door;

    /// Null for a number that is no waypoint.
    const Waypoint* getWaypoint(int number) const;
    /// Any free one; null when all are claimed.
    const Waypoint* claimNextOpenWaypoint();
    void unclaimWaypoint(const Waypoint& waypoint) { claimed_.erase(waypoint.listIndex); }
    /// Claims a place for each of `count` people, clear of the numbers in `avoided`. When there are too few, some
    /// share.
    Path claim_places(int count, const std::vector<int>& avoided);

    /// The legs of a walk, which keeps clear of the parked truck.
    Path route(const Waypoint& from, const Waypoint& to) const;

private:
    Random& rnd_;
    std::vector<Waypoint> waypoints_;
    std::set<int> claimed_;
};

}  // namespace pellvane::town
