#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stores/rules/cart.hpp"

namespace pellvane::store {

/// What a player standing in a shop or a garage can see. To act, click the display objects named here, or "keeper",
/// "back", "slot-machine", "answer-yes", "answer-no" and "answer-third". At the slot machine: "handle", "reel",
/// "bet-sign", and the texts "slot-cost" and "slot-prize" while they show.
struct StoreView {
    /// Its picture is named "good-" and the id, its tag "price-" and the id, a copy in the cart "cart-" and the id.
    struct Good {
        std::string id;
        int price = 0;

        bool operator==(const Good&) const = default;
    };

    std::vector<Good> goods;    ///< In shelf order.
    std::optional<Good> truck;  ///< On display, and named like a good; "offered-truck" while he offers it.
    std::vector<Cart::Line> cart;
    int total = 0;
    bool slot_machine = false;
    std::string speech;     ///< What the keeper is saying, if anything.
    std::string question;   ///< What he is waiting for an answer to, if anything.
    int tutorial_step = 0;  ///< From 1, while the tutorial runs.
    bool busy = false;      ///< Nothing in the room reacts for now.
};

}  // namespace pellvane::store
