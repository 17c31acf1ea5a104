/*
 * Waits a moment, clears any alert, and then clicks a single control on the map: the sign of the
 * chosen city, or what the tutorial allows.
 */
#include "autoplay/screens/map_player.hpp"

#include "autoplay/route.hpp"

namespace pellvane::autoplay {

namespace {

constexpr Ms kTimeToChoose = 1000ms;

std::string sign_of(int city) {
    return fmt::format("sign-{}", city);
}

}  // namespace

void MapPlayer::play() {
    hands_.wait(kTimeToChoose);
    // A word from a neighbouring country, say, after a stray click.
    if (hands_.click("alert-button-1")) return;
    if (game_.worldmap.signs_on_show().empty() || game_.worldmap.journey.under_way()) return;
    hands_.click(game_.worldmap.tutorial.due() ? taught_control() : sign_of(choose_road(game_.world).city));
}

std::string MapPlayer::taught_control() const {
    const std::string& allowed = game_.worldmap.tutorial.allowed_buttons();
    // The tutorial gives a name, while signs go by number: if the road to city 7 matches, the
    // result is sign-7.
    for (const Link& road : game_.world.get_current_city_data().connect) {
        if (worldmap_data(road.city).name == allowed) return sign_of(road.city);
    }
    return allowed == kTownButton ? kTownButton : "goal-star";
}

}  // namespace pellvane::autoplay
