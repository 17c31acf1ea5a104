/*
 * Holds the player's items in a map by id and, for the special ids, a typed record in a tuple
 * beside it. `hold` creates both together and `removeItem` drops both, so a special item that is
 * held has its record. A third store, the document last read or written, is what `write` fills in
 * and saves, so entries that could not be loaded survive a save.
 */
#include "core/inventory.hpp"

#include <fmt/format.h>

#include <cmath>

#include "core/saves/inventory_json.hpp"
#include "core/saves/save_files.hpp"
#include "engine/base/log.hpp"

namespace pellvane {

namespace {

constexpr std::string_view kGoldTruck = "truck-midas";

}  // namespace

// The id is compared with each slot's type at run time, so `action` must compile for every record
// type. For an id without a record it is not called.
template <class Action>
void Inventory::with_record(std::string_view id, Action action) {
    const auto visit = [&]<class Record>(std::shared_ptr<Record>& slot) {
        if (Record::item_id == id) action(slot);
    };
    std::apply([&](auto&... slots) { (visit(slots), ...); }, records_);
}

// An item already held is returned as it is, so its record is not reset to the defaults.
Item* Inventory::hold(std::string_view id) {
    if (const auto held = getItem(id)) return held.get();
    const ItemDefinition* definition = catalogue().find(id);
    if (!definition) {
        log_.error(fmt::format("No definition for item {}.", id));
        return nullptr;
    }
    with_record(id, []<class Record>(std::shared_ptr<Record>& slot) { slot = std::make_shared<Record>(); });
    return items_.emplace(id, std::make_shared<Item>(*definition)).first->second.get();
}

// A negative count spends: adding -5 to 3 leaves -2, and the item is still held.
void Inventory::addItem(std::string_view id, double count) {
    if (Item* item = hold(id)) item->count += count;
}

void Inventory::setItemCount(std::string_view id, double count) {
    if (Item* item = hold(id)) item->count = count;
}

void Inventory::removeItem(std::string_view id) {
    const std::string key(id);  // `id` may point into the entry.
    items_.erase(key);
    with_record(key, [](auto& slot) { slot = nullptr; });
    // `write` builds on this document, so an entry left here would bring the item back at the next
    // read.
    saved_.slot().erase(key);
}

std::shared_ptr<Item> Inventory::getItem(std::string_view id) const {
    const auto entry = items_.find(id);
    return entry == items_.end() ? nullptr : entry->second;
}

double Inventory::getItemCount(std::string_view id) const {
    const auto item = getItem(id);
    return item ? item->count : 0;
}

// Rounds towards the lower number, not towards 0: 2.7 gives 2 and -0.5 gives -1.
int Inventory::getWholeCount(std::string_view id) const {
    return static_cast<int>(std::floor(getItemCount(id)));
}

Inventory::ItemList Inventory::getAllItemsFromCategory(Category category) const {
    return getItemsFromFilter([category](const Item& item) { return item.data.category == category; });
}

Inventory::ItemList Inventory::getAllItemsFromItemType(ItemType type) const {
    return getItemsFromFilter([type](const Item& item) { return item.data.itemType == type; });
}

Inventory::ItemList Inventory::getItemsFromFilter(const std::function<bool(const Item&)>& wanted) const {
    ItemList found;
    for (const auto& [id, item] : items_) {
        if (wanted && wanted(*item)) found.push_back(item);
    }
    return found;
}

bool Inventory::is_ftue_enabled() const {
    const auto ftue = getItem<Ftue>();
    return ftue && ftue->enabled;
}

bool Inventory::get_is_gold() const {
    const auto truck = getItem<CurrentTruck>();
    return truck && truck->type == kGoldTruck;
}

bool Inventory::write() {
    log_.info("INVENTORY WRITE");
    for (const auto& [id, item] : items_) {
        const JsonSlot entry = saved_.slot()[id];
        write_item(entry, *item);
        with_record(id, [&](const auto& record) { write_record_entry(entry, *record); });
    }
    return saves_.save_table(saved_.view(), file_save_inv);
}

void Inventory::read() {
    log_.info("INVENTORY READ");
    if (auto document = saves_.load_table(file_save_inv)) adopt(std::move(*document));
}

void Inventory::adopt(JsonDocument document) {
    // This comes before the new document is taken over, because `clear` empties `saved_` too.
    clear();
    saved_ = std::move(document);
    saved_.slot().erase("data_version");  // Older versions kept it among the items.

    for (const auto& member : saved_.view().members()) {
        const JsonView entry = member.second;
        // `hold` returns null for an id that the catalogue lacks, so such ids are passed over
        // before its result is dereferenced. Skipped entries stay in `saved_`.
        if (!entry.is_record() || !catalogue().find(member.first)) continue;
        read_item(entry, *hold(member.first));
        with_record(member.first, [&](const auto& record) { read_record_entry(entry, *record); });
    }
}

// The items stay in memory, so a later `write` creates the file again.
void Inventory::erase() {
    log_.info("INVENTORY ERASE");
    const bool erased = saves_.erase(file_save_inv);
    log_.info(fmt::format("Erased the save game file. result = {}", erased ? "true " : "nil / nothing was deleted"));
}

void Inventory::destroy() {
    log_.info("Destroying the inventory");
    clear();
}

void Inventory::clear() {
    items_.clear();
    records_ = {};
    saved_ = {};
}

}  // namespace pellvane
