#pragma once

#include <string>

#include "core/item_definition.hpp"
#include "engine/base/log.hpp"
#include "engine/display/picture.hpp"

namespace pellvane::store {

/// Something for sale, as it stands on its shelf.
struct Good {
    std::string id;
    std::string name;  ///< A string id.
    std::string img;
    double shelf_scale = 1;
    double floor_scale = 1;
    int price = 0;
    Point place;
    Ref<Picture> picture;

    static Good of(const ItemDefinition& item, int price, Point place);

    void put_on_shelf(Group& shelves);
    /// A second picture of it that flies to the cart and comes to the front there.
    Ref<Picture> send_copy(Group& cart, Point slot, Easing easing) const;
};

inline constexpr char kCopyFlight[] = "into-cart";

/// The catalogue's record of a good in a store's stock. A save may name anything: what is in none of the store's
/// categories is logged and gives null.
const ItemDefinition* find_stocked(Log& log, const std::string& id, std::initializer_list<Category> sold);

}  // namespace pellvane::store
