/*
 * Runs a stay in the garage, from stocking it to the player's departure. The constructor builds
 * the shelves on the stock and the tutorial on the shelves, then furnishes the room and greets the
 * player. From there control arrives through callbacks: taps on goods, signs and the truck, goods
 * taken out of the cart, and the checkout. The handlers report their taps to the tutorial, which
 * ignores whatever it is not waiting for, so a report does nothing once the tutorial is off.
 * Paying ends in a repair, an offered delivery or a plain departure.
 */
#include "stores/garage/garage_visit.hpp"

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "progress/progress.hpp"
#include "road/truck/current_truck.hpp"
#include "stores/garage/repair_show.hpp"
#include "stores/room/delivery.hpp"
#include "stores/room/furniture.hpp"
#include "stores/room/rescue.hpp"
#include "stores/rules/garage_rules.hpp"

namespace pellvane::store {
namespace {

const RoomPlan kPlan{.folder = "_gfx/garage/",
                     .background = "pvln_garage_bg.png",
                     .tall_background = "pvln_garage_bg_tall.png",
                     .counter = "pvln_garage_counter.png",
                     .keeper = "rovaz",
                     .keeper_x = 85,
                     .counter_x = 85,
                     .plate_bottom = 27};

// From the middle of the room.
constexpr Point kPosterPlace{-150, 50};
constexpr Point kSlotMachinePlace{-130, 60};
// Used when no truck is on display, so that the machine fills the truck's bay.
constexpr Point kEmptyBayPlace{380, 46};

// A starting place; keep_total_clear() then confines the total between its neighbours.
constexpr Point kTotalPlace{200, 130};
/// Kept between the cart total and the scrap counter and first shelf on either side.
constexpr double kTotalGap = 8;
constexpr LineOptions kSalesTalk{.read_time = 10000ms};
constexpr Ms tap_delay = 500ms;
// Replaces the shorter tap_delay after a refusal, so that quick taps do not set off the same
// complaint again.
constexpr Ms kRefusalWait = 2000ms;

Showroom showroom_here(Stores& stores) {
    Core& core = stores.core;
    return showroom_for(get_current_truck_type(core), get_current_truck_weapon(core), stores.world.zone(),
                        core.env.ON_MOBILE);
}

// Having a zone at all marks a gun; which zone it is does not matter here.
bool is_gun(const GarageGood& good) {
    return gun_zone(good.id).has_value();
}

}  // namespace

// Members are built in the order in which the class declares them: garage_ must come before
// shelves_, which reads it, and shelves_ before tutorial_, which keeps a reference to it. The
// hooks capture this visit, which is why they may use cart_ and total_ although those are built
// later: they run on taps, not during construction.
GarageVisit::GarageVisit(Group& view, Stores& stores, std::optional<Scenery> town_type)
    : StoreVisit(view, stores, kPlan, town_type),
      garage_(stores.garage.stock(stores.world.location(), get_current_truck_parts(core_),
                                  tutorial_due<GarageFtue>(core_.inv))),
      shelves_(*room_, garage_, showroom_here(stores),
               {.picked = [this](GarageGood& good) { pick(good); },
                .sign_tapped = [this](GarageGood& good) { describe(good); },
                .truck_tapped = [this] { offer_truck(); }}),
      tutorial_(*room_, shelves_),
      advice_(*room_),
      cart_(room_->floor->add<GarageCart>(kit_)),
      total_(room_->floor->add<CartTotal>(kit_, Currency::scrap, kTotalPlace)) {
    kit_.music.play_garage();
    kit_.sound.play("garagebell");
    cart_->may_take_out = [this] { return room_->free(); };
    cart_->taken_out = [this] { taken_out(); };
    furnish();
    connect_hud();
    show_hud();
    keep_total_clear();
    // Comes last, since the tutorial's first step and the advice point at shelves, truck and slot
    // machine, which must be in place by then.
    greet();
}

void GarageVisit::end() {
    core_.inv.write();
    stores_.hud.hide();
}

StoreView GarageVisit::look() const {
    StoreView view = StoreVisit::look();
    for (const GarageGood& good : shelves_.goods()) {
        if (good.picture->shown()) view.goods.push_back({good.id, good.price});
    }
    if (const GarageGood* truck = shelves_.truck()) view.truck = {truck->id, truck->price};
    view.total = garage_total(core_, cart());
    return view;
}

// Reverses put_money_away(), which hid the HUD and stowed the total.
void GarageVisit::resume() {
    StoreVisit::resume();
    show_hud();
    total_->stow(false);
}

// Three outcomes: a truck and a slot machine in the decor give the machine beside the truck and no
// poster; a truck without a machine gives the poster alone; no truck gives the poster and a
// machine in the empty bay, whatever the decor says of a machine.
void GarageVisit::furnish() {
    const Point centre = room_->middle;
    const Decor& decor = garage_.decor;
    // On a low canvas the machine stands higher than the floor would put it, to stay whole.
    const Span on_screen{.bottom = core_.env.H};
    if (shelves_.truck() && decor.slotmachine) return add_slot_machine(decor, centre + kSlotMachinePlace, on_screen);
    hang_poster(*room_->wall, kit_, kGarageDecor, decor, centre + kPosterPlace);
    if (!shelves_.truck()) add_slot_machine(decor, centre + kEmptyBayPlace, on_screen);
}

void GarageVisit::show_hud() {
    stores_.hud.unload();
    stores_.hud.load(HudLayout::garage, room_->desk.get());
    stores_.hud.show();
}

// Needs the HUD loaded first, because the left limit is the edge of its currency icon. With an
// icon ending at 120 and a first shelf beginning at 420, the total keeps between 128 and 412.
// Without an icon the left limit is 0, and with a bare first shelf the right one is 8 short of the
// canvas width.
void GarageVisit::keep_total_clear() {
    const auto counter = stores_.hud.get_currency_icon();
    const double left = counter ? counter->content_bounds().xMax + kTotalGap : 0;
    const double right = shelves_.left_of_first_shelf().value_or(core_.env.W) - kTotalGap;
    total_->keep_between(left, right);
}

void GarageVisit::connect_hud() {
    // The HUD is told that a tutorial is active whenever the room is not free, too.
    room_->listen(stores_.hud.tutorial_active, [this] { return tutorial_.active() || !room_->free(); });
    room_->listen(stores_.hud.mechanic_speaks, [this](const DialogOptions& line) {
        room_->speech->interrupt(line);
        room_->keeper->bounce();
        room_->keeper->set_talking();
    });
}

// Tutorial and advice exclude each other, so Rovaz's tips do not compete with a lesson. The
// tutorial gets its full course only if its rocket is in the stock that the constructor drew up. A
// delivery that is due takes the place of any help for a stranded player.
void GarageVisit::greet() {
    if (tutorial_due<GarageFtue>(core_.inv)) {
        tutorial_.begin(has_tutorial_rocket(garage_, get_current_truck_parts(core_)));
    } else {
        advice_.check_for_truck_repair();
        if (shelves_.truck()) advice_.check_for_truck_purchase_hint(*shelves_.truck(), slot_machine_.get());
    }
    if (delivery_due(stores_.progress.quests)) return contraband_is_delivered(*room_);
    help_if_stranded(*room_, slot_machine_ ? std::optional(Currency::cash) : std::nullopt,
                     {.read_time = 6000ms, .priority = 10});
}

void GarageVisit::describe(GarageGood& good) {
    if (!room_->free()) return;
    const bool lesson = tutorial_.active();
    // During a lesson a sign answers only at the price step, and only that of the first good,
    // which the tutorial's arrow points at. Goods are compared by address, so the reference must
    // be to the element in the shelves' own list and not to a copy.
    if (lesson && (tutorial_.index() != GarageTutorial::price || &good != &shelves_.goods().front())) return;
    // The wait holds back a repeated line but not the lesson, which moves on below either way.
    if (good.sign_wait.take(stores_.engine, 2000ms)) tell_of(good);
    // After his line, so that the next step's bubble keeps clear of it.
    if (lesson) tutorial_.track(GarageTutorial::price);
}

void GarageVisit::tell_of(const GarageGood& good) {
    const Strings& strings = kit_.strings;
    if (is_gun(good)) {
        room_->say(strings.getString("#rovaz-talk-gun-fact"), kSalesTalk);
        return;
    }
    const std::string line = "#desc-" + good.id;
    // A good with armor has its figure filled into the description; the others use the text as it
    // stands.
    const int armor = catalogue().at(good.id).stats.armor;
    room_->say(armor > 0 ? strings.getStringWithArguments(line, armor) : strings.getString(line), kSalesTalk);
}

// Checks run from the cheapest to the one that speaks: a room that is not free, a lesson that
// wants another tap, a good that is fading out or a tap too soon after the last all end it
// silently. Only then can garage_refusal() turn the good down aloud.
void GarageVisit::pick(GarageGood& good) {
    // The tutorial's rocket is never paid for, so neither scrap nor room for it matters.
    const bool practice = tutorial_.index() == GarageTutorial::item && good.id == kRockets;
    if (!room_->free() || (tutorial_.active() && !practice) || good.picture->alpha < 1) return;
    if (!good.pick_wait.take(stores_.engine, tap_delay)) return;
    kit_.sound.play("click");
    room_->kill_bubbles();
    if (const auto reason = practice ? std::nullopt : garage_refusal(core_, cart(), good.id)) {
        return refuse(good, *reason);
    }
    cart_->put_in(good);
    show_total();
    // The exchange stores the new id and compares the old one, so picking A, A, B, A draws a
    // comment on the first, third and fourth. Refused goods return earlier and leave the
    // remembered id alone.
    if (std::exchange(last_item_in_cart_, good.id) != good.id) comment_on(good);
    // After his line, so that the next step's bubble keeps clear of it.
    tutorial_.ftue_cart = cart_->slot_of(good.id) + GarageTutorial::kCartCorner;
    // Must follow the setting of ftue_cart, which the cart step's layout reads at once to place
    // its arrow.
    tutorial_.track(GarageTutorial::item);
}

void GarageVisit::refuse(GarageGood& good, const std::string& reason) {
    good.pick_wait.start(stores_.engine, kRefusalWait);
    if (reason == kNotEnoughScrap) show_total();
    room_->say(kit_.strings.getString(reason), kSalesTalk);
    kit_.sound.play("jocco-disapproves");
}

// A part that pushes out another gets the line naming both, ahead of the other choices. Otherwise
// the toolkit has its own line and a good on place 3 gets "rovaz-talk-3". The gun has number 0 and
// no such line, so its key is overwritten with a random one.
void GarageVisit::comment_on(const GarageGood& good) {
    const Strings& strings = kit_.strings;
    const std::string name = strings.getString(good.name);
    if (const auto old = part_replaced_by(core_, good.id)) {
        const std::string old_name = strings.getString(catalogue().at(*old).name);
        room_->say(strings.getStringWithArguments("#rovaz-replace", old_name, name), kSalesTalk);
    } else {
        std::string line = good.id == kToolkit ? "rovaz-fix" : "rovaz-talk-" + std::to_string(good.number);
        if (is_gun(good)) line = "#rovaz-talk-gun" + std::to_string(core_.rnd(6));
        room_->say(strings.getStringWithArguments(line, name), kSalesTalk);
    }
    room_->after(500ms, [this] {
        kit_.sound.play("jocco-done");
        room_->keeper->bounce();
    });
}

void GarageVisit::taken_out() {
    room_->kill_bubbles();
    tutorial_.track(GarageTutorial::cart);
    show_total();
    room_->keeper->react_to_return();
}

void GarageVisit::show_total() {
    const int total = garage_total(core_, cart());
    // A total equal to the scrap in hand still counts as affordable: 100 against 100 passes, 101
    // does not.
    total_->show(total, total <= core_.inv.getWholeCount("scrap"));
}

void GarageVisit::dump_cart() {
    cart_->empty_cart(false);
    show_total();
}

// Runs from the truck's own tap, which is why the truck is dereferenced without a check. In a
// lesson the tap merely moves the tutorial on, and no question is asked. The wait is only tested
// here; buy_truck_yes() starts it when the scrap falls short.
void GarageVisit::offer_truck() {
    if (!room_->free() || !truck_wait_.ready(stores_.engine)) return;
    advice_.cancel();
    room_->kill_bubbles();
    if (tutorial_.active()) return tutorial_.track(GarageTutorial::truck);

    const GarageGood& truck = *shelves_.truck();
    const Strings& strings = kit_.strings;
    Question question{.text = strings.getStringWithArguments("rovaz-buy",
                                                             strings.getString("#" + get_current_truck_type(core_)),
                                                             strings.getString(truck.name), truck.price)};
    question.yes.chosen = [this] { buy_truck_yes(); };
    question.no.chosen = [this] { carry_on(); };
    // The truck as it stands, lifted above the shade: on a narrow screen it stands smaller.
    const auto asked = room_->ask(std::move(question));
    asked->add_picture(truck.img, {.at = truck.place, .scale = truck.picture->xScale, .name = "offered-truck"})
        ->to_back();
    asked->keep_answers_off(truck.picture->content_bounds());
    kit_.sound.play("jocco-done");
}

void GarageVisit::buy_truck_yes() {
    const GarageGood& truck = *shelves_.truck();
    // The price is checked when the answer comes, not when the question is put. The wait of 4500ms
    // outlasts the 4000ms line, so that a new offer does not cut it short.
    if (core_.inv.getWholeCount("scrap") < truck.price) {
        carry_on();
        room_->say(kit_.strings.getString(kNotEnoughScrap), {.read_time = 4000ms});
        return truck_wait_.start(stores_.engine, 4500ms);
    }
    buy_truck(stores_.world, truck.id);
    room_->show_controls(false);
    // One picture width past the canvas edge takes the truck out of sight, in the same 2000ms
    // after which the room is left.
    truck.picture->tween({.x = core_.env.W + truck.picture->width(), .time = 2000ms});
    for (const char* sound : {"click", "truckleave", "jocco-approves", "cash"}) kit_.sound.play(sound);
    // The goods in the cart are dropped without being paid for: the truck alone is bought.
    cart_->empty_cart(false);
    total_->show(truck.price);
    core_.messages.send_message<msg::HudUpdate>();
    room_->leave(2000ms);
}

// At the tutorial's last tap track() shows the farewell and turns the tutorial off, so the same
// tap goes on to pay or hint. At an earlier step the tutorial is still active and the checkout
// stops here.
void GarageVisit::check_out() {
    advice_.cancel();
    tutorial_.track(GarageTutorial::rovaz);
    if (tutorial_.active()) return;
    if (!cart().empty()) return pay();
    if (!stores_.progress.quests.has_quest()) give_hint(stores_.rovaz_hint);
}

// The room is set busy and not released here, as each way out ends in leaving it: after the
// repair, after 2000ms without an offer, or 1000ms after the delivery talk finishes.
void GarageVisit::pay() {
    room_->kill_bubbles();
    room_->set_busy(true);
    room_->show_controls(false);
    for (const char* sound : {"jocco-approves", "cash"}) kit_.sound.play(sound);
    // Has to read the cart before it is emptied below; its result is kept to choose the ending.
    const bool work_to_do = pay_garage(stores_.world, cart());
    stores_.hud.update();
    cart_->empty_cart(true);
    show_total();
    if (work_to_do) return rovaz_fix_truck();

    const auto offer = stores_.progress.quests.get_rovaz_quest();
    if (!offer) return room_->leave(2000ms);
    room_->after(QUEST_WAIT, [this] { kit_.sound.play("m_ate1"); });
    offer_delivery(*room_, {.offer = *offer,
                            .on_answered = [this] { total_->hide_backing(); },
                            .on_finished = [this] { room_->leave(1000ms); }});
}

// The floor for the falling scrap lies 70 below the truck's lower edge, or at the foot of the
// canvas without a truck.
void GarageVisit::rovaz_fix_truck() {
    const GarageGood* truck = shelves_.truck();
    const double floor_y = truck ? truck->picture->content_bounds().yMax + 70 : core_.env.H;
    RepairShow* show = room_->front->add<RepairShow>(*room_, floor_y).get();
    // Health is read now, because the show restores it 1200ms in. Damage needs the long stay for
    // the scrap to fly; otherwise 3000ms cover the walk out and one sound.
    const Ms length = core_.inv.getItemCount("health") < get_current_max_health(core_) ? 11000ms : 3000ms;
    show->after(length, [show] { show->walk_back(); });
    room_->leave(length);
}

}  // namespace pellvane::store
