#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/save_file.hpp"
#include "stores/stock/decor.hpp"

namespace pellvane::store {

inline constexpr char kGoldenFan[] = "golden-fan";
inline constexpr std::size_t kShopShelves = 8;

struct ShopShelf {
    int good = 0;  ///< A place in the stock, from 1; 0 when the shelf is bare.
    bool robbed = false;

    bool operator==(const ShopShelf&) const = default;
};

/// One city's shop.
struct ShopRecord {
    std::string name;
    std::array<ShopShelf, kShopShelves> shelves;
    std::vector<std::string> inventory;  ///< Item ids, in the order placed.
    Decor decor;

    bool stocked() const { return shelves != decltype(shelves){}; }
    bool robbed() const { return shelves.front().robbed; }
    bool operator==(const ShopRecord&) const = default;
};

/// Every city's shop and their save file. A shop is stocked on the first visit and then stays as it is for the game.
class ShopStock {
public:
    explicit ShopStock(Kit& kit);

    /// The shop as this visit finds it. While the tutorial is due, the second city sells nothing but cheese.
    const ShopRecord& stock(int city, bool tutorial);
    /// As it stands, stocked or not.
    ShopRecord& record(int city);

    /// Makes every shop anew, unstocked, and saves them.
    void on_newgame();
    void erase();

private:
    void load_all_shops();
    void save();
    ShopRecord fresh_record(int city);
    void fill(ShopRecord& shop, int city, bool tutorial);
    void place_condiments(ShopRecord& shop, int count);
    void place(ShopRecord& shop, const std::string& id);

    Kit& kit_;
    Core& core_;
    SaveFile<std::vector<std::optional<ShopRecord>>> file_;
    std::vector<std::optional<ShopRecord>> all_shops_;  ///< Empty until first needed, and then without gaps.
    /// The staple that the last shop went without, which the next one must have.
    std::string last_critical_condiment_;
};

}  // namespace pellvane::store

namespace pellvane {

/// The saved forms of a shop and its shelves, as the shops' file holds them.
template <>
struct JsonCodec<store::ShopShelf> {
    static bool read(JsonView json, store::ShopShelf& shelf);
    static void write(JsonSlot json, const store::ShopShelf& shelf);
};

template <>
struct JsonCodec<store::ShopRecord> {
    static bool read(JsonView json, store::ShopRecord& shop);
    static void write(JsonSlot json, const store::ShopRecord& shop);
};

}  // namespace pellvane
