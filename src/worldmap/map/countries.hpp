#pragma once

#include <span>
#include <vector>

#include "engine/display/group.hpp"

namespace pellvane {

struct WorldmapServices;

/// The names of the three countries across the map. The two neighbours have something to say to whoever touches them.
class Countries : public Group {
public:
    /// Their alerts are shown in `alert_host`, which lies at the canvas's origin.
    Countries(Group& parent, WorldmapServices& services, Group& alert_host);

private:
    /// String ids, said one after the other.
    using Speech = std::vector<const char*>;
    /// Which phases of a touch make a country speak.
    enum class Heard { when_touched, always };

    void add_labels();
    void add_territory(const char* territory_name, std::span<const Bounds> areas, Ms& next_word, const Speech& speech,
                       Heard heard);
    /// Gives whether it was said.
    bool speak(Ms& next_word, const Speech& speech);

    WorldmapServices& services_;
    Ref<Group> alert_host_;
};

}  // namespace pellvane
