/*
 * Builds a pool of the unowned flags once, on construction, and hands them out one draw at a time,
 * while ownership of the first flag is looked up anew when drawing.
 */
#include "stores/slots/flag_rewards.hpp"

namespace pellvane::store {
namespace {

constexpr char kFirstFlag[] = "flag-mexico";

constexpr const char* kCountries[] = {
    "antarctica", "argentina",   "australia",  "austria",     "bahamas",    "barbados",    "belgium", "bolivia",
    "brazil",     "canada",      "chile",      "china",       "columbia",   "costarica",   "cuba",    "denmark",
    "finland",    "france",      "germany",    "greece",      "iceland",    "india",       "ireland", "israel",
    "italy",      "jamaica",     "japan",      "netherlands", "newzealand", "norway",      "poland",  "portugal",
    "russia",     "southafrica", "southkorea", "spain",       "sweden",     "switzerland", "uk",      "usa",
};

}  // namespace

FlagRewards::FlagRewards(const PlayerData& player_data) : player_data_(player_data) {
    for (const char* country : kCountries) {
        std::string id = std::string("flag-") + country;
        if (!player_data.owns(id)) decal_rewards_.push_back(std::move(id));
    }
}

std::optional<std::string> FlagRewards::draw(Random& rnd) {
    if (decal_rewards_.empty()) return std::nullopt;
    // This flag is not in the pool, so the player's live ownership alone stops it from coming up
    // again; the pool is left whole.
    if (!player_data_.owns(kFirstFlag)) return kFirstFlag;
    const std::string flag = rnd.pick(decal_rewards_);
    std::erase(decal_rewards_, flag);
    return flag;
}

}  // namespace pellvane::store
