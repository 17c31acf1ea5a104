#pragma once

#include "kitchen/builder/book_button.hpp"
#include "kitchen/builder/cash_register.hpp"
#include "kitchen/builder/counter.hpp"
#include "kitchen/builder/name_card.hpp"
#include "kitchen/builder/order_rail.hpp"
#include "kitchen/builder/tip_jar.hpp"
#include "kitchen/builder/work_area.hpp"

namespace pellvane::kitchen {

/// Where the truck is parked, and who has come to eat.
struct VisitPlan {
    std::optional<Scenery> townType;
    std::vector<const CustomerRecord*> customers;  ///< Front of the line first; at least one.
};

/// Everything that is on screen for the whole of a visit.
struct Fittings {
    /// Builds it all into `room`, from the view outside to the name card.
    Fittings(Group& room, StageServices& services, const VisitPlan& plan, Pantry& pantry,
             const KitchenSummary& takings);

    /// Stops the line, the register, the book's dance and the banners. What merely finishes a movement runs on.
    void set_paused(bool paused);

    Group& room;  ///< Holds them all; what is added to it later comes up over them.
    Ref<CustomerLine> line;
    Ref<CashRegister> cash_register;
    Ref<Shelves> shelves;
    Ref<OrderRail> orders;
    Ref<Counter> counter;
    Ref<TipJar> tip_jar;
    Ref<BookButton> book_button;
    Ref<WorkArea> work_area;
    Ref<Group> speech;   ///< For the customers' bubbles.
    Ref<Group> effects;  ///< For what flies over the counter.
    Ref<Group> banners;  ///< For the big words of a tip or a refund.
    Ref<NameCard> name_card;
};

}  // namespace pellvane::kitchen
