#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/display/texts.hpp"
#include "kit/kit.hpp"
#include "stores/room/good.hpp"
#include "stores/rules/cart.hpp"

namespace pellvane::store {

/// The garage's cart: three places on the floor. A good leaves its shelf while it is here, except for rockets, which
/// pile up.
class GarageCart : public Group {
public:
    GarageCart(Group& parent, Kit& kit);

    const Cart& cart() const { return cart_; }
    /// Where the good lies, or else the first free place.
    Point slot_of(const std::string& id) const;

    void put_in(const Good& good);
    /// What has been paid for flies off to the truck, what has not flies back to its shelf.
    void empty_cart(bool paid);

    /// Asked before a touch takes a copy out, and told afterwards.
    std::function<bool()> may_take_out;
    Callback taken_out;

private:
    struct Copy {
        Ref<Picture> picture;
        Good good;
    };

    void take_out(const Picture& picture);
    void update_rocket_count();

    Kit& kit_;
    Cart cart_;
    std::map<std::string, double> cart_x_;
    std::vector<Copy> copies_;
    Ref<Group> pictures_;
    Ref<Group> rocket_label_;
    Ref<ShadowedText> rocket_count_;
};

}  // namespace pellvane::store
