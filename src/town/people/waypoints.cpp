/*
 * Keeps the town's nine standing spots, who has claimed them, and how to walk between them round
 * the truck. People are placed by claim_places, then stroll by claiming a free spot, asking for a
 * route and giving up the old claim.
 */
#include "town/people/waypoints.hpp"

#include <algorithm>

#include "core/random.hpp"
#include "town/layout.hpp"

namespace pellvane::town {
namespace {

constexpr std::array<Point, Waypoints::kCount> kSpots{
    {{220, -30}, {260, -150}, {360, -160}, {300, -80}, {430, -100}, {150, -70}, {-40, -60}, {-200, -60}, {-390, -50}}};
/// At the truck's nose: the spots before it are by the store, and those after it along the truck's side.
constexpr int kCrossing = 6;

Waypoint make_waypoint(int number, Point at) {
    if (number < kCrossing) return {number, at, {7, 8, 9}, {kCrossing}};
    if (number > kCrossing) return {number, at, {1, 2, 3, 4, 5}, {kCrossing}};
    return {.listIndex = number, .worldPosition = at};
}

bool has(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

}  // namespace

Waypoints::Waypoints(const Environment& env, Random& rnd)
    : truck_corner{.worldPosition = street_point(env, {-410, -140})},
      truck_door{.worldPosition = street_point(env, {-200, -140})},
      rnd_(rnd) {
    int number = 0;
    // Callers hold pointers to these elements, so the vector must not change after construction.
    for (const Point spot : kSpots) waypoints_.push_back(make_waypoint(++number, street_point(env, spot)));
}

const Waypoint* Waypoints::getWaypoint(int number) const {
    return number >= 1 && number <= kCount ? &waypoints_[static_cast<std::size_t>(number - 1)] : nullptr;
}

const Waypoint* Waypoints::claimNextOpenWaypoint() {
    const int start = rnd_(kCount);
    for (int step = 0; step < kCount; ++step) {
        // One random start, then a scan that wraps round: a start of 7 tries 8, 9, 1, 2 and so on.
        const int number = (start + step) % kCount + 1;
        if (claimed_.insert(number).second) return getWaypoint(number);
    }
    return nullptr;
}

Path Waypoints::claim_places(int count, const std::vector<int>& avoided) {
    if (count == 0) return {};
    Path free;
    for (const Waypoint& waypoint : waypoints_) {
        // Avoided spots are skipped but not claimed, so a later stroll may still lead there.
        if (!has(avoided, waypoint.listIndex)) free.push_back(&waypoint);
    }
    Path places = rnd_.chooseNR(free, count);
    for (const Waypoint* place : places) claimed_.insert(place->listIndex);
    return places;
}

Path Waypoints::route(const Waypoint& from, const Waypoint& to) const {
    // From 2 to 4 is a single leg, while 2 to 8 goes by way of 6. The truck's corner and door have
    // no barred numbers and are walked to directly.
    if (!has(from.noConnectionIndices, to.listIndex)) return {&to};
    return {getWaypoint(rnd_.pick(from.connectionIndices)), &to};
}

}  // namespace pellvane::town
