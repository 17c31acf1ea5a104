#pragma once

#include <map>
#include <string>

#include "road/stage/entity.hpp"
#include "road/stage/scenery.hpp"
#include "road/stage/zones.hpp"

namespace pellvane {

/// A strip of landscape in which monsters wander, far from the road. They can be shot for fun, and come back. `freeze`
/// holds them.
class MonsterBox : public Group {
public:
    /// `at` is the centre of its tile, at the top of the canvas.
    MonsterBox(Group& parent, StageServices& services, const MonsterBounds& bounds, Point at);

    /// Places up to `count` of the zone's enemies that can walk, and gives how many of each id.
    std::map<std::string, int> add_entities_to_box(int count, const ZoneRecord& zone);

    Signal<> monster_killed;

private:
    const EntityDefinition* pick_walker(const ZoneRecord& zone);
    void place_monster(const EntityDefinition& definition);
    void sort_by_depth();
    void on_monster_touch(Entity& monster, const TouchEvent& event);
    void honk_at(const Entity& monster, Stage& stage);
    void kill(Entity& monster, Stage& stage);
    void leave_remains(const Entity& monster, Stage& stage);

    StageServices& services_;
    Bounds area_;
};

}  // namespace pellvane
