/*
 * Holds the item definitions and answers lookups by id, category or type. An index from id to
 * position serves the single lookups, while the searches walk the definitions and so keep their
 * order. The shared table is put together from three sets of rows.
 */
#include "core/catalogue.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/tables/item_rows.hpp"

namespace pellvane {

Catalogue::Catalogue(std::vector<ItemDefinition> definitions) : definitions_(std::move(definitions)) {
    for (std::size_t i = 0; i < definitions_.size(); ++i) places_.emplace(definitions_[i].id, i);
}

// Gives null for an unknown id, where at() throws instead. The pointer leads into the catalogue's
// own storage.
const ItemDefinition* Catalogue::find(std::string_view id) const {
    const auto place = places_.find(id);
    return place == places_.end() ? nullptr : &definitions_[place->second];
}

const ItemDefinition& Catalogue::at(std::string_view id) const {
    if (const ItemDefinition* definition = find(id)) return *definition;
    throw std::out_of_range("No definition for item " + std::string(id) + ".");
}

std::vector<const ItemDefinition*> Catalogue::getAllDefinitionsFromCategories(
    std::initializer_list<Category> wanted) const {
    std::vector<const ItemDefinition*> found;
    for (const ItemDefinition& item : definitions_) {
        // Items without a category are left out even if the caller asks for Category::none.
        if (item.category != Category::none && std::ranges::count(wanted, item.category) > 0) found.push_back(&item);
    }
    return found;
}

std::vector<std::string> Catalogue::getAllIDsFromCategories(std::initializer_list<Category> wanted) const {
    std::vector<std::string> ids;
    for (const ItemDefinition* item : getAllDefinitionsFromCategories(wanted)) ids.push_back(item->id);
    return ids;
}

// Unlike the category search, this leaves out no value: whatever type is asked for is matched as
// it is.
std::vector<std::string> Catalogue::getAllIDsFromItemType(ItemType wanted) const {
    std::vector<std::string> ids;
    for (const ItemDefinition& item : definitions_) {
        if (item.itemType == wanted) ids.push_back(item.id);
    }
    return ids;
}

std::vector<std::string> Catalogue::stock_list(Category list) const {
    const auto records = getAllDefinitionsFromCategories({list});
    // Only the first record of the category counts; its list is copied, and a category without
    // records gives an empty one.
    return records.empty() ? std::vector<std::string>() : records.front()->list;
}

const Catalogue& catalogue() {
    // Built on the first call and shared by all later ones. The order of these calls sets the
    // order in which searches return items.
    static const Catalogue table([] {
        ItemRows rows;
        add_kitchen_rows(rows);
        add_garage_rows(rows);
        add_general_rows(rows);
        return rows;
    }());
    return table;
}

}  // namespace pellvane
