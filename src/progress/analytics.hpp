/*
 * Turns game events into an event name with string parameters and passes them all through one
 * private send. The public event methods only convert their values with text and leave it to send
 * to choose between the service and the log. That choice is fixed in the constructor. Where there
 * is a service, init must run before the first event, since send does not check that it was
 * started.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/kinds.hpp"

namespace pellvane {

class AnalyticsService;
class Engine;

/// Reports what players do, one operation for each event. Only real phones and tablets have a service to tell;
/// elsewhere an event is a line of the verbose log. Names are in the current language unless they are called English.
class Analytics {
public:
    // Keeps a reference to the engine, which must outlive this object, and reads the platform at
    // once, so the platform must be usable by then.
    explicit Analytics(Engine& engine);

    void init(std::string_view api_key);

    void new_game(std::string_view truck_name) { send("NewGame", {{"StartTruck", text(truck_name)}}); }
    void continue_game() { send("GameContinue"); }
    void watch_credits() { send("WatchedCredits"); }
    void bought_gas(int tank_size) { send("BoughtGas", {{"Size", text(tank_size)}}); }
    void fixed_truck(std::string_view truck_name) { send("RepairedTruck", {{"Name", text(truck_name)}}); }
    void background_monsters_shot(int total) { send("BackgroundMonstersShot", {{"Total", text(total)}}); }
    void turned_pinata_mode_on() { send("TurnedOnPinataMode"); }
    void turned_pinata_mode_off() { send("TurnedOffPinataMode"); }
    void turned_fullauto_on() { send("TurnedOnFullAuto"); }
    void turned_fullauto_off() { send("TurnedOffFullAuto"); }
    // Every currency other than cash is reported as Scrap, so a new kind of currency needs its own
    // case here.
    void slot_machine_win(Currency resource, int count) {
        send("SlotMachine", {{"Resource", resource == Currency::cash ? "Cash" : "Scrap"}, {"Count", text(count)}});
    }
    void died(std::string_view truck_id) { send("Died", {{"Truck", text(truck_id)}}); }
    void bought(std::string_view item, int count) { send("Bought", {{"Item", text(item)}, {"Count", text(count)}}); }
    void made_taco(std::string_view english_name) { send("CreatedTaco", {{"Item", text(english_name)}}); }
    void game_over(int score) { send("GameOver", {{"Score", text(score)}}); }
    void shot_sign() { send("ShotSign"); }
    void killed(std::string_view english_name) { send("KilledMonster", {{"Monster", text(english_name)}}); }
    void visited(std::string_view town_name) { send("VisitedTown", {{"Town", text(town_name)}}); }
    void tweeted() { send("Tweeted"); }
    void went_to_GC() { send("LookedAtGameCenter"); }
    void set_language(std::string_view english_name) { send("SetLanguage", {{"Language", text(english_name)}}); }
    void won_game() { send("WonGame"); }
    void fired_rocket() { send("FiredRocket"); }
    void used_flamethrower() { send("UsedFlamethrower"); }
    void used_supercharger() { send("UsedSupercharger"); }

private:
    using Parameters = std::map<std::string, std::string>;

    static std::string text(std::string_view value) { return std::string(value); }
    static std::string text(int value) { return std::to_string(value); }
    void send(const std::string& event, const Parameters& parameters = {});

    Engine& engine_;
    // Null when events go to the log; otherwise borrowed, since this class never deletes it.
    AnalyticsService* service_;
};

}  // namespace pellvane
