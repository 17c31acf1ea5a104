#include "kitchen/builder/window_service.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/kitchen.hpp"
#include "kitchen/builder/reactions.hpp"
#include "progress/progress.hpp"

namespace pellvane::kitchen {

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
    scope_.listen(brain_.waited_too_long, [this](const std::string& words) { onCustomerWaitedTooLong(words); });
    scope_.listen(complaints_.arrived, [this](const ComplainerRecord& complaint) { hear_complaint(complaint); });
    scope_.listen(complaints_.left, [this] {
        brain_.resumeBehavior();
        carry_on();
    });
    scope_.listen(fittings.line->moved, [this] { carry_on(); });
    scope_.listen(fittings.orders->settled, [this] { complaints_.tryAndInterruptWindowSession(); });
    scope_.listen(fittings.work_area->folded,
                  [this](const FoldedTaco& taco) { fittings_.orders->sheet().show_clues(taco); });
    scope_.listen(fittings.work_area->unfolded, [this] { fittings_.orders->sheet().hide_clues(); });
}

void WindowService::open() {
    onCustomerAtFrontOfLine(*fittings_.line->customers().front());
}

bool WindowService::inputLock() const {
    return phase_ == Phase::impressed || phase_ == Phase::winding_down || complaints_.visiting();
}

bool WindowService::can_take_taco() const {
    return customer_waiting() && fittings_.line->canDeliverTaco() && !fittings_.orders->orderSheetsAreInFlux();
}

void WindowService::onCustomerAtFrontOfLine(LineCustomer& customer) {
    hand_.tidy_up();
    phase_ = Phase::waiting;
    customer_ = &customer;
    const bool panicked = !beginners_ && kit_.core.rnd(2) == 1;
    order_ = beginners_ ? plain_order("cheesetaco") : kitchen_.take_order();
    brain_.configureBehavior(customer, kit_.strings.getString(order_.recipe->name), panicked);

    fittings_.orders->createOrderSheet(order_, beginners_ ? Callback() : [this] { cancel_pressed.emit(); });
    fittings_.counter->placeTacoPlate();
    fittings_.shelves->bringOutCustomerMeatTrays(order_.meats());
    fittings_.work_area->bringOutFreshTortillas();
    customer_arrived.emit();
}

void WindowService::placeTacoForPickUp(Ref<FoldedTaco> taco) {
    fittings_.counter->putTacoOnCounter(*taco);
    fittings_.orders->tearOffOrderSheet();
    brain_.finish();
    if (taco->correct) {
        record_sale(*taco);
        kit_.sound.happy_taco_delivery(customer_->who.gender);
    }
    if (!taco->correct || brain_.getMood() != Mood::happy) return settle_up(*taco);
    phase_ = Phase::impressed;
    doCustomersImpressedSequence(*fittings_.line, kit_, *fittings_.speech, [this, taco] { settle_up(*taco); });
}

void WindowService::record_sale(const FoldedTaco& taco) {
    ++kit_.core.inv.ensure<Statistics>()->tacos[taco.data.id];
    kitchen_.progress.analyze.made_taco(kit_.strings.getStringEN(taco.data.name));
}

void WindowService::settle_up(FoldedTaco& taco) {
    const bool happy = brain_.getMood() == Mood::happy;
    const int price = price_of(order_, kit_.core.prices);
    const int tip = happy ? tip_for(price) : 0;
    const CustomerRecord& who = customer_->who;
    taco.remove();
    till_.sell(taco.ingredients, price, tip);
    if (taco.correct) {
        kit_.core.inv.addItem("cash", price + tip);
        takings_.moods.push_back({&who, happy ? Mood::happy : Mood::normal});
        clear_window(Face::happy, [this] { offer_quest_or_move_on(); });
    } else {
        complaints_.queueUpComplainer({&who, order_, taco.ingredients, price, tip});
        takings_.moods.push_back({&who, Mood::angry});
        clear_window(Face::happy, [this, &who] { move_line([this, &who] { kit_.sound.bad_taco(who.gender); }); });
    }
}

void WindowService::cancelThisOrder() {
    if (!customer_waiting() || !fittings_.line->canDeliverTaco() || complaints_.haveComplainers()) return;
    kit_.sound.taco_upset(customer_->who.gender);
    lose_customer();
}

void WindowService::onCustomerWaitedTooLong(const std::string& parting_words) {
    customer_->say(parting_words, 6000ms);
    lose_customer();
}

void WindowService::lose_customer() {
    brain_.finish();
    hand_.clearTaco();
    takings_.moods.push_back({&customer_->who, Mood::angry});
    clear_window(Face::angry, [this] { move_line(); });
}

void WindowService::clear_window(Face parting_face, Callback then) {
    phase_ = fittings_.line->customers().size() > 1 ? Phase::changing : Phase::winding_down;
    customer_->show_face(parting_face);
    fittings_.book_button->updateRecipeBookState();
    fittings_.counter->takeAwayPlate();
    fittings_.orders->tearOffOrderSheet(std::move(then));
    complaints_.tryAndInterruptWindowSession();
}

void WindowService::offer_quest_or_move_on() {
    const bool last = phase_ == Phase::winding_down;
    const auto offer = last ? kitchen_.progress.quests.get_tacobuilder_quest() : std::nullopt;
    if (!offer) return move_line();
    presentQuestToPlayer(*customer_, kitchen_.progress, *fittings_.speech, *offer, [this](bool accepted) {
        if (accepted) takings_.questing_customer = customer_->who.id;
        move_line();
    });
}

void WindowService::move_line(Callback on_walked_off) {
    fittings_.line->moveLineForward([this](LineCustomer& next) { onCustomerAtFrontOfLine(next); },
                                    std::move(on_walked_off));
}

void WindowService::hear_complaint(const ComplainerRecord& complaint) {
    hand_.putIngredientDown();
    till_.refund(complaint);
    brain_.pauseBehavior();
    if (customer_waiting()) customer_->show_face(Face::happy);
}

void WindowService::carry_on() {
    complaints_.tryAndInterruptWindowSession();
    if (!fittings_.line->empty()) return;
    kit_.core.log.info("Line is empty. Complainers? " + std::to_string(complaints_.count()));
    if (!complaints_.haveComplainers()) all_served.emit();
}

}  // namespace pellvane::kitchen
