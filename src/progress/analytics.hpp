#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/kinds.hpp"

namespace pellvane {

class AnalyticsService;
class Engine;

/// Reports what players do, one operation for each event. Only real phones and tablets have a service to tell;
/// elsewhere an event is a line of the verbose log.
class Analytics {
public:
    explicit Analytics(Engine& engine);

    void init(const std::string& api_key);

    // Names are in the current language unless they are called English.
    void new_game(std::string_view truck_name);
    void continue_game();
    void watch_credits();
    void bought_gas(int tank_size);
    void fixed_truck(std::string_view truck_name);
    void background_monsters_shot(int total);
    void turned_pinata_mode_on();
    void turned_pinata_mode_off();
    void turned_fullauto_on();
    void turned_fullauto_off();
    void slot_machine_win(Currency resource, int count);
    void died(std::string_view truck_id);
    void bought(std::string_view item, int count);
    void made_taco(std::string_view english_name);
    void game_over(int score);
    void shot_sign();
    void killed(std::string_view english_name);
    void visited(std::string_view town_name);
    void tweeted();
    void went_to_GC();
    void set_language(std::string_view english_name);
    void won_game();
    void fired_rocket();
    void used_flamethrower();
    void used_supercharger();

private:
    void send(const std::string& event, const std::map<std::string, std::string>& parameters = {});

    Engine& engine_;
    AnalyticsService* service_;
};

}  // namespace pellvane
