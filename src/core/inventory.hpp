#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/catalogue.hpp"
#include "core/records.hpp"
#include "core/saves/json.hpp"

namespace pellvane {

class Log;
class SaveFiles;

/// Something that the player holds: its catalogue record and what can change about it.
struct Item {
    explicit Item(const ItemDefinition& of) : data(of), current_armor(of.stats.armor) {}

    const ItemDefinition& data;
    double count = 0;         ///< Gas has fractions. Nothing stops it going below 0: spenders check first.
    bool discovered = false;  ///< Recipes: the recipe book has shown it.
    int current_armor;        ///< Armour parts: what is left of `data.stats.armor`.
    int max = 0;              ///< "armor": the truck's full armour, for the HUD's bar.
};

/// A place for each of the special records.
template <class... Records>
using RecordSlots = std::tuple<std::shared_ptr<Records>...>;
using SpecialRecords = RecordSlots<CurrentTruck, DamageDecalPositions, Statistics, TownActionData, BossActionData,
                                   QuestRecord, RevealedMeats, SavedPlayerOnce, Ftue, ActionFtue, TacoFtue, ShopFtue,
                                   GarageFtue, TownFtue, SlotFtue, WorldFtue, WorldSaved>;

/// Everything that the player holds in the current game: counted items by id, and the special records of records.hpp by
/// type. Nothing is saved until `write`.
///
///     inv.addItem("cash", -price);
///     inv.ensure<Statistics>()->score += points;
///     if (const auto quest = inv.getItem<QuestRecord>()) ...
///
/// Items and records are shared and changed in place. One that has been removed, or has ended with its game, stays
/// safe to use but is no longer the inventory's: ask again instead of keeping it from game to game.
class Inventory {
public:
    using Items = std::map<std::string, std::shared_ptr<Item>, std::less<>>;
    using ItemList = std::vector<std::shared_ptr<Item>>;

    Inventory(SaveFiles& saves, Log& log) : saves_(saves), log_(log) {}

    /// These two create the item if it is not held. An id that the catalogue lacks is logged and changes nothing.
    void addItem(std::string_view id, double count = 1);
    void setItemCount(std::string_view id, double count);
    void removeItem(std::string_view id);

    /// Null when not held. An item whose count has fallen to 0 is still held.
    std::shared_ptr<Item> getItem(std::string_view id) const;
    /// 0 when not held.
    double getItemCount(std::string_view id) const;
    /// The count rounded down, for everything but gas.
    int getWholeCount(std::string_view id) const;

    /// Lists are in the order of the ids.
    ItemList getAllItemsFromCategory(Category category) const;
    ItemList getAllItemsFromItemType(ItemType type) const;
    ItemList getItemsFromFilter(const std::function<bool(const Item&)>& wanted) const;
    /// Every entry, those of the special records too.
    const Items& items() const { return items_; }

    /// The special record, or null when the game has none yet.
    template <class Record>
    std::shared_ptr<Record> getItem() const {
        return std::get<std::shared_ptr<Record>>(records_);
    }

    /// The special record, made from its defaults (with the count 1) when the game has none yet.
    template <class Record>
    std::shared_ptr<Record> ensure() {
        if (!getItem<Record>()) addItem(Record::item_id, 1);
        return getItem<Record>();
    }

    /// Makes this very record the inventory's, in place of any of its type.
    template <class Record>
    void put(std::shared_ptr<Record> record, double count = 1) {
        if (!record) return removeItem<Record>();
        setItemCount(Record::item_id, count);
        std::get<std::shared_ptr<Record>>(records_) = std::move(record);
    }

    template <class Record>
    void removeItem() {
        removeItem(Record::item_id);
    }

    /// Whether this game has its tutorials on.
    bool is_ftue_enabled() const;
    /// Whether the kitchen and the recipe book are drawn in gold, which they are with the gold truck.
    bool get_is_gold() const;

    /// Saves everything; false, logged, when the previous file had to be left in place.
    bool write();
    /// Replaces everything with what was saved; without a readable file nothing changes.
    void read();
    /// Replaces everything with the items of a document, as if it had been read from the file.
    void adopt(JsonDocument document);
    /// Deletes the file and leaves the items.
    void erase();
    /// Empties the inventory and leaves the file.
    void destroy();

private:
    /// The item, created if need be; null for an unknown id.
    Item* hold(std::string_view id);
    void clear();

    /// Calls `action` with the slot of the special record of that id, if there is one.
    template <class Action>
    void with_record(std::string_view id, Action action);

    SaveFiles& saves_;
    Log& log_;
    Items items_;
    SpecialRecords records_;
    JsonDocument saved_;  ///< As last read or written, for the sake of what this version does not know.
};

}  // namespace pellvane
