#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "road/stage/loot.hpp"

namespace pellvane {

class Drop;
class Stage;

struct DropRoll {
    Point at;
    int lane = 0;
    std::vector<DeathBit> death_bits;
    CountRange drop_rate{1, 1};
    double drop_chance = 1;
};

/// The loot on a stage: throws it, and credits it when it is tapped or the meat fan takes it.
class Drops {
public:
    explicit Drops(Stage& stage) : stage_(stage) {}

    void create_collectable_bits(const DropRoll& roll);
    /// The drops that lie about, waiting to be tapped.
    std::vector<Ref<DisplayObject>> waiting() const;
    /// Leaves the drops as plain pictures.
    void remove_bit_glow();

private:
    /// Pickups of one item that are about to be announced together.
    struct PendingText {
        int count = 0;
        Point at;
        Handle timer;
    };

    int roll_count(CountRange range) const;
    bool tutorial_wants_tap() const;
    void throw_drop(const DeathBit& death_bit, Point at, int lane);
    void let_float(Drop& drop, int lane);
    void fly_to_fan(Drop& drop, Point intake);
    void collect(Drop& drop);
    void fly_home(Drop& drop, Point target, double approach);
    void credit(const LootReward& reward, Point at);
    void announce(const std::string& item, Point at);

    Stage& stage_;
    std::map<std::string, PendingText> pending_;
};

/// What one of `Drops::waiting` is worth.
const LootReward& reward_of(const DisplayObject& drop);

/// The picture that a death bit is shown as.
const std::string& picture_of(const DeathBit& death_bit);

}  // namespace pellvane
