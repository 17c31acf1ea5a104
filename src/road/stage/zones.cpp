#include "road/stage/zones.hpp"

#include <fmt/format.h>

#include <array>

#include "core/random.hpp"
#include "engine/base/log.hpp"

namespace pellvane {

namespace {

/// The table leaves out the prefix that all entity ids share.
ZoneRecord with_full_ids(ZoneRecord zone) {
    constexpr char kPrefix[] = "entity_";
    // Animals are plain ids without weights, so they need a loop of their own; "cow" becomes
    // "entity_cow".
    for (std::string& id : zone.animals) id.insert(0, kPrefix);
    for (WeightedList* list : {&zone.enemies, &zone.extras, &zone.hazards}) {
        for (WeightedEntity& entry : list->entries) entry.id.insert(0, kPrefix);
    }
    return zone;
}

std::array<ZoneRecord, kZoneCount> make_zones() {
    // Weights need not add up to 100. These sum to 120, so a tumbleweed comes in 90 of 120 draws,
    // or 75%.
    const WeightedList litter{{{"tumbleweed", 90}, {"scrapheap", 10}, {"trashcan", 20}}};
    const WeightedList barrels{{{"tumbleweed", 90}, {"scrapheap", 10}, {"boombarrel", 20}}};
    const std::vector<std::string> all_animals{"cow", "chicken", "pig", "bunny", "boombarrel"};
    const WeightedList last_enemies{{{"spidermama", 80}, {"doommonster", 100}, {"bear", 100}}};
    // A record's position is its zone's index, so reordering the rows changes which zone gets
    // which. A list left out stays empty, as the hazards of the first two rows and the extras and
    // hazards of the last do; check `empty()` before drawing. No row sets the hazard or animal
    // rate, so the defaults hold throughout.
    std::array<ZoneRecord, kZoneCount> zones{{
        {.spawns = 10,
         .animals = {"cow"},
         .enemies = {{{"scavengers", 40}, {"catfish", 60}, {"speeter", 40}}},
         .extras = {{{"tumbleweed", 90}, {"trashcan", 20}}}},
        {.spawns = 12,
         .animals = {"chicken"},
         .enemies = {{{"scavengers", 20}, {"catfish", 60}, {"speeter", 40}, {"frogles", 70}, {"puncher", 70}}},
         .extras = {{{"tumbleweed", 90}, {"scrapheap", 30}, {"trashcan", 20}}}},
        {.spawns = 14,
         .animals = {"cow", "chicken", "pig", "boombarrel"},
         .enemies = {{{"puncher", 20}, {"speeterboss", 20}, {"mutatedhuman", 100}, {"frogles", 100}}},
         .extras = {{{"tumbleweed", 90}, {"scrapheap", 40}, {"trashcan", 20}}},
         .hazards = {{{.id = "spikes", .weight = 10}}}},
        {.spawns = 14,
         .animals = {"chicken", "pig", "bunny", "boombarrel"},
         .enemies = {{{"speeterboss", 20}, {"mutatedhuman", 100}, {"helltain", 60}, {"zombie", 100}}},
         .extras = litter,
         .hazards = {{{.id = "spikes", .weight = 20}}}},
        {.spawns = 16,
         .animals = {"cow", "pig", "bunny", "boombarrel"},
         .enemies = {{{"scavengers", 10}, {"helltain", 20}, {"zombie", 60}, {"rebel", 100}, {"vulturebomb", 100}}},
         .extras = litter,
         .hazards = {{{"rocks", 30}, {"spikes", 20}}}},
        {.spawns = 16,
         .animals = {"cow", "chicken", "bunny", "boombarrel"},
         .enemies = {{{"helltain", 50},
                      {"rebel", 50},
                      {"zombie", 80},
                      {"vulturebomb", 80},
                      {"spidermama", 100},
                      {"modcat", 100}}},
         .extras = barrels,
         .hazards = {{{"rocks", 30}, {"spikes", 30}}}},
        {.spawns = 18,
         .animals = {"chicken", "pig", "bunny", "boombarrel"},
         .enemies = {{{"modcat", 50}, {"spidermama", 80}, {"refusers", 100}, {"antspawn", 100}}},
         .extras = barrels,
         .hazards = {{{"rocks", 30}, {"spikes", 40}}}},
        {.spawns = 18,
         .animals = all_animals,
         .enemies = {{{"modcat", 40},
                      {"refusers", 75},
                      {"antspawn", 75},
                      {"spidermama", 75},
                      {"bear", 120},
                      {"doommonster", 120}}},
         .extras = barrels,
         .hazards = {{{"rocks", 30}, {"spikes", 40}}}},
        {.spawns = 18,
         .animals = all_animals,
         .enemies = last_enemies,
         .extras = barrels,
         .hazards = {{{"rocks", 40}, {"spikes", 50}}}},
        {.spawns = 18, .animals = all_animals, .enemies = last_enemies},
    }};
    // This must run once per record, as a second pass would give "entity_entity_cow".
    for (ZoneRecord& zone : zones) zone = with_full_ids(std::move(zone));
    return zones;
}

}  // namespace

int WeightedList::total() const {
    int sum = 0;
    for (const WeightedEntity& entry : entries) sum += entry.weight;
    return sum;
}

const std::string* WeightedList::at_roll(int roll) const {
    // With weights 90, 10 and 20, a roll of 95 passes the first entry, leaves 5 and lands on the
    // second. A roll of 120 leaves 20 and takes the third, while 121 leaves 21 and finds nothing.
    // The pointer refers into `entries`, so it lasts only while that list is unchanged.
    for (const WeightedEntity& entry : entries) {
        if (roll <= entry.weight) return &entry.id;
        roll -= entry.weight;
    }
    return nullptr;
}

std::string WeightedList::at_roll(int roll, const StandIn& stand_in, Log& log) const {
    if (const std::string* id = at_roll(roll)) return *id;
    log.error(fmt::format("{} was unable to select an entity!", stand_in.draw));
    return std::string(stand_in.id);
}

std::string WeightedList::pick(Random& rnd, const StandIn& stand_in, Log& log) const {
    return at_roll(rnd(total()), stand_in, log);
}

const ZoneRecord& zone_record(Zone zone) {
    // The table is built once, on the first call, and lives until the program ends, so callers may
    // keep the reference. `at` throws for an index outside the table.
    static const std::array<ZoneRecord, kZoneCount> zones = make_zones();
    return zones.at(index_of(zone));
}

}  // namespace pellvane
