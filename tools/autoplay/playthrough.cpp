/*
 * Drives a whole run turn by turn until outcome() has an answer. Each turn first compares the game
 * with what was last noted, which renews the player, the log and the progress clocks, and then
 * lets either the monkey or the screen's player act. Time is counted in report_.game_time, which
 * grows only through the pilot's step hook, so it carries on across restarts. The seat and the
 * player are rebuilt whenever the game is.
 */
#include "autoplay/playthrough.hpp"

#include <nlohmann/json.hpp>

#include "drive/timings.hpp"
#include "road/run/run.hpp"
#include "road/truck/current_truck.hpp"
#include "town/visit.hpp"

namespace pellvane::autoplay {

namespace {

constexpr Ms kUsualLull = 2min;  ///< Without a change of scene or of cash.
constexpr Ms kUsualCityStay = 10min;
// Multiplies both limits above: a run is given up after 8 minutes without a new scene or a change
// in cash, or after 40 in one city.
constexpr double kStaysToADeadEnd = 4;
constexpr Ms kFirstShotDelay = 1500ms;
constexpr Ms kShotInterval = 20s;

double minutes(Ms time) {
    return time / 1min;
}

// A current town visit decides alone; the road is asked only when there is none.
bool lies_dead(const Game& game) {
    if (game.town.current) return game.town.current->phase() == town::Phase::game_over;
    return game.run.current && game.run.current->states.is_in(StateId::death);
}

/// The health of each boss that outlived the truck.
std::string bosses_left(const Stage& stage) {
    std::string left;
    for (const Ref<Entity>& entity : stage.entities.all()) {
        if (entity->custom_behavior && !entity->dead && entity->tracked)
            left += fmt::format(", {} left with {}", entity->definition.name_id, entity->health);
    }
    return left;
}

}  // namespace

std::string Report::to_json() const {
    // Doubled braces print as single ones. The scene names go through the JSON library, which adds
    // the brackets, quotes and escapes.
    return fmt::format(
        R"({{"outcome":"{}","cities":{},"game_minutes":{:.1f},"scenes":{},"errors":{},"update_ms_p99":{:.3f}}})",
        name_of(outcome), cities, minutes(game_time), nlohmann::json(scenes).dump(), errors, update_p99.count());
}

// The monkey is given a reference to the preferences inside options_, so options_ must stay
// declared before it.
Playthrough::Playthrough(PlayOptions options, std::ostream& out)
    : options_(std::move(options)),
      driver_(options_.game, out),
      monkey_(driver_, options_.preferences, options_.game.engine.seed) {
    sit_down();
}

Report Playthrough::play() {
    while (!outcome()) take_turn();
    report_.outcome = *outcome();
    if (report_.outcome == Outcome::stuck) explain_dead_end();
    // restart() has added the errors of earlier games before closing them, so this adds those of
    // the last one.
    report_.errors += driver_.engine().log.error_count();
    report_.update_p99 = percentile(step_times_, 99);
    return report_;
}

void Playthrough::sit_down() {
    seat_.emplace(Seat{driver_.game(), options_.preferences, Hands(driver_.pilot(), driver_.engine())});
    // Set again for each game. This is the only place where the run's clock moves on.
    driver_.pilot().on_step = [this](Ms took) {
        step_times_.push_back(took);
        report_.game_time += kStep;
    };
}

void Playthrough::restart() {
    driver_.print(fmt::format("{:5.1f} min  restart in {}", minutes(report_.game_time), screen_));
    report_.errors += driver_.engine().log.error_count();
    // Goes before sit_down(), since the player refers to the seat that is replaced there.
    player_.reset();
    // With no screen noted, the next turn sees a change even if the same one comes up, and so
    // makes a new player.
    screen_.clear();
    driver_.restart();
    sit_down();
}

void Playthrough::take_turn() {
    const Ms start = report_.game_time;
    // Must come first: it sets the scene that the other checks read and makes the player that is
    // used below.
    notice_screen();
    notice_city();
    notice_empty_tank();
    notice_ending();
    if (start >= next_shot_) take_shot(screen_);
    // The monkey keeps out of a long stay, or it would blunder out of the very dead ends that it is there to find.
    if (options_.monkey && monkey_.due(start) && !overdue(1)) {
        seat_->hands.let_go();
        if (monkey_.run_wild(start)) return restart();
    } else if (!seat_->hands.click("system-alert-button-1")) {
        // The system's own alerts, such as the question that the back key asks, take every touch until answered.
        player_->play();
    }
    if (driver_.engine().exit_requested()) return restart();
    // A move that took no time would leave the clock still, and with it the limits that end a run,
    // so at least one step passes each turn.
    if (report_.game_time == start) seat_->hands.wait();
    driver_.sounds().clear();
}

void Playthrough::notice_screen() {
    const std::string& scene = driver_.engine().scenes.current_name();
    if (std::exchange(scene_, scene) != scene) last_progress_ = report_.game_time;
    const int cash = driver_.game().core.inv.getWholeCount("cash");
    if (std::exchange(cash_, cash) != cash) last_progress_ = report_.game_time;
    const std::string& screen = driver_.pilot().top_scene();
    // The player is kept while its screen stays on top, along with whatever it remembers.
    if (std::exchange(screen_, screen) == screen) return;
    if (screen == scene_id::tacobuilder) {
        kitchen_cash_ = cash;
    } else if (kitchen_cash_) {
        // Cash on leaving less cash on entering: 40 going in and 65 coming out prints 25.
        driver_.print(fmt::format("{:5.1f} min  kitchen took {}", minutes(report_.game_time), cash - *kitchen_cash_));
        kitchen_cash_.reset();
    }
    report_.scenes.insert(screen_);
    player_ = make_player(screen_, *seat_);
    next_shot_ = report_.game_time + kFirstShotDelay;
}

void Playthrough::notice_city() {
    Game& game = driver_.game();
    // Time spent at the title does not count towards a city stay.
    if (scene_ == scene_id::title) city_since_ = report_.game_time;
    const bool arrived = scene_ == scene_id::town || scene_ == scene_id::worldmap;
    if (!arrived || lies_dead(game) || game.world.location() == city_) return;
    city_ = game.world.location();
    ++report_.cities;
    city_since_ = report_.game_time;
    const Inventory& inv = game.core.inv;
    driver_.print(fmt::format(
        "{:5.1f} min  {} {:<18} {:<14} health {:>5}  armour {:>4}  rockets {:>2}  cash {:>4}  scrap {:>4}  gas {}",
        minutes(report_.game_time), name_of(game.world.zone()), game.world.get_city_id(),
        get_current_truck_type(game.core), inv.getWholeCount("health"), inv.getWholeCount("armor"),
        inv.getWholeCount("rockets"), inv.getWholeCount("cash"), inv.getWholeCount("scrap"), inv.getItemCount("gas")));
}

void Playthrough::notice_empty_tank() {
    const Run* run = driver_.game().run.current;
    const bool empty = run && run->states.is_in(StateId::empty);
    // Reports only the turn on which the tank runs dry; the flag falls again once the run leaves
    // that state, so a later one is reported too.
    if (std::exchange(empty_, empty) || !empty) return;
    const Inventory& inv = driver_.game().core.inv;
    driver_.print(fmt::format("{:5.1f} min  ran dry with {:.0f}% of the road left, cash {}, scrap {}",
                              minutes(report_.game_time), 100 * run->route.share_remaining(), inv.getWholeCount("cash"),
                              inv.getWholeCount("scrap")));
}

void Playthrough::notice_ending() {
    // With the monkey, game follows game, so the old ending is forgotten at the title. Without it
    // the ending must survive until here, because outcome() returns it at the title.
    if (scene_ == scene_id::title && options_.monkey) ending_.reset();
    if (ending_) return;
    if (scene_ == scene_id::winnipeg) {
        ending_ = Outcome::victory;
        // notice_city() counts only towns and the map, so the last city is added here, once, as a
        // noted ending returns early above.
        ++report_.cities;
    } else if (lies_dead(driver_.game())) {
        ending_ = Outcome::death;
        const Stage& stage = *driver_.game().stage.current;
        const Truck* truck = truck_of(stage);
        driver_.print(fmt::format("{:5.1f} min  killed by {}{}", minutes(report_.game_time),
                                  truck ? truck->vitals.killer() : "nobody", bosses_left(stage)));
    }
}

void Playthrough::take_shot(const std::string& title) {
    // Moved on even when no folder is set, so the next shot is always timed from this one.
    next_shot_ = report_.game_time + kShotInterval;
    if (!options_.shots.empty())
        driver_.pilot().shot(options_.shots / fmt::format("{:04}-{}.jpg", ++shot_count_, title));
}

bool Playthrough::overdue(double factor) const {
    const Ms now = report_.game_time;
    // Either clock is enough. With a factor of 1, that is over 2 minutes without progress or over
    // 10 in one city.
    return now - last_progress_ > factor * kUsualLull || now - city_since_ > factor * kUsualCityStay;
}

std::optional<Outcome> Playthrough::outcome() const {
    if (overdue(kStaysToADeadEnd)) return Outcome::stuck;
    // On the first visit to the title no ending has been noted yet, so the run goes on; on the
    // return it is there and ends the run.
    if (!options_.monkey) return scene_ == scene_id::title ? ending_ : std::nullopt;
    // A run that may be in a dead end goes on until that is known.
    return report_.game_time >= *options_.monkey && !overdue(1) ? std::optional(Outcome::done) : std::nullopt;
}

void Playthrough::explain_dead_end() {
    driver_.print(fmt::format("{:5.1f} min  stuck in {}", minutes(report_.game_time), screen_));
    driver_.run_line("state");
    take_shot("stuck");
}

}  // namespace pellvane::autoplay
