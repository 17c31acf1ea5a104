#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_definition.hpp"

namespace pellvane {

/// Every kind of thing that the player can hold. It never changes, so pointers to its records are good for ever. Lists
/// come in catalogue order. (Creatures have a registry of their own in the road layer.)
class Catalogue {
public:
    explicit Catalogue(std::vector<ItemDefinition> definitions);

    /// Null for an unknown id.
    const ItemDefinition* find(std::string_view id) const;
    /// For ids written in the code or taken from the catalogue itself; an unknown one throws `std::out_of_range`.
    const ItemDefinition& at(std::string_view id) const;

    std::vector<const ItemDefinition*> getAllDefinitionsFromCategories(std::initializer_list<Category> wanted) const;
    std::vector<std::string> getAllIDsFromCategories(std::initializer_list<Category> wanted) const;
    /// The 18 meats for `ItemType::ingredients`, the 7 toppings for `ItemType::toppings`.
    std::vector<std::string> getAllIDsFromItemType(ItemType wanted) const;
    /// The ids listed by `Category::store_toppings`, `garage_items` or `garage_trucks`.
    std::vector<std::string> stock_list(Category list) const;

    const std::vector<ItemDefinition>& all() const { return definitions_; }

private:
    std::vector<ItemDefinition> definitions_;
    std::map<std::string, std::size_t, std::less<>> places_;
};

/// The game's catalogue: `catalogue().at("cheese").img`.
const Catalogue& catalogue();

}  // namespace pellvane
