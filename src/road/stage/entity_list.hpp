#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "road/stage/entity.hpp"

namespace pellvane {

/// Counts of tracked entities, for the kill grade of a run.
struct ActionStats {
    int kills = 0;
    int spawned = 0;
};

/// The entities on a stage: makes them, finds them, drives them and books their deaths.
class EntityList {
public:
    enum class Counted { yes, no };

    explicit EntityList(Stage& stage) : stage_(stage) {}

    /// Builds an entity in a lane and starts it; by default just off the right edge, on the lane's baseline. Null for a
    /// lane or an id that does not exist.
    Ref<Entity> spawn_entity(std::string_view id, int lane, std::optional<double> x = {}, std::optional<double> y = {});
    /// Builds and lists an entity, for the caller to place (`change_entity_lane`) and to start.
    Ref<Entity> create_entity(std::string_view id, Point at = {}, Counted counted = Counted::yes);
    /// Leaves its y alone.
    void change_entity_lane(Entity& entity, int lane);
    /// Drops it from the list at the next update, unbooked. The caller takes over what is on screen.
    void remove_entity(Entity& entity) { entity.do_remove = true; }

    void damage_all_entities(DamageAmount amount);
    /// The living entities whose hit box overlaps the box, oldest first.
    std::vector<Ref<Entity>> get_entities_within_bounds(const Bounds& box, std::optional<int> lane = {},
                                                        const Entity* left_out = nullptr) const;
    int get_tracked_entity_count() const;
    /// A copy, oldest first, so that it is safe to walk whatever happens meanwhile.
    std::vector<Ref<Entity>> all() const { return entities_; }

    ActionStats action_stats;

private:
    friend class Stage;

    void update();
    void clear();
    void list(Entity& entity, Counted counted);
    Ref<Entity> build(Group& parent, std::string_view id, Point at);
    /// Gives whether the entity stays on the stage.
    bool visit(Entity& entity);
    /// One frame of a living entity. Gives false once it has left the screen.
    bool act(Entity& entity);
    /// Gives whether the truck has run it down.
    bool collide_with_truck(Entity& entity);
    void show_damage_tip();
    void book_kill(const Entity& entity);

    Stage& stage_;
    std::vector<Ref<Entity>> entities_;
};

}  // namespace pellvane
