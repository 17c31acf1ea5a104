#pragma once

#include <string>
#include <vector>

#include "core/kinds.hpp"
#include "engine/display/group.hpp"

namespace pellvane {
struct StageServices;
}

namespace pellvane::town {

/// The landscape behind the town, with the zone's monsters wandering in it. Unlike the road's, it does not scroll.
class Backdrop : public Group {
public:
    Backdrop(Group& parent, StageServices& services, Scenery scenery, int panels);

    /// The kinds of monster in it, each once.
    const std::vector<std::string>& get_entity_types() const { return entityTypes_; }
    /// A sound for each of those kinds that has one.
    std::vector<std::string> monster_calls() const;

    /// Arms the spot in the fence that hushes the arrival's fanfare, once.
    void add_hush_spot();
    void remove_hush_spot() { hush_spot_.discard(); }

private:
    void add_layers(Scenery scenery, int panel);
    void add_monsters(Scenery scenery, int panel);

    StageServices& services_;
    std::vector<std::string> entityTypes_;
    Ref<DisplayObject> hush_spot_;
};

}  // namespace pellvane::town
