#pragma once

#include <string>

#include "core/saves/json.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

inline constexpr int max_posters = 13;

/// What a store has on its wall for the whole game. The numbers count from 1.
struct Decor {
    int poster = 0;      ///< 0 when a save held no usable one.
    int postertext = 1;  ///< Into the poster's list of captions.
    bool slotmachine = false;
    int slotname = 1;  ///< Into "#slot-names".

    bool operator==(const Decor&) const = default;
};

/// How one kind of store is decorated.
struct DecorStyle {
    const char* captions;  ///< With the poster's number, the id of its list of captions.
    int slot_chance;       ///< A roll from 1 to 100 must be below this.
    double caption_width_on_windows = 200;
};

inline constexpr DecorStyle kShopDecor{.captions = "#shop-poster", .slot_chance = 55};
inline constexpr DecorStyle kGarageDecor{
    .captions = "#garage-poster", .slot_chance = 50, .caption_width_on_windows = 215};

Decor roll_decor(Kit& kit, const DecorStyle& style, int city);
/// Hangs a new poster where there is none.
void replace_missing_poster(Kit& kit, const DecorStyle& style, Decor& decor);

/// The decor's fields lie directly in the store's saved record.
Decor read_decor(JsonView record);
void write_decor(JsonSlot record, const Decor& decor);

}  // namespace pellvane::store
