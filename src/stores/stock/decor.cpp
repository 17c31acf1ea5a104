/*
 * Rolls a store's wall decor, fills in a missing poster and maps the four fields to and from the
 * save. One table, kFields, serves both reading and writing, so the two use the same names.
 * Reading turns an unusable poster number into 0, which is what replace_missing_poster() looks
 * for.
 */
#include "stores/stock/decor.hpp"

#include "core/core.hpp"
#include "core/saves/json_fields.hpp"
#include "world/city.hpp"

namespace pellvane::store {
namespace {

constexpr char kCityOfSlots[] = "#las-vegas";

constexpr auto kFields = std::tuple{Field{"poster", &Decor::poster}, Field{"postertext", &Decor::postertext},
                                    Field{"slotmachine", &Decor::slotmachine}, Field{"slotname", &Decor::slotname}};

}  // namespace

Decor roll_decor(Kit& kit, const DecorStyle& style, int city) {
    Decor decor;
    replace_missing_poster(kit, style, decor);
    // With a slot_chance of 55, rolls 1 to 54 bring a machine; the city named by kCityOfSlots has
    // one whatever the roll.
    decor.slotmachine = kit.core.rnd(100) < style.slot_chance || worldmap_data(city).name == kCityOfSlots;
    decor.slotname = kit.core.rnd(kit.strings.count("#slot-names"));
    return decor;
}

void replace_missing_poster(Kit& kit, const DecorStyle& style, Decor& decor) {
    if (decor.poster != 0) return;
    decor.poster = kit.core.rnd(max_posters);
    // Captions belong to one poster, so its number must be drawn first.
    decor.postertext = kit.core.rnd(kit.strings.count(style.captions + std::to_string(decor.poster)));
}

Decor read_decor(JsonView record) {
    Decor decor;
    read_fields(record, decor, kFields);
    // The number ends up in a file name.
    const bool whole = record["poster"].number() == decor.poster;
    if (!whole || decor.poster < 1 || decor.poster > max_posters) decor.poster = 0;
    return decor;
}

void write_decor(JsonSlot record, const Decor& decor) {
    write_fields(record, decor, kFields);
}

}  // namespace pellvane::store
