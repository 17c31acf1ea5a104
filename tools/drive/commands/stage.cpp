// The live stage and what stands on it.

#include "road/stage/stage.hpp"

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {

namespace {

// Puts entities on the live stage, wounds them, and reports the stage with everything on it. Both
// commands accept an entity's full id or the part after "entity_", and both throw when no stage is
// current. The report treats a missing stage as normal and then gives only the weather.
void spawn(Words& words, StageServices& services) {
    const std::string word = words.word();
    // A word that is itself a defined id wins; otherwise the prefix is added, so "crow" is tried
    // as "entity_crow". Whether that one exists is checked below.
    const std::string id = services.definitions.find(word) ? word : "entity_" + word;
    const int lane = words.whole();
    // Without X an empty optional is passed on, leaving the position to spawn_entity.
    const std::optional<double> x = words.done() ? std::nullopt : std::optional(words.number());
    if (!services.current) throw DriveError("there is no stage");
    if (!services.definitions.find(id)) throw DriveError("there is no such entity");
    // The id is known to exist by now, so a failed spawn is put down to the lane.
    if (!services.current->entities.spawn_entity(id, lane, x)) throw DriveError("there is no such lane");
}

void wound(Words& words, const StageServices& services) {
    const std::string word = words.word();
    const int amount = words.whole();
    if (!services.current) throw DriveError("there is no stage");
    // Kept in a named variable because victim is an iterator into it and is compared with its
    // end().
    const auto entities = services.current->entities.all();
    const auto victim = std::ranges::find_if(entities, [&](const Ref<Entity>& entity) {
        // Dead entities are skipped, so repeated commands move on to the next living one of that
        // id. With several alive, the first in the stage's order takes the damage.
        return !entity->dead && (entity->id() == word || entity->id() == "entity_" + word);
    });
    if (victim == entities.end()) throw DriveError("there is no such entity on the stage");
    (*victim)->take_damage(amount);
}

void describe(const Stage& stage, Driver::Json& state) {
    state["stage"] = {{"speed", stage.current_speed()},
                      {"paused", stage.paused()},
                      {"bits", stage.bits.all().size()},
                      {"kills", stage.entities.action_stats.kills},
                      {"spawned", stage.entities.action_stats.spawned}};
    // Assigned as an array before the loop, so that an empty stage reports [] and not null.
    Driver::Json& entities = state["entities"] = Driver::Json::array();
    for (const Ref<Entity>& entity : stage.entities.all()) {
        entities.push_back({{"id", entity->id()},
                            {"lane", entity->lane},
                            {"x", entity->x},
                            {"y", entity->y},
                            {"health", entity->health}});
    }
}

}  // namespace

void add_stage_commands(Driver& driver) {
    driver.add_command("spawn ENTITY LANE [X]", [&driver](Words& words) { spawn(words, driver.game().stage); });
    driver.add_command("wound ENTITY AMOUNT", [&driver](Words& words) { wound(words, driver.game().stage); });
    driver.add_state([&driver](Driver::Json& state) {
        const StageServices& services = driver.game().stage;
        state["weather"] = name_of(services.weather.get_weather());
        // Called only with a stage, as describe() takes a reference; without one the "stage" and
        // "entities" keys are not written.
        if (services.current) describe(*services.current, state);
    });
}

}  // namespace pellvane
