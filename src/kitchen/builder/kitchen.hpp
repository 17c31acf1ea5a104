#pragma once

#include "kitchen/builder/reviews.hpp"
#include "kitchen/builder/sight.hpp"

namespace pellvane {
struct Progress;
struct StageServices;
}  // namespace pellvane

namespace pellvane::kitchen {

/// What the kitchen keeps from visit to visit, and the layers below it. Making one adds the scene "tacobuilder".
struct Kitchen {
    explicit Kitchen(StageServices& below);
    Kitchen(const Kitchen&) = delete;

    /// Nothing while the kitchen is not on screen.
    std::optional<KitchenSight> look() const;

    StageServices& stage;
    Kit& kit;
    Progress& progress;
    Reviews reviews;
    /// What the next customer wants: by default a roll from the current city's table. Scripts put their own here.
    std::function<CustomerOrder()> take_order;
};

}  // namespace pellvane::kitchen
