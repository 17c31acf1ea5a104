/*
 * Chooses the player for a screen by comparing its name with the known scene ids in turn. The
 * result is never null, because an unknown name throws, so the caller may use it unchecked. A new
 * screen needs a line here before a playthrough can get through it.
 */
#include "autoplay/player.hpp"

#include "autoplay/screens/kitchen_player.hpp"
#include "autoplay/screens/map_player.hpp"
#include "autoplay/screens/menu_players.hpp"
#include "autoplay/screens/road_player.hpp"
#include "autoplay/screens/store_players.hpp"
#include "autoplay/screens/town_player.hpp"

namespace pellvane::autoplay {

// The player keeps references into the seat, so it must be dropped before the seat is replaced or
// destroyed.
std::unique_ptr<Player> make_player(const std::string& scene, Seat& seat) {
    if (scene == scene_id::splash) return std::make_unique<Onlooker>(seat);
    if (scene == scene_id::title) return std::make_unique<TitlePlayer>(seat);
    if (scene == scene_id::options) return std::make_unique<OptionsPlayer>(seat);
    if (scene == scene_id::intro_story) return std::make_unique<StoryPlayer>(seat);
    if (scene == scene_id::worldmap) return std::make_unique<MapPlayer>(seat);
    if (scene == scene_id::action_scene) return std::make_unique<RoadPlayer>(seat);
    if (scene == scene_id::town) return std::make_unique<TownPlayer>(seat);
    if (scene == scene_id::tacobuilder) return std::make_unique<KitchenPlayer>(seat);
    if (scene == scene_id::shop) return std::make_unique<ShopPlayer>(seat);
    if (scene == scene_id::garage) return std::make_unique<GaragePlayer>(seat);
    if (scene == scene_id::slotmachine) return std::make_unique<SlotPlayer>(seat);
    if (scene == scene_id::winnipeg) return std::make_unique<VictoryPlayer>(seat);
    throw DriveError("nobody knows how to play the scene \"" + scene + "\"");
}

}  // namespace pellvane::autoplay
