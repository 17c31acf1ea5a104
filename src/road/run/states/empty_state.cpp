/*
 * Plays an empty tank as a queue of timed spawns that ends in an offer of fuel. Entry fills the
 * queue and update() takes from its front by the clock; after the last entry the fuel truck is
 * sent, and its arrival opens the dialogue. Paying leads through the delivery back to the normal
 * state, while refusing starts a chain of spawns that reschedules itself. A pause leaves the
 * queue, the clock and the timers as they are.
 */
#include "road/run/states/empty_state.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"
#include "road/run/stats/plate.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/zones.hpp"
#include "world/world.hpp"

namespace pellvane {
namespace {

constexpr double kNoticeFontSize = 50;
constexpr double kNoticeTextY = 50;
constexpr double kNoticeRise = 100;
constexpr Ms kNoticeComes = 1000ms;
constexpr Ms kNoticeGoes = 6000ms;
constexpr Ms kNoticeSlideTime = 400ms;
constexpr double kNoticeClearance = 10;

constexpr double kEndlessFromBehind = 0.4;
constexpr Ms kRestartTime = 1000ms;
constexpr Ms kRefusalDelay = 500ms;

constexpr double kPriceFontSize = 45;
constexpr double kPriceCornerRadius = 10;

/// The currency's picture with the price across it.
Ref<Group> add_price_tag(Group& parent, Currency currency, const std::string& price) {
    const auto tag = parent.add_group();
    tag->add_picture(fmt::format("_gfx/hud/pvln_{}_hud.png", name_of(currency)));
    const auto backing = tag->add_rounded_rect({}, kPriceCornerRadius, {.fill = Color::grey(0, 0.4)});
    const auto number = create_shadowed_text(*tag, {.text = price, .font = number_font, .fontSize = kPriceFontSize});
    backing->set_size({number->width(), kPriceFontSize});
    return tag;
}

// The ids name what the player lacks: scrap as payment gives "#empty-without-cash", and
// "#empty-without-scrap" means that neither currency is enough.
const char* offer_text_id(const FuelQuote& quote) {
    if (!quote.payment) return "#empty-without-scrap";
    return quote.payment == Currency::cash ? "#empty-with-cash" : "#empty-without-cash";
}

}  // namespace

void EmptyState::on_transition_to(const StateChange& change) {
    // An entry without `begin` must not plan new waves, or the creatures already held off would
    // come again.
    if (!change.begin) return;
    run_.truck->empty = true;
    run_.driving.stop_driving();
    run_.kit.sound.play("out-of-gas");

    const Difficulty difficulty = run_.core.settings.difficulty;
    const std::vector<WaveSpawn> plan = plan_waves(difficulty, run_.core.rnd);
    waves_.assign(plan.begin(), plan.end());
    elapsed_ = 0ms;
    if (difficulty != Difficulty::hard) show_notice();
}

void EmptyState::on_transition_away(const StateChange& change) {
    if (change.pause) return;
    scope_.clear();
    notice_.discard();
    offer_.discard();
    // After a payment the fuel truck is already leaving, and this second call does nothing.
    fuel_friend_.drive_away();
    // Success is set by the paid rescue. On other exits the truck stays empty and standing.
    if (!change.success) return;
    run_.truck->empty = false;
    run_.driving.resume_driving();
}

void EmptyState::update(Ms elapsed) {
    elapsed_ += elapsed;
    // One update spawns at most one entry, so after a long frame the overdue ones follow one per
    // update.
    if (waves_.empty() || elapsed_ < waves_.front().time) return;
    spawn(waves_.front().reverse);
    waves_.pop_front();
    // Reached once per plan: with the queue empty, the test at the top returns early from now on.
    if (waves_.empty()) fuel_friend_.send([this] { show_fuel_dialogue(); });
}

void EmptyState::show_notice() {
    const auto text = run_.view->add_text(
        {.text = run_.kit.strings.getString("#gas-on-the-way"), .font = game_font, .fontSize = kNoticeFontSize},
        {.y = kNoticeTextY, .fill = colors::black});
    notice_ = add_bottom_card(*run_.view, text->width());
    notice_->name = "gas-notice";
    notice_->insert(*text);
    fit_notice();

    // Both tweens are set up now and aim from this one stored y. The rise ends at 1400 ms and the
    // descent begins at 6000 ms, so they do not overlap.
    const double hidden_y = notice_->y;
    scope_.tween(
        *notice_,
        {.y = hidden_y - kNoticeRise, .time = kNoticeSlideTime, .delay = kNoticeComes, .easing = ease::in_out_sine});
    scope_.tween(*notice_, {.y = hidden_y,
                            .time = kNoticeSlideTime,
                            .delay = kNoticeGoes,
                            .easing = ease::in_out_sine,
                            .on_complete = [this] { notice_.discard(); }});
}

void EmptyState::fit_notice() {
    // A long notice on a narrow canvas would cover the pause button: it shrinks, about its top edge, to pass between
    // the corners.
    const double corner = run_.stage->run.corner_button.value_or(Bounds{}).xMax + kNoticeClearance;
    // The margin counts on both sides. With a canvas of 1000 and a button that ends at 90, the
    // corner is 100 and the room 800, so a notice 1000 wide is scaled to 0.8.
    const double room = run_.core.env.W - 2 * corner;
    if (notice_->width() > room) notice_->set_scale(room / notice_->width());
}

// Draws again until the pick has a speed of its own, because the standing truck does not close the
// distance. An id without a definition is also returned and left to the spawning call. The zone's
// list must be able to yield one or the other, or the loop does not end.
std::string EmptyState::get_entity() const {
    while (true) {
        const std::string id = run_.current_zone.enemies.pick(run_.core.rnd, kAnyEnemy, run_.core.log);
        run_.core.log.info("get_entity selected: " + id);
        const EntityDefinition* kind = run_.services.stage.definitions.find(id);
        if (!kind || kind->speed > 0) return id;
    }
}

void EmptyState::spawn(bool reverse) {
    const int lane = run_.core.rnd.pick(kRoadLanes);
    if (reverse) return spawn_reverse_entity(get_entity(), lane);
    run_.stage->entities.spawn_entity(get_entity(), lane);
}

// Turns an ordinary creature round: it starts at the left edge, its speed is negated and its
// picture mirrored. All of this is set before start().
void EmptyState::spawn_reverse_entity(const std::string& id, int lane) {
    EntityList& entities = run_.stage->entities;
    const Ref<Entity> entity = entities.create_entity(id);
    if (!entity) return;
    entities.change_entity_lane(*entity, lane);
    // A y of 0 counts as not yet placed; a y that the entity already has is kept.
    if (entity->y == 0) entity->y = run_.stage->lane(lane).y;
    run_.core.log.info(fmt::format("spawning reverse entity at Y: {}", entity->y));
    // At a width of 80 it starts at -40, which is inside the removal limit of -80 set below, so it
    // is not removed at once.
    entity->x = -entity->width() / 2;
    entity->speed = -entity->speed;
    entity->xScale = -1;
    // Also on the left, whether or not it ever came into view: the road may carry it off, and the end waits for it.
    entity->removal_test = [&self = *entity, right_edge = run_.core.env.W] {
        return self.x > right_edge + self.width() || self.x < -self.width();
    };
    entity->start();
}

// Each timer spawns one creature and sets the next timer with a higher count, which shortens the
// wait. The chain has no end of its own; clearing scope_ on the way out breaks it.
void EmptyState::spawn_endlessly(int count) {
    scope_.after(endless_spawn_interval(count), [this, count] {
        spawn(run_.core.rnd() < kEndlessFromBehind);
        spawn_endlessly(count + 1);
    });
}

void EmptyState::show_fuel_dialogue() {
    const Inventory& inv = run_.core.inv;
    // The quote is made once, on arrival. The text and the button both take their figures from it,
    // so the price shown is the price charged.
    const FuelQuote quote =
        quote_fuel(run_.services.stage.world.zone(), inv.getWholeCount("cash"), inv.getWholeCount("scrap"));
    run_.truck->gun.stop_firing = true;
    // The back key is switched off because closing the alert unanswered would start neither the
    // delivery nor the endless creatures.
    offer_ = run_.kit.message_notification.display_alert(
        {.text = run_.kit.strings.getStringWithArguments(offer_text_id(quote), quote.cash_price, quote.scrap_price),
         .buttons = {answer_to(quote)},
         .no_back_function = true});
    run_.view->insert(*offer_);
}

AlertButton EmptyState::answer_to(const FuelQuote& quote) {
    const Strings& strings = run_.kit.strings;
    if (!quote.payment) return {strings.getString("#gas-reject"), [this] { refuse(); }};
    // Copied out because the button's callback outlives the quote.
    const Currency currency = *quote.payment;
    const int price = quote.price();
    const std::string label = currency == Currency::cash ? strings.money(price) : std::to_string(price);
    return {add_price_tag(*run_.view, currency, label), [this, currency, price] { pay(currency, price); }};
}

// Charges first, then follows a chain of callbacks: cans, departure, restart. The 1000 ms before
// the change of state outlast the 300 ms flight of the last can, so its fuel arrives before the
// truck drives on.
void EmptyState::pay(Currency currency, int price) {
    run_.kit.sound.play("click");
    run_.kit.sound.play("cash");
    currency == Currency::cash ? run_.hud_controller.add_cash(-price) : run_.hud_controller.add_scrap(-price);
    fuel_friend_.deliver_fuel([this] {
        fuel_friend_.drive_away();
        run_.kit.sound.play_truckstart();
        scope_.after(kRestartTime, [this] { run_.states.set_state(StateId::normal, {.success = true}); });
    });
}

void EmptyState::refuse() {
    run_.kit.sound.play("click");
    fuel_friend_.drive_away(kRefusalDelay);
    // A count of 0 brings the first creature after 1000 ms.
    spawn_endlessly(0);
}

}  // namespace pellvane
