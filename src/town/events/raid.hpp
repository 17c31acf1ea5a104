#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/motion/scope.hpp"
#include "kit/audio/gender.hpp"

namespace pellvane {
class EntityRegistry;
class Random;
struct WeightedList;
}  // namespace pellvane

namespace pellvane::town {

class Visit;

/// One of the enemies, by weight, that can walk into town.
std::string pick_raider(const WeightedList& enemies, const EntityRegistry& definitions, Random& rnd);

/// Mutants break through the fence, the townsfolk flee, and the parked truck fights. A town that has beaten one raid
/// never sees another.
class Raid {
public:
    explicit Raid(Visit& visit);

    /// In a moment, rolls whether they come. An angry crowd draws them.
    void threaten(bool angry_crowd);
    /// They come, after a warning.
    void sound_the_alarm();
    /// They come at once, fast, and almost without end.
    void swarm() { begin(true); }
    /// Somebody has run out of town, on the side where the mutants are.
    void meet(Point at, Gender gender);

private:
    struct Victim {
        Point at;
        Gender gender;
    };

    void begin(bool swarming);
    void burst_fence(int piece);
    void spawn(bool swarming);
    void await_last_mutant();
    void end_fighting();

    Visit& visit_;
    Handle roll_;
    Handle watch_;
    std::vector<Victim> victims_;
    Scope scope_;
};

}  // namespace pellvane::town
