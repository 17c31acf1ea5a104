#pragma once

#include "autoplay/monkey.hpp"
#include "autoplay/player.hpp"
#include "drive/driver.hpp"

namespace pellvane::autoplay {

struct PlayOptions {
    GameOptions game;
    Preferences preferences;
    std::optional<Ms> monkey;     ///< Plays game after game for that long, with the monkey joining in.
    std::filesystem::path shots;  ///< A folder for screenshots; empty for none.
};

enum class Outcome { victory, death, done, stuck };
constexpr auto names_of(Outcome) {
    return enum_names("victory", "death", "done", "stuck");
}

struct Report {
    Outcome outcome = Outcome::stuck;
    int cities = 0;  ///< Arrivals, the first city included.
    Ms game_time{0};
    std::set<std::string> scenes;
    int errors = 0;
    Ms update_p99{0};

    bool sound() const { return outcome != Outcome::stuck && errors == 0; }
    std::string to_json() const;
};

/// Plays from the splash until the game's end has led back to the title, handing each screen to its player. It writes
/// a line for each city reached.
class Playthrough {
public:
    Playthrough(PlayOptions options, std::ostream& out);

    Report play();

private:
    void sit_down();
    void restart();
    void take_turn();
    void notice_screen();
    void notice_city();
    void notice_empty_tank();
    void notice_ending();
    void take_shot(const std::string& title);
    /// Nothing has moved on for that many times the usual stay.
    bool overdue(double factor) const;
    std::optional<Outcome> outcome() const;
    void explain_dead_end();

    PlayOptions options_;
    Driver driver_;
    Monkey monkey_;
    std::optional<Seat> seat_;
    std::unique_ptr<Player> player_;
    Report report_;
    std::optional<Outcome> ending_;
    std::string screen_, scene_;
    int city_ = 0, cash_ = 0;
    std::optional<int> kitchen_cash_;  ///< On entering the kitchen.
    bool empty_ = false;
    Ms last_progress_{0}, city_since_{0}, next_shot_{0};
    int shot_count_ = 0;
    std::vector<Ms> step_times_;
};

}  // namespace pellvane::autoplay
