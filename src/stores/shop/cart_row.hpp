#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/display/texts.hpp"
#include "kit/controls/framed_plate.hpp"
#include "kit/kit.hpp"
#include "stores/room/good.hpp"
#include "stores/rules/cart.hpp"

namespace pellvane::store {

/// The shop's cart, along the bottom of the screen: a stack of copies for each good, with its count, closing up to the
/// left when a stack goes.
class CartRow : public Group {
public:
    /// Its slots stand right of `left`, the edge of what stands beside it, and below `above`, the lowest of the goods
    /// over it.
    CartRow(Group& parent, Kit& kit, double left, double above);

    const Cart& cart() const { return cart_; }
    Point slot_of(std::string_view id) const;

    void put_in(const Good& good);
    void empty_cart();

    /// Asked before a touch takes a copy out, and told afterwards.
    std::function<bool()> may_take_out;
    Callback taken_out;

private:
    void take_out(Picture& copy, const std::string& id);
    void update_label(const std::string& id);
    void update_cart_x();
    void update_cart_background();

    Kit& kit_;
    /// On a narrower screen the row starts further left, and where even that is not enough, its slots close up.
    double first_x_;
    double slot_step_;
    /// On a low screen the row squeezes up and down to keep below the goods.
    double slot_y_;
    double label_y_;
    Cart cart_;
    Ref<FramedPlate> shadow_;
    Ref<Group> copies_;
    Ref<Group> counts_;
    std::map<std::string, Ref<ShadowedText>> labels_;
};

}  // namespace pellvane::store
