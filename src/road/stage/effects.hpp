#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/particles/emitter.hpp"

namespace pellvane {

struct Core;

/// What the fires of a town depend on.
struct TownFireSite {
    std::string name;
    double basey = 0;  ///< The middle of the town's foreground picture.
    bool has_shop = false;
};

inline constexpr char kStoreFire[] = "store-fire";

/// Makes the named particle effects. Each is started, and belongs to the caller.
class Effects {
public:
    explicit Effects(Core& core) : core_(core) {}

    /// The effect of "_gfx/effects/NAME.pex".
    Ref<Emitter> get_particle_only(Group& parent, std::string_view name, Point at = {});
    Ref<Emitter> blood_spurt(Group& parent, Point at) { return get_particle_only(parent, "blood", at); }
    Ref<Emitter> glitz(Group& parent, Point at) { return get_particle_only(parent, "glitz", at); }
    Ref<Emitter> tortillasteam(Group& parent, Point at) { return get_particle_only(parent, "tortillasteam", at); }
    /// A fire under a column of smoke.
    Ref<Group> truck_fire(Group& parent, Point at);

    /// The fires in a town's scenery. Which of them burn is rolled at the first visit and kept while the program runs.
    /// The one on the shop's roof is named `kStoreFire`.
    Ref<Group> start_effects(Group& parent, const TownFireSite& town);

private:
    struct FirePlacement {
        bool fire_tire = false;
        bool fire_dumpster1 = false;
        bool fire_dumpster2 = false;
        bool fire_store = false;
    };

    const FirePlacement& placement_in(const TownFireSite& town);

    Core& core_;
    std::map<std::string, FirePlacement> fire_placement_;
};

/// The emitter of a particle file. A missing file is logged, and gives one that emits nothing.
Ref<Emitter> add_particles(Core& core, Group& parent, const std::string& path, Point at);

/// Lets a spurt drift 100 px left, as if with the road, and then removes it.
void drift_away(DisplayObject& effect);

}  // namespace pellvane
