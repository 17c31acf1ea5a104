/*
 * Turns a world into JSON and back. Writing leaves destroyed cities out; reading starts with all
 * cities destroyed and revives those listed, so absence from the list is what stands for
 * destruction. The result is handed over only after hangs_together has checked it as a whole,
 * since a link may point to a city that comes later in the list.
 */
#include "world/world_save.hpp"

#include <algorithm>

#include "core/saves/quest_json.hpp"

namespace pellvane {

namespace {

// Shared by write_city and read_city, so a field added here is both saved and loaded. The index,
// name, visits and links are handled apart.
constexpr auto kCityFields =
    std::tuple{Field{"revealed", &CityRecord::revealed}, Field{"destroyed", &CityRecord::destroyed},
               Field{"shop", &CityRecord::shop},         Field{"garage", &CityRecord::garage},
               Field{"shopname", &CityRecord::shopname}, Field{"garagename", &CityRecord::garagename},
               Field{"quest", &CityRecord::quest}};

// The member pointer picks which of a link's two flags is written. Both lists and the gas list
// follow the order of connect, which lets read_links match them by position.
void write_lines(JsonSlot json, const CityRecord& city, bool Link::*visible) {
    json.start_list();
    for (const Link& link : city.connect) {
        JsonSlot line = json.append();
        line["city"].set_number(link.city);
        line["visible"].set_flag(link.*visible);
    }
}

void write_city(JsonSlot json, const CityRecord& city) {
    write_fields(json, city, kCityFields);
    json["city"].set_number(city.index);
    json["name"].set_text(city.name);
    if (city.visited) json["visited"].set_flag(true);
    write_lines(json["lines"], city, &Link::line_visible);
    write_lines(json["greenlines"], city, &Link::greenline_visible);
    json["gas"].start_list();
    for (const Link& link : city.connect) json["gas"].append().set_number(link.gas);
}

bool read_links(JsonView json, CityRecord& city) {
    const auto lines = json["lines"].elements();
    const auto greenlines = json["greenlines"].elements();
    const auto gas = json["gas"].elements();
    // Prices must match the lines one for one, but greenlines may run short: with 3 lines, 3
    // prices and 2 greenlines, the third link reads as having no visible greenline.
    if (gas.size() != lines.size()) return false;
    city.connect.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const JsonView greenline = i < greenlines.size() ? greenlines[i] : JsonView();
        city.connect.push_back({.city = lines[i]["city"].whole().value_or(0),
                                .gas = gas[i].whole().value_or(0),
                                .line_visible = lines[i]["visible"].flag().value_or(false),
                                .greenline_visible = greenline["visible"].flag().value_or(false)});
    }
    return true;
}

bool read_city(JsonView json, CityTable& cities) {
    const int index = json["city"].whole().value_or(0);
    if (!is_city(index)) return false;
    CityRecord& city = cities[index];
    // Comes before read_fields, so that a destroyed flag in the entry has the last word.
    city.destroyed = false;
    read_fields(json, city, kCityFields);
    read_json(json["visited"], city.visited);
    return read_links(json, city);
}

bool hangs_together(const WorldSave& save) {
    const auto exists = [&](int city) { return is_city(city) && !save.cities[city].destroyed; };
    const auto drivable = [&](const Link& link) { return exists(link.city) && link.gas > 0; };
    const auto sound = [&](const CityRecord& city) {
        // A quest's ends need only be valid city numbers, so either may be a destroyed city. This
        // holds for quests in destroyed cities too, whose links go unchecked.
        if (city.quest && !(is_city(city.quest->start) && is_city(city.quest->destination))) return false;
        return city.destroyed || std::ranges::all_of(city.connect, drivable);
    };
    return exists(save.curloc) && std::ranges::all_of(save.cities, sound);
}

}  // namespace

JsonDocument write_world_save(const WorldSave& save) {
    JsonDocument document;
    JsonSlot json = document.slot();
    json["curloc"].set_number(save.curloc);
    write_json(json["zones"], save.zones);
    json["cities"].start_list();
    for (const CityRecord& city : save.cities) {
        // A surviving city that still linked to one left out here would make the save fail
        // hangs_together when read.
        if (!city.destroyed) write_city(json["cities"].append(), city);
    }
    return document;
}

std::optional<WorldSave> read_world_save(JsonView json, const MapFit& fit) {
    WorldSave save{.curloc = json["curloc"].whole().value_or(0), .cities = CityTable(fit)};
    read_json(json["zones"], save.zones);
    for (CityRecord& city : save.cities) city.destroyed = true;
    for (const JsonView entry : json["cities"].elements()) {
        // One bad entry rejects the whole save rather than losing a single city.
        if (!read_city(entry, save.cities)) return std::nullopt;
    }
    if (!hangs_together(save)) return std::nullopt;
    return save;
}

}  // namespace pellvane
