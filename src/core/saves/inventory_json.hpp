/*
 * Ties each special record to its names in the save file and chooses how its entry is laid out. A
 * `saved_fields` table pairs a name with a member, and `write_json` and `read_json` do the work
 * for the entry templates at the end. The quoted names are the file format: a member may be
 * renamed freely, but a changed string no longer matches existing saves.
 */
#pragma once

#include "core/inventory.hpp"
#include "core/saves/quest_json.hpp"

// The saved form of the inventory's entries, {count, data}. Only the inventory needs this.

namespace pellvane {

/// The file also gets a description of the item, but only what can change is read back: names and pictures always come
/// from the catalogue.
void write_item(JsonSlot entry, const Item& item);
// `item` must already carry its catalogue description, since `item.data.id` decides whether it is
// unique.
void read_item(JsonView entry, Item& item);

// `upgrade_tutorial` is left out because this record's own overloads store it beside `data`.
template <>
inline constexpr auto saved_fields<CurrentTruck> = std::tuple{
    Field{"type", &CurrentTruck::type}, Field{"weapon", &CurrentTruck::weapon}, Field{"parts", &CurrentTruck::parts}};

// Not an entry in itself: this describes one element of `positions` below.
template <>
inline constexpr auto saved_fields<DamageDecal> = std::tuple{
    Field{"x", &DamageDecal::x},           Field{"y", &DamageDecal::y},         Field{"img", &DamageDecal::img},
    Field{"rect_i", &DamageDecal::rect_i}, Field{"flame", &DamageDecal::flame},
};

template <>
inline constexpr auto saved_fields<DamageDecalPositions> =
    std::tuple{Field{"positions", &DamageDecalPositions::positions}};

// Only `game_time` carries a condition, the same `not_negative` that `read_item` applies to
// counts.
template <>
inline constexpr auto saved_fields<Statistics> = std::tuple{
    Field{"kills", &Statistics::kills},
    Field{"tacos", &Statistics::tacos},
    Field{"distance_travelled", &Statistics::distance_travelled},
    Field{"taco_cash", &Statistics::taco_cash},
    Field{"scrap_collected", &Statistics::scrap_collected},
    Field{"score", &Statistics::score},
    Field{"game_time", &Statistics::game_time, not_negative<double>},
    Field{"happy_customers", &Statistics::happy_customers},
    Field{"served_customers", &Statistics::served_customers},
};

// Describes one town within the map. `TownActionData` has no table, as its overloads use the map
// itself as `data`.
template <>
inline constexpr auto saved_fields<TownRecord> = std::tuple{
    Field{"action_complete", &TownRecord::action_complete},
    Field{"current_customers", &TownRecord::current_customers},
    Field{"dead", &TownRecord::dead},
};

// The zone is saved too, so after loading `boss_of` goes by the zones from the file, not by the
// defaults.
template <>
inline constexpr auto saved_fields<BossRecord> =
    std::tuple{Field{"zone", &BossRecord::zone}, Field{"completed", &BossRecord::completed}};

template <>
inline constexpr auto saved_fields<BossActionData> = std::tuple{
    Field{"vultureboss", &BossActionData::vultureboss},
    Field{"scrap", &BossActionData::scrap},
    Field{"antboss", &BossActionData::antboss},
    Field{"devilboss", &BossActionData::devilboss},
};

template <>
inline constexpr auto saved_fields<SavedPlayerOnce> = std::tuple{Field{"saved", &SavedPlayerOnce::saved}};

// No fields: the presence of the entry is the whole message.
template <>
inline constexpr auto saved_fields<WorldSaved> = std::tuple{};

template <>
inline constexpr auto saved_fields<Ftue> = std::tuple{Field{"enabled", &Ftue::enabled}};

template <>
inline constexpr auto saved_fields<ActionFtue> = std::tuple{
    Field{"isComplete", &ActionFtue::isComplete},
    Field{"current_step", &ActionFtue::current_step},
    Field{"automatic_reminder", &ActionFtue::automatic_reminder},
    Field{"shoot_behind", &ActionFtue::shoot_behind},
    Field{"take_damage", &ActionFtue::take_damage},
};

// These are the fields of one instance in the `data` list, not of `data` itself.
template <>
inline constexpr auto saved_fields<TacoFtue> = std::tuple{
    Field{"isComplete", &TacoFtue::isComplete},
    Field{"hasSeenOrderMods", &TacoFtue::hasSeenOrderMods},
    Field{"hasSeenNotEnoughIngredients", &TacoFtue::hasSeenNotEnoughIngredients},
    Field{"lookedAtRecipeBook", &TacoFtue::lookedAtRecipeBook},
};

/// The files of the town's and the slot machine's tutorials spell the flag differently.
constexpr auto tutorial_fields(const char* completed) {
    // The pointers name members of the base, so one table serves each record derived from
    // `TutorialProgress`.
    return std::tuple{Field{"index", &TutorialProgress::index}, Field{completed, &TutorialProgress::completed}};
}

template <>
inline constexpr auto saved_fields<ShopFtue> = tutorial_fields("completed");
template <>
inline constexpr auto saved_fields<GarageFtue> = tutorial_fields("completed");
template <>
inline constexpr auto saved_fields<TownFtue> = tutorial_fields("complete");
template <>
inline constexpr auto saved_fields<SlotFtue> = tutorial_fields("complete");
// `active` belongs to `WorldFtue` alone, so it is joined on to the shared pair.
template <>
inline constexpr auto saved_fields<WorldFtue> = std::tuple_cat(tutorial_fields("completed"),
                                                               std::tuple{Field{"active", &WorldFtue::active}});

/// Most special records are simply their entry's data...
template <class Record>
void write_record_entry(JsonSlot entry, const Record& record) {
    // Overload resolution prefers a non-template function on an equal match, so the records
    // declared below bypass this template. A new special form must be declared here as well;
    // otherwise callers would silently get this layout.
    write_json(entry["data"], record);
}

template <class Record>
void read_record_entry(JsonView entry, Record& record) {
    read_json(entry["data"], record);
}

// ...and these have forms of their own.
void write_record_entry(JsonSlot entry, const CurrentTruck& truck);
// May change what was saved: an unknown truck becomes the initial one and an unknown gun is
// dropped.
void read_record_entry(JsonView entry, CurrentTruck& truck);
void write_record_entry(JsonSlot entry, const TownActionData& data);
void read_record_entry(JsonView entry, TownActionData& data);
// The set of ingredients serves as `data` directly, so there is no `saved_fields` table for this
// record.
void write_record_entry(JsonSlot entry, const RevealedMeats& meats);
void read_record_entry(JsonView entry, RevealedMeats& meats);
// Keeps a single instance in the list; any further ones in the entry are discarded.
void write_record_entry(JsonSlot entry, const TacoFtue& ftue);
void read_record_entry(JsonView entry, TacoFtue& ftue);

}  // namespace pellvane
