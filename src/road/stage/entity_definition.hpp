#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/sprite.hpp"
#include "road/stage/loot.hpp"

namespace pellvane {

class Entity;
struct EntitySetup;
struct StageServices;

/// A box as shares of the entity's size, centred on the middle of its picture plus the offsets in px.
struct BoxShape {
    double w = 1;
    double h = 1;
    double x_off = 0;
    double y_off = 0;
};

enum class DeathEffect {
    none,
    blood,        ///< A spurt, a splat on the road, and body pieces that bleed.
    bloody_gibs,  ///< Only the bleeding pieces.
};

const std::vector<std::string>& default_guts();

/// One kind of creature, obstacle or vehicle. An absent text is empty.
struct EntityDefinition {
    std::string id;  ///< "entity_" and a name; saved in the kill statistics.
    std::string name = "Unnamed Entity";
    std::string name_id = "#unnamed";
    /// `make_entity<Subclass>`, for a kind with behaviour of its own.
    Ref<Entity> (*make)(Group& parent, const EntitySetup& setup) = nullptr;

    // The look: the sequences of `animation`, else one `frame` of its sheet, else `image`, else what the subclass
    // builds.
    AnimationRecord animation;
    std::string frame;
    std::string image;
    std::string icon_frame;
    void (*custom_icon)(StageServices& services, Group& icon) = nullptr;

    int health = 1;
    double speed = 0;  ///< Px per ms to the left, on top of the road's.
    int min_damage = 5;
    int max_damage = 10;
    std::optional<BoxShape> hit_box;       ///< What shots hit; by default the picture.
    std::optional<BoxShape> internal_box;  ///< What touches the truck; by default the picture.

    bool tracked = true;  ///< Counts for the statistics and the score, and holds back the end of a run.
    bool show_health = true;
    bool can_kill = true;
    bool flammable = true;
    bool grounded = false;  ///< The scoop cannot push it aside.
    bool impassable = false;
    bool ignore_truck = false;
    bool ignore_hammer = false;
    bool no_update = false;

    std::vector<DeathBit> death_bits;
    CountRange drop_rate{1, 1};
    double drop_chance = 1;

    std::vector<std::string> gibs = default_guts();
    CountRange gib_count{2, 4};                  ///< A death throws `high` of them.
    std::vector<std::string> unique_gibs;        ///< Its own body pieces.
    std::optional<CountRange> unique_gib_count;  ///< By default one of each.
    DeathEffect death_effect = DeathEffect::none;
    bool big_bits = false;        ///< Settled pieces stay in its lane instead of sinking to the floor.
    bool child_friendly = false;  ///< Keeps its own pieces in the less gruesome mode.

    // Sound ids, or names of the sound kit's themed routines.
    std::string hit_sound;
    std::string hit_sound_alt;
    std::string attack_sound;
    std::string death_sound;
    std::string background_sound;
};

/// Every kind of entity by id. The layers that define creatures fill it at start-up.
class EntityRegistry {
public:
    void add(EntityDefinition definition);
    /// Null for an unknown id; otherwise good for as long as the registry.
    const EntityDefinition* find(std::string_view id) const;
    const std::map<std::string, EntityDefinition, std::less<>>& all() const { return definitions_; }

private:
    std::map<std::string, EntityDefinition, std::less<>> definitions_;
};

}  // namespace pellvane
