#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/motion/signal.hpp"
#include "kit/messages/clear_place.hpp"
#include "progress/quests.hpp"
#include "world/city.hpp"

namespace pellvane {

class Engine;
struct Core;
struct Kit;
struct Progress;

/// What the map shows, on the canvas, for a box that opens over it. The truck and the road signs are what the player
/// taps next, and are taken where they stand once the map is at rest.
struct MapView {
    Bounds truck;
    std::vector<Bounds> signs;
    /// The other texts and controls of the map, such as the goal star, but for the painted country names.
    Sights board;
    /// The texts and controls over the map: the HUD, the buttons and the score.
    Sights screen;
};

/// What the next showing of the map does: start a game, load one, or only refresh.
enum class GameState { newgame, continue_game, playing };

/// The geography of the current game: which cities exist and how they are linked, where the truck is, and the save
/// file of all that. It draws nothing; the map scene shows it.
class World final : public QuestMap {
public:
    explicit World(Progress& of_progress);
    World(const World&) = delete;
    ~World();

    Engine& engine;
    Core& core;
    Kit& kit;
    Progress& progress;

    /// References into the table are good until `replaced` is sent.
    CityTable& get_data() { return cities_; }
    CityRecord& get_city(int city) { return cities_[city]; }
    CityRecord& get_current_city_data() { return cities_[curloc_]; }
    const MapFit& fit() const { return fit_; }

    int location() const override { return curloc_; }
    int previous_location() const { return preloc_; }
    Zone zone() const { return cities_[curloc_].zone; }
    Zone previous_zone() const { return cities_[preloc_].zone; }
    /// The current city's name id, such as "#san-diego".
    const std::string& get_city_id() const { return worldmap_data(curloc_).name; }
    std::string get_city_name() const { return get_specific_city_name(curloc_); }
    std::string get_specific_city_name(int city) const override;
    /// The name of the city's shop or garage, if it has one.
    std::optional<std::string> get_buildingname(int city);
    bool has_garage_here() const override { return cities_[curloc_].garage; }
    int get_entity_score_from_zone() const;

    /// Moves the truck; the city that it was in becomes the previous one.
    void set_city(int city);
    /// Marks the current city, in this game and in the player data, which is not written.
    void set_visited();

    std::shared_ptr<QuestRecord> get_quest() const override { return get_quest(curloc_); }
    std::shared_ptr<QuestRecord> get_quest(int city) const;
    /// Takes the waiting quest away and saves the world.
    void remove_quest() { remove_quest(curloc_); }
    void remove_quest(int city);

    /// Tacos eaten are counted for each city, and are not saved.
    void crowd_ate_tacos(int count) { taco_total_[curloc_] += count; }
    int taco_count(int city) const;

    // Each of these writes the inventory.
    void give_first_recipes();
    void give_first_ingredients();
    void give_second_ingredients();

    /// For the map scene when it is created. Until then the world is never saved.
    void init();
    bool was_inited() const { return was_inited_; }
    /// For the map scene: makes the world that will be played, with the truck in the first city, and saves it.
    void newgame();
    /// For the map scene: takes up the saved world, or keeps and saves the one in memory when there is none to read.
    void load_world();
    /// Generates another world.
    void reset_map();
    /// Ends the game: erases its saves, empties the inventory and generates another world. Player data stays.
    void gameover();

    /// Writes the player data too.
    void save_world();
    bool exist_saved() const { return saved_location().has_value(); }
    /// The city in which the saved game stands; nothing without a save that reads.
    std::optional<int> saved_location() const;
    void erase();

    GameState gamestate = GameState::newgame;
    /// The zones whose recipes have been granted.
    std::set<Zone> visited_zones;
    /// Set by the map while it is shown. Elsewhere there is no map truck.
    std::function<MapView()> map_view;

    /// The city table is another one: what was drawn of the old one, and any trip across it, must go.
    Signal<> replaced;
    /// Sent by `gameover`, for whoever else keeps a save of the game.
    Signal<> game_erased;

private:
    void replace_cities(CityTable cities);
    /// Notes in the game's inventory, once, that its world has been saved.
    void mark_world_saved();
    void remember_visit(int city);

    MapFit fit_;
    CityTable cities_;
    int curloc_ = starting_city;
    int preloc_ = starting_city;
    bool was_inited_ = false;
    std::map<int, int> taco_total_;
};

}  // namespace pellvane
