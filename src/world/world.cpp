/*
 * Keeps the current game's city table, the truck's current and previous city and the granted
 * zones, and carries them between memory and the save file. A new table comes in through
 * replace_cities, which announces it with replaced, so whatever must be right for the listeners,
 * such as the truck's city, is set beforehand. init has to run before save_world, which until then
 * logs and returns. Visits are held twice: in the table for this game, and in the player data,
 * which gameover leaves alone.
 */
#include "world/world.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/ramps.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "world/road_network.hpp"
#include "world/world_save.hpp"

namespace pellvane {

namespace {

constexpr char kShopNames[] = "#shop_names";
constexpr char kGarageNames[] = "#garage_names";
constexpr const char* kStartingToppings[] = {"cheese", "cilantro", "onions", "spicyflavorsauce"};
constexpr int kStartingToppingCount = 6;

// A missing save simply gives nothing, while one that loads but fails read_world_save is also
// marked as damaged. Even the query saved_location can have that effect.
std::optional<WorldSave> read_saved(Core& core, const MapFit& fit) {
    const auto document = core.saves.load_table(file_save_world);
    if (!document) return std::nullopt;
    auto save = read_world_save(document->view(), fit);
    if (!save) core.saves.mark_damaged(file_save_world, "does not hang together");
    return save;
}

/// Another language may have fewer names; the store then takes a new one for good.
std::string store_name(Kit& kit, const char* list, std::optional<int>& index) {
    // At least 1, so that an empty list still leaves rnd a range to draw from.
    const int count = std::max(kit.strings.count(list), 1);
    // Names count from 1: a stored 12 against a list of 9 is drawn anew. The index refers into the
    // city record, so the choice holds for later calls and goes into the next save.
    if (!index || *index < 1 || *index > count) index = kit.core.rnd(count);
    return kit.strings.getindex(list, *index);
}

void give_starting_toppings(Inventory& inv) {
    for (const char* topping : kStartingToppings) inv.addItem(topping, kStartingToppingCount);
}

}  // namespace

World::World(Progress& of_progress)
    : engine(of_progress.engine),
      core(of_progress.core),
      kit(of_progress.kit),
      progress(of_progress),
      fit_(MapFit::for_canvas(core.env.size())),
      cities_(fit_) {
    progress.quests.set_map(this);
}

World::~World() {
    // The quests were given a bare pointer to this world, which must not outlive it.
    progress.quests.set_map(nullptr);
}

std::string World::get_specific_city_name(int city) const {
    return is_city(city) ? kit.strings.getString(cities_[city].name) : "LOCATION ERROR";
}

std::optional<std::string> World::get_buildingname(int city) {
    CityRecord& record = cities_[city];
    if (record.shop) return store_name(kit, kShopNames, record.shopname);
    if (record.garage) return store_name(kit, kGarageNames, record.garagename);
    return std::nullopt;
}

int World::get_entity_score_from_zone() const {
    return get_score_from_zone(zone(), core.settings.difficulty);
}

void World::set_city(int city) {
    if (!is_city(city)) return core.log.error("world: there is no city " + std::to_string(city));
    // Going from city 1 to city 2 leaves preloc_ at 1 and curloc_ at 2; setting the current city
    // again makes both the same.
    preloc_ = std::exchange(curloc_, city);
}

void World::set_visited() {
    cities_[curloc_].visited = true;
    // Comes before the count, because it brings the list to kCityCount entries.
    remember_visit(curloc_);
    if (std::ranges::count(core.player_data.visited, true) == kCityCount) {
        progress.game_connect.set_progress(Achievement::the_traveller, 100);
    }
}

void World::remember_visit(int city) {
    // Resizing keeps the marks already there and makes room for the slot below, where city 1 has
    // slot 0.
    core.player_data.visited.resize(kCityCount);
    core.player_data.visited[static_cast<std::size_t>(city - 1)] = true;
}

std::shared_ptr<QuestRecord> World::get_quest(int city) const {
    return is_city(city) ? cities_[city].quest : nullptr;
}

void World::remove_quest(int city) {
    if (is_city(city)) cities_[city].quest.reset();
    save_world();
}

int World::taco_count(int city) const {
    // Unlike the [] that does the counting, find adds no entry for a city that is merely asked
    // about.
    const auto total = taco_total_.find(city);
    return total == taco_total_.end() ? 0 : total->second;
}

void World::give_first_recipes() {
    for (const std::string& recipe : get_starting_tacos()) {
        core.inv.addItem(recipe);
        core.inv.getItem(recipe)->discovered = true;
    }
    core.inv.write();
}

void World::give_first_ingredients() {
    // With the ftue enabled, the full toppings wait for give_second_ingredients; without it they
    // are given here, and that later call does nothing.
    if (core.inv.is_ftue_enabled()) {
        core.inv.addItem("cheese");
        core.inv.put(std::make_shared<TacoFtue>());
    } else {
        give_starting_toppings(core.inv);
    }
    core.inv.write();
}

void World::give_second_ingredients() {
    if (!core.inv.is_ftue_enabled()) return;
    give_starting_toppings(core.inv);
    core.inv.write();
}

void World::init() {
    was_inited_ = true;
    if (core.player_data.visited.empty()) {
        core.player_data.visited.resize(kCityCount);
        core.profile.player_data_flush();
    }
    reset_map();
}

void World::newgame() {
    // Set ahead of reset_map, so that listeners to replaced already find the truck in the first
    // city.
    preloc_ = curloc_ = starting_city;
    visited_zones.clear();
    reset_map();
    give_first_recipes();
    // Has to follow reset_map, which swaps the table and would lose the mark.
    cities_[starting_city].visited = true;
    save_world();
}

void World::load_world() {
    if (auto saved = read_saved(core, fit_)) {
        // The save holds no previous city, so both start out the same.
        preloc_ = curloc_ = saved->curloc;
        visited_zones = std::move(saved->zones);
        return replace_cities(std::move(saved->cities));
    }
    core.log.error("There was a problem trying to load the world data. Attempting to recover...");
    // The world in memory may have been generated after the truck came to its city.
    if (cities_[curloc_].destroyed) curloc_ = starting_city;
    preloc_ = curloc_;
    // Writes the world in memory in place of the save that could not be read.
    save_world();
    replaced.emit();
}

// Leaves the truck's city number alone, though the new table may have that city destroyed: newgame
// sets the number first, and load_world checks it when it falls back on this world.
void World::reset_map() {
    taco_total_.clear();
    const StoreNameCounts names{.shops = kit.strings.count(kShopNames), .garages = kit.strings.count(kGarageNames)};
    replace_cities(create_world(fit_, names, core.rnd, core.log));
}

void World::replace_cities(CityTable cities) {
    cities_ = std::move(cities);
    replaced.emit();
}

void World::gameover() {
    erase();
    core.inv.erase();
    core.inv.destroy();
    // Goes out once the world and the inventory are erased, but before reset_map sends replaced.
    game_erased.emit();
    reset_map();
}

void World::save_world() {
    if (!was_inited_) return core.log.info("world: save world aborting since we haven't initialized yet");
    for (const CityRecord& city : cities_) {
        // Marks are added and not cleared here, so visits from earlier games remain in the player
        // data.
        if (city.visited && !city.destroyed) remember_visit(city.index);
    }
    const JsonDocument save = write_world_save({.curloc = curloc_, .zones = visited_zones, .cities = cities_});
    // The inventory is marked just where the write succeeded; the player data is flushed either
    // way.
    if (core.saves.save_table(save.view(), file_save_world)) mark_world_saved();
    core.profile.player_data_flush();
}

void World::mark_world_saved() {
    // Only a game has a world: not an inventory without its truck, which no title continues.
    if (core.inv.getItem<WorldSaved>() || !core.inv.getItem<CurrentTruck>()) return;
    core.inv.ensure<WorldSaved>();
    core.inv.write();
}

// Reads and checks the whole save again at each call, and so does exist_saved.
std::optional<int> World::saved_location() const {
    const auto saved = read_saved(core, fit_);
    return saved ? std::optional(saved->curloc) : std::nullopt;
}

void World::erase() {
    const bool erased = core.saves.erase(file_save_world);
    core.log.info(erased ? "world: erased the saved world" : "world: there was no saved world to erase");
}

}  // namespace pellvane
