#pragma once

#include <string>
#include <vector>

#include "core/constants.hpp"

namespace pellvane {

class World;
struct Progress;
struct Settings;

/// What a new game is driven in.
struct StartTruck {
    std::string id = initial_truck;
    std::vector<std::string> parts;
};

/// The gun of every start truck but the first, whatever it would come with in a garage.
inline constexpr char kUnlockedTruckWeapon[] = "m16";

/// Erases the previous game, sets up and writes a new one by the current settings, and sends "on-newgame".
void new_game_setup(World& world, const StartTruck& truck = {});

/// Where a new game opens: on the story, in the town where the tutorials begin, or on the map.
const char* first_scene_of_game(const Settings& settings);

/// Lets the game clock go on from the saved game's time.
void resume_game_clock(Progress& progress);

}  // namespace pellvane
