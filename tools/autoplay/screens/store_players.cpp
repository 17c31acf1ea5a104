/*
 * Each call of play reads the store's state afresh and takes the first step that applies.
 * StorePlayer fixes the order, from alerts and questions through the tutorial and browsing to
 * paying, and its subclasses supply the tutorial and browsing steps. The shopping functions decide
 * what to buy or gamble, and the errands on the seat tell the town screen whether the store is
 * done.
 */
#include "autoplay/screens/store_players.hpp"

#include "autoplay/shopping.hpp"
#include "stores/garage/garage_tutorial.hpp"
#include "town/visit.hpp"
#include "world/world.hpp"

namespace pellvane::autoplay {

using store::StoreView;

namespace {

constexpr int kPickStep = 1, kPutBackStep = 2;
constexpr Ms kPullInterval = 1000ms;

}  // namespace

void StorePlayer::play() {
    if (hands_.click("alert-button-1") || hands_.click("book_close")) return;
    const auto view = game_.stores.on_show();
    if (!view) return;
    if (!view->question.empty()) return answer(*view);
    if (view->busy) return hands_.wait(kReactionTime);
    if (view->tutorial_step != 0) return follow_tutorial(*view);
    if (browse(*view)) return;
    // A filled cart goes to the keeper first; the store counts as done only when a later call
    // finds nothing to pick and the cart empty.
    seat_.errands.store_done = view->cart.empty();
    hands_.click(view->cart.empty() ? "back" : "keeper");
}

// Purchases, sales of surplus meat and rescues are all welcome. A package to carry is not: it brings the cop.
void StorePlayer::answer(const StoreView& view) {
    hands_.click(offers_package(view) ? "answer-no" : "answer-yes");
}

// Goes by the wording: only a question that names the destination of the current package quest
// counts, so any other gets a yes.
bool StorePlayer::offers_package(const StoreView& view) const {
    const auto quest = game_.world.get_quest();
    if (!quest || quest->kind != QuestKind::package) return false;
    return view.question.find(game_.world.get_specific_city_name(quest->destination)) != std::string::npos;
}

void ShopPlayer::follow_tutorial(const StoreView& view) {
    if (view.tutorial_step == kPickStep) {
        hands_.click("good-" + std::ranges::min(view.goods, {}, &StoreView::Good::price).id);
    } else {
        hands_.click(view.tutorial_step == kPutBackStep ? "cart-" + view.cart.front().id : "keeper");
    }
}

bool ShopPlayer::browse(const StoreView& view) {
    World& world = game_.world;
    if (view.slot_machine && can_gamble_for_gas(world)) return hands_.click("slot-machine");
    const int cash = core_.inv.getWholeCount("cash");
    // The budget covers the whole cart. With 100 in cash and a tank at 60, saving leaves 40 for
    // toppings; with 50 it leaves -10, so nothing fits and browsing ends.
    const auto topping = next_topping(world, view, cash - (saving_for_gas(cash) ? tank_price(world) : 0));
    return topping && hands_.click("good-" + *topping);
}

// Gas money once held stays held. Short of it, toppings are the way to it, but only where there are customers to cook
// for, and only before they have had their chance.
bool ShopPlayer::saving_for_gas(int cash) const {
    World& world = game_.world;
    if (!needs_gas(world)) return false;
    const town::Visit* visit = game_.town.current;
    const bool customers = visit && !visit->townsfolk.empty();
    return cash >= tank_price(world) || seat_.errands.kitchen_rounds > 0 || !customers;
}

void GaragePlayer::follow_tutorial(const StoreView& view) {
    using Step = store::GarageTutorial::Step;
    const std::string rocket = store::kRockets;
    switch (view.tutorial_step) {
        case Step::price: hands_.click("price-" + rocket); break;
        case Step::item: hands_.click("good-" + rocket); break;
        case Step::cart: hands_.click("cart-" + rocket); break;
        case Step::truck: hands_.click("good-" + view.truck->id); break;
        default: hands_.click("keeper");
    }
}

bool GaragePlayer::browse(const StoreView& view) {
    if (view.slot_machine && can_gamble(game_.world)) return hands_.click("slot-machine");
    const auto good = next_garage_good(game_.world, view);
    return good && hands_.click("good-" + *good);
}

void SlotPlayer::play() {
    hands_.wait(kPullInterval);
    const bool pays_scrap = game_.engine.scenes.current_name() == scene_id::garage;
    // Asked again before each pull, so a shop's machine is left once the cash covers a tank, and a
    // garage's once a pull would cut into the reserve.
    const bool worth_a_pull = pays_scrap ? can_gamble(game_.world) : can_gamble_for_gas(game_.world);
    hands_.click(worth_a_pull ? "handle" : "back");
}

}  // namespace pellvane::autoplay
