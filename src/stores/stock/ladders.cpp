/*
 * Walks two fixed ladders, one of trucks and one of guns, to find what a garage puts on display.
 * The order of the rungs matters: an upgrade is simply the next rung, and its zone says where it
 * first appears. showroom_for() tries the trucks first and turns to guns only when there is no
 * truck upgrade.
 */
#include "stores/stock/ladders.hpp"

#include <algorithm>
#include <array>

namespace pellvane::store {
namespace {

struct Rung {
    std::string_view id;
    Zone zone;
};

using Ladder = std::array<Rung, 10>;

constexpr Ladder kTrucks{{
    {"truck-family", Zone::A},
    {"truck-typical", Zone::A},
    {"truck-western", Zone::C},
    {"truck-civil", Zone::D},
    {"truck-gourmet", Zone::E},
    {"truck-rainbow", Zone::F},
    {"truck-armored", Zone::G},
    {"truck-rocket", Zone::H},
    {"truck-midas", Zone::H},
    {"truck-chrome", Zone::H},
}};

constexpr Ladder kGuns{{
    {"m16", Zone::A},
    {"shotgun", Zone::B},
    {"tommygun", Zone::C},
    {"uzi", Zone::D},
    {"rpg", Zone::E},
    {"ak47", Zone::F},
    {"bazooka", Zone::G},
    {"supershotgun", Zone::H},
    {"thompson", Zone::H},
    {"grenade", Zone::H},
}};

std::optional<std::string> next_on(const Ladder& ladder, std::string_view id) {
    auto rung = std::ranges::find(ladder, id, &Rung::id);
    // The increment runs only after the id is found; from the last rung it lands on end(), so the
    // top gives nothing, just as an unknown id does.
    if (rung == ladder.end() || ++rung == ladder.end()) return std::nullopt;
    return std::string(rung->id);
}

std::optional<Zone> zone_on(const Ladder& ladder, std::string_view id) {
    const auto rung = std::ranges::find(ladder, id, &Rung::id);
    return rung == ladder.end() ? std::nullopt : std::optional(rung->zone);
}

}  // namespace

std::optional<std::string> truck_upgrade(std::string_view truck_id) {
    return next_on(kTrucks, truck_id);
}

std::optional<std::string> gun_upgrade(std::string_view gun_id) {
    return next_on(kGuns, gun_id);
}

std::optional<Zone> truck_zone(std::string_view truck_id) {
    return zone_on(kTrucks, truck_id);
}

std::optional<Zone> gun_zone(std::string_view gun_id) {
    return zone_on(kGuns, gun_id);
}

Showroom showroom_for(std::string_view truck_id, std::string_view gun_id, Zone zone, bool on_mobile) {
    if (const auto truck = truck_upgrade(truck_id)) {
        // With "truck-typical" in Zone::B no truck shows, as "truck-western" starts at Zone::C.
        // The next truck always has a zone, since it came from the same ladder.
        return {.truck_on_display = zone >= truck_zone(*truck) ? truck : std::nullopt};
    }
    const auto gun = gun_upgrade(gun_id);
    if (!on_mobile || !gun) return {};
    return {.gun_shelf = true, .gun_on_display = zone >= gun_zone(*gun) ? gun : std::nullopt};
}

}  // namespace pellvane::store
