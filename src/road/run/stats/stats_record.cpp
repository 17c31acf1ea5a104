/*
 * Copies the running game's totals, place, truck and killer into a record, and turns such a record
 * into sentences. The sentences draw on the record and the strings alone, so they can be built
 * after the game is gone.
 */
#include "road/run/stats/stats_record.hpp"

#include "core/core.hpp"
#include "kit/text/strings.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck.hpp"
#include "world/world.hpp"

namespace pellvane {
namespace {

/// The killer's name, after its article or title if it has one. Languages without articles, such as Irish, have none.
std::string describe_killer(const Strings& strings, const std::string& killer) {
    // A killer without the leading # is finished text and is used as it is.
    if (!killer.starts_with('#')) return killer;
    const std::string name = strings.getString(killer);
    // For "#catfish" this looks up "#pre-catfish".
    const std::string prefix = strings.find_own("#pre-" + killer.substr(1)).value_or("");
    return prefix.empty() ? name : prefix + " " + name;
}

}  // namespace

StatsRecord gather_stats(StageServices& services, GameEnding ending) {
    Core& core = services.core;
    // Missing statistics give default totals, and without a current stage or a truck the killer
    // stays empty.
    const auto statistics = core.inv.getItem<Statistics>();
    const Truck* truck = services.current ? truck_of(*services.current) : nullptr;
    return {.totals = statistics ? *statistics : Statistics{},
            .city = services.world.get_city_name(),
            .in_city = ending != GameEnding::on_the_road,
            .truck = get_current_truck_type(core),
            .truck_parts = get_current_truck_parts(core),
            .victorious = ending == GameEnding::victory,
            .killer = truck ? truck->vitals.killer() : ""};
}

std::optional<std::string> build_killed_by_string(const Strings& strings, const StatsRecord& record) {
    if (record.killer.empty()) return std::nullopt;
    const std::string who = describe_killer(strings, record.killer);
    // Both sentences below name a place, so without one the shorter form is used.
    if (record.city.empty()) return strings.getString("#killed-by") + " " + who;
    return strings.getStringWithArguments(record.in_city ? "#killed-by-in" : "#killed-by-on", who, record.city);
}

std::string build_play_time_string(const Strings& strings, const StatsRecord& record, Difficulty difficulty) {
    // The time is in milliseconds: 3723400 gives 1 hour, 2 minutes and 3 seconds, the remaining
    // 400 ms being dropped. Hours go on past 24.
    const std::chrono::hh_mm_ss time(std::chrono::milliseconds(std::llround(record.totals.game_time)));
    return strings.getStringWithArguments(record.victorious ? "#won-for-on" : "#survived-for-on", time.hours().count(),
                                          time.minutes().count(), time.seconds().count(),
                                          strings.getString("#" + std::string(name_of(difficulty))));
}

}  // namespace pellvane
