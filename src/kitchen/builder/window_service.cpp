/*
 * Takes one customer after another through a cycle: `onCustomerAtFrontOfLine()` deals the order,
 * tacos or cancellations use up its sheets, and `settle_up()` or `lose_customer()` leads through
 * `clear_window()` to `move_line()`, which brings the next. `phase_` records where in that cycle
 * the window is, and decides what input is taken and whether a complainer may come in. Complaints
 * wait at the desk, which is asked to try again whenever the window may have become free.
 * `carry_on()` finds the end, when both the line and the desk are empty.
 */
#include "kitchen/builder/window_service.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/kitchen.hpp"
#include "kitchen/builder/reactions.hpp"
#include "progress/progress.hpp"

namespace pellvane::kitchen {

// The desk gets a condition that is false while a customer is being impressed or order sheets are
// moving, so a complaint can't break into either.
WindowService::WindowService(Kitchen& kitchen, Scope& clock, Fittings& fittings, Hand& hand, Pantry& pantry,
                             KitchenSummary& takings, bool beginners)
    : kitchen_(kitchen),
      kit_(kitchen.kit),
      fittings_(fittings),
      hand_(hand),
      takings_(takings),
      beginners_(beginners),
      till_(kit_, fittings, pantry, takings),
      brain_(kit_, clock),
      complaints_(kit_, clock, *fittings.line, *fittings.speech,
                  [this] { return phase_ != Phase::impressed && !fittings_.orders->orderSheetsAreInFlux(); }),
      scope_(clock) {
    connect_complaints();
    scope_.listen(brain_.waited_too_long, [this](const std::string& words) { onCustomerWaitedTooLong(words); });
    scope_.listen(fittings.line->moved, [this] { carry_on(); });
    scope_.listen(fittings.work_area->folded, [this](FoldedTaco& taco) { fittings_.orders->top().show_clues(taco); });
    scope_.listen(fittings.work_area->unfolded, [this] {
        for (const auto& sheet : fittings_.orders->pile()) sheet->hide_clues();
    });
}

void WindowService::connect_complaints() {
    scope_.listen(complaints_.kept_waiting, [this] { log_busy_window(); });
    scope_.listen(complaints_.arrived, [this](const ComplainerRecord& complaint) { hear_complaint(complaint); });
    // Undoes the pause from `hear_complaint()`. The line may have emptied in the meantime, so the
    // end is checked for here as well.
    scope_.listen(complaints_.left, [this] {
        brain_.resumeBehavior();
        carry_on();
    });
    // Moving sheets hold a complaint back, so the desk tries again once they rest.
    scope_.listen(fittings_.orders->settled, [this] { complaints_.tryAndInterruptWindowSession(); });
}

void WindowService::log_busy_window() const {
    const auto answer = [](bool yes) { return std::string(yes ? "true" : "false"); };
    kit_.core.log.info("Failed to interrupt the window session.");
    kit_.core.log.info("Order sheets in flux? " + answer(fittings_.orders->orderSheetsAreInFlux()));
    kit_.core.log.info("Can deliver taco? " + answer(fittings_.line->canDeliverTaco()));
}

void WindowService::open() {
    onCustomerAtFrontOfLine(*fittings_.line->customers().front());
}

// `changing` is left out on purpose: the board stays open between two customers.
bool WindowService::inputLock() const {
    return phase_ == Phase::impressed || phase_ == Phase::winding_down || complaints_.visiting();
}

bool WindowService::can_take_taco() const {
    return customer_waiting() && fittings_.line->canDeliverTaco() && !fittings_.orders->orderSheetsAreInFlux() &&
           !fittings_.counter->full();
}

// The order is set before the brain, the sheets and the trays, which all work from it.
// `customer_arrived` goes last, because its listener reads the order and expects a customer to be
// waiting.
void WindowService::onCustomerAtFrontOfLine(LineCustomer& customer) {
    hand_.tidy_up();
    phase_ = Phase::waiting;
    customer_ = &customer;
    const bool panicked = !beginners_ && kit_.core.rnd(2) == 1;
    order_ = beginners_ ? CustomerOrder{{plain_taco("cheesetaco")}} : kitchen_.take_order();
    short_changed_ = false;
    brain_.configureBehavior(customer, order_, panicked);
    deal_order();
    fittings_.shelves->bringOutCustomerMeatTrays(order_.ingredients(ItemType::ingredients));
    fittings_.work_area->bringOutFreshTortillas();
    customer_arrived.emit();
}

void WindowService::deal_order() {
    if (beginners_) kit_.core.log.info("IN FTUE");
    const OrderSheet::CancelHandler on_cancel = [this](OrderSheet& sheet) { cancel_pressed.emit(sheet); };
    // A null handler is what keeps beginners from cancelling. Sheets and plates both follow
    // `order_`, so if one of three different tacos was cancelled and a complaint has the order
    // dealt again, there are two of each.
    fittings_.orders->createOrderSheets(order_, beginners_ ? nullptr : on_cancel);
    fittings_.counter->placeTacoPlates(order_.recipes.size());
}

// The rail must hold a sheet. With two sheets, the first taco leaves one and brings out a fresh
// tortilla; the second leaves none, and the customer takes both. Whether they are right is judged
// only then, for the whole order.
void WindowService::placeTacoForPickUp(FoldedTaco& taco) {
    fittings_.counter->putTacoOnCounter(taco);
    fittings_.orders->tearOffOrderSheet(fittings_.orders->top());
    if (fittings_.orders->pile().empty()) return haveCustomerTakeTacos();
    fittings_.work_area->bringOutFreshTortillas();
}

void WindowService::haveCustomerTakeTacos() {
    // Stops the waiting first, so the customer can't give up with the tacos in hand.
    brain_.finish();
    const bool right = !didPlayerScrewUpOrder(served_tacos(), order_);
    // Must come before `settle_up()`, which empties the counter that `record_sale()` counts from.
    if (right) record_sale();
    if (!right || !delighted()) return settle_up(right);
    phase_ = Phase::impressed;
    doCustomersImpressedSequence(*fittings_.line, kit_, *fittings_.speech, [this] { settle_up(true); });
}

std::vector<IngredientCounts> WindowService::served_tacos() const {
    std::vector<IngredientCounts> tacos;
    for (const auto& taco : fittings_.counter->tacos()) tacos.push_back(taco->ingredients);
    return tacos;
}

void WindowService::record_sale() {
    kit_.sound.happy_taco_delivery(customer_->who.gender);
    for (const auto& taco : fittings_.counter->tacos()) {
        ++takings_.tacosDelivered;
        ++kit_.core.inv.ensure<Statistics>()->tacos[taco->data.id];
        kitchen_.progress.analyze.made_taco(kit_.strings.getStringEN(taco->data.name));
    }
}

void WindowService::settle_up(bool right) {
    // A copy, taken while the tacos are still on the counter; the till and a later complaint need
    // it after they are gone.
    const std::vector<IngredientCounts> tacos = served_tacos();
    const int price = price_of(order_, kit_.core.prices);
    const int tip = delighted() ? tip_for(price) : 0;
    // The takings and the complaint keep this record's address, so it must outlive the customer's
    // place in line.
    const CustomerRecord& who = customer_->who;
    for (const auto& taco : fittings_.counter->take_tacos()) taco->remove();
    till_.sell(tacos, price, tip);
    // Only a right order adds to the player's cash here: a price of 10 and a tip of 2 add 12.
    if (right) {
        kit_.core.inv.addItem("cash", price + tip);
        takings_.moods.push_back({&who, delighted() ? Mood::happy : Mood::normal});
        clear_window(Face::happy, [this] { offer_quest_or_move_on(); });
    } else {
        // The price and tip go along for the refund when the complainer is heard. The buyer leaves
        // with a happy face, and the sound of a bad taco comes only after the walk off.
        complaints_.queueUpComplainer({&who, order_, tacos, price, tip});
        takings_.moods.push_back({&who, Mood::angry});
        clear_window(Face::happy, [this, &who] { move_line([this, &who] { kit_.sound.bad_taco(who.gender); }); });
    }
}

void WindowService::cancelThisOrder(OrderSheet& sheet) {
    OrderRail& rail = *fittings_.orders;
    // A sheet that was already torn off may still send a press, and must not be cancelled twice.
    const bool hanging = std::ranges::count(rail.pile(), Ref(&sheet)) > 0;
    if (!hanging || !fittings_.line->canDeliverTaco() || complaints_.haveComplainers()) return;
    short_changed_ = true;
    std::erase_if(order_.recipes, [&](const OrderedTaco& taco) { return taco.recipe == sheet.order.recipe; });
    kit_.sound.taco_upset(customer_->who.gender);
    rail.tearOffOrderSheet(sheet);
    if (!rail.pile().empty()) return customer_->show_face(Face::angry, 1000ms);
    // No sheet is left to fill. If the order is empty too, nothing was served and the customer is
    // lost. Otherwise some tacos stand on the counter: with one of two served and the other
    // cancelled, the customer takes and pays for the one, without a tip.
    if (order_.recipes.empty()) return lose_customer();
    hand_.clearTaco();
    haveCustomerTakeTacos();
}

void WindowService::smackTacosFromCounter() {
    for (const auto& taco : fittings_.counter->take_tacos()) fittings_.work_area->catch_taco(*taco);
}

void WindowService::onCustomerWaitedTooLong(const std::string& parting_words) {
    customer_->say(parting_words, 6000ms);
    // Goes before the phase is set, because `clear_window()` inside it sets a phase of its own.
    lose_customer();
    phase_ = Phase::changing;  // Giving up locks nothing, not even when nobody else is in line.
}

// The tacos go back to the board before `clear_window()` takes the plates away, so their
// ingredients can be used again.
void WindowService::lose_customer() {
    brain_.finish();
    smackTacosFromCounter();
    hand_.clearTaco();
    takings_.moods.push_back({&customer_->who, Mood::angry});
    clear_window(Face::angry, [this] { move_line(); });
}

void WindowService::clear_window(Face parting_face, Callback then) {
    // The one who is leaving still counts: a size of 2 means that somebody is next, and 1 that
    // this was the last.
    phase_ = fittings_.line->customers().size() > 1 ? Phase::changing : Phase::winding_down;
    customer_->show_face(parting_face);
    fittings_.book_button->updateRecipeBookState();
    fittings_.counter->takeAwayPlates();
    // The rest waits for as long as the rail says that tearing off takes.
    scope_.after(fittings_.orders->tearOffOrderSheets(), std::move(then));
    complaints_.tryAndInterruptWindowSession();
}

void WindowService::offer_quest_or_move_on() {
    // Only the last customer in line asks, and only if nothing was cancelled. The line moves on
    // whatever the answer.
    const bool may_ask = phase_ == Phase::winding_down && !short_changed_;
    const auto offer = may_ask ? kitchen_.progress.quests.get_tacobuilder_quest() : std::nullopt;
    if (!offer) return move_line();
    presentQuestToPlayer(*customer_, kitchen_.progress, fittings_.room, *offer, [this](bool accepted) {
        if (accepted) takings_.questing_customer = customer_->who.id;
        move_line();
    });
}

void WindowService::move_line(Callback on_walked_off) {
    fittings_.line->moveLineForward([this](LineCustomer& next) { onCustomerAtFrontOfLine(next); },
                                    std::move(on_walked_off));
}

// The refund is made whether or not somebody is at the window. The waiting customer's patience
// rests until the complainer has left.
void WindowService::hear_complaint(const ComplainerRecord& complaint) {
    hand_.putIngredientDown();
    till_.refund(complaint);
    brain_.pauseBehavior();
    if (!customer_waiting()) return;
    customer_->show_face(Face::happy);
    if (fittings_.counter->tacos().empty()) return;
    // A half-served order starts over.
    smackTacosFromCounter();
    deal_order();
}

void WindowService::carry_on() {
    complaints_.tryAndInterruptWindowSession();
    if (!fittings_.line->empty()) return;
    phase_ = Phase::winding_down;
    kit_.core.log.info("Line is empty. Complainers? " + std::to_string(complaints_.count()));
    // If the last buyer got a wrong taco, the line empties with one complainer left and nothing is
    // sent. This runs again when that complainer has gone, and then the signal goes out.
    if (!complaints_.haveComplainers()) all_served.emit();
}

}  // namespace pellvane::kitchen
