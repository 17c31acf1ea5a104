/*
 * Builds entities from their definitions, keeps them in one list in order of creation, and steps
 * that list once per update. An update visits entities from newest to oldest. Each visit may let
 * the entity act, then reads its state again to decide whether it stays, leaves quietly or is
 * booked as a kill. Counts for the run go to action_stats, while kills and score go to the saved
 * Statistics item, if there is one.
 */
#include "road/stage/entity_list.hpp"

#include <fmt/format.h>

#include "core/collision.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/stage/debug_outline.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"
#include "world/world.hpp"

namespace pellvane {

namespace {

void outline_boxes(Stage& stage, const Entity& entity) {
    flash_outline(stage, entity.hit_box(), {1, 0, 0});
    flash_outline(stage, entity.internal_box(), {1, 1, 0});
    flash_outline(stage, Bounds::around(entity.local_to_content(), {4, 4}), colors::white);
}

}  // namespace

// The entity is started before it is listed, so whatever start() itself spawns stands ahead of it
// in the list. A missing lane or a failed build returns null before anything is listed or counted.
Ref<Entity> EntityList::spawn_entity(std::string_view id, int lane, std::optional<double> x, std::optional<double> y) {
    const StageLane* found = stage_.find_lane(lane);
    if (!found) return nullptr;
    const Ref<Entity> entity = build(*found->group, id, {x.value_or(kSpawnX), y.value_or(found->y)});
    if (!entity) return nullptr;
    entity->lane = lane;
    entity->start();
    list(*entity, Counted::yes);
    return entity;
}

Ref<Entity> EntityList::create_entity(std::string_view id, Point at, Counted counted) {
    const Ref<Entity> entity = build(*stage_.foreground, id, at);
    if (entity) list(*entity, counted);
    return entity;
}

Ref<Entity> EntityList::build(Group& parent, std::string_view id, Point at) {
    if (stage_.removed()) return nullptr;
    const EntityDefinition* definition = stage_.services.definitions.find(id);
    if (!definition) {
        stage_.engine().log.error(fmt::format("Unable to create new entity. No entity found by id {}.", id));
        return nullptr;
    }
    return Entity::build(parent, {.services = stage_.services, .definition = *definition, .stage = &stage_, .at = at});
}

// Counted::no only keeps an entity out of the spawned count. Its death is still booked if it is
// tracked, since book_kill looks at that flag alone.
void EntityList::list(Entity& entity, Counted counted) {
    entities_.emplace_back(&entity);
    if (counted == Counted::yes && entity.tracked) ++action_stats.spawned;
}

// For a lane that does not exist, the entity keeps both its group and its lane number, so the two
// stay in step.
void EntityList::change_entity_lane(Entity& entity, int lane) {
    const StageLane* found = stage_.checked_lane(lane);
    if (!found) return;
    found->group->insert(entity);
    entity.lane = lane;
}

// The loop walks a copy of the list, so an entity spawned by one of these deaths is not hit by the
// same blow.
void EntityList::damage_all_entities(DamageAmount amount) {
    for (const Ref<Entity>& entity : all()) entity->take_damage(amount);
}

std::vector<Ref<Entity>> EntityList::get_entities_within_bounds(const Bounds& box, std::optional<int> lane,
                                                                const Entity* left_out) const {
    std::vector<Ref<Entity>> found;
    for (const Ref<Entity>& entity : entities_) {
        // Without a lane, every lane is searched. A removed entity is passed over before its other
        // flags are looked at.
        if (entity->removed() || (lane && entity->lane != *lane)) continue;
        const bool wanted = entity->do_remove || (entity != left_out && !entity->dead);
        if (wanted && doAABBsOverlap(entity->hit_box(), box)) found.push_back(entity);
    }
    return found;
}

// Counts whatever is still listed, so an entity marked by remove_entity counts until the update
// that drops it.
int EntityList::get_tracked_entity_count() const {
    return static_cast<int>(
        std::ranges::count_if(entities_, [](const Ref<Entity>& entity) { return entity->tracked; }));
}

void EntityList::update() {
    // From the back, so that what an entity spawns waits for the next frame.
    for (std::size_t i = entities_.size(); i-- > 0;) {
        // This is a copy of the Ref, not a reference into the vector, because a spawn during the
        // visit may move the vector's storage.
        const Ref<Entity> entity = entities_[i];
        const bool stays = visit(*entity);
        // A visit can bring the stage down. The index may then no longer fit the list, so nothing
        // more is touched.
        if (stage_.removed()) return;
        // Spawns are appended, so i still names the same entity. With three entities, if the one
        // at 1 spawns a fourth and leaves, the fourth slides from 3 to 2 and the loop goes on at
        // 0.
        if (!stays) entities_.erase(entities_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The list is emptied before the first cleanup, so code that looks at it meanwhile finds it empty.
// No kill is booked.
void EntityList::clear() {
    for (const Ref<Entity>& entity : std::exchange(entities_, {})) entity->cleanup();
}

// An entity marked do_remove is dropped without cleanup, which leaves its picture to the caller.
// The dead flag is read again after act, so an entity run over in this frame is booked and cleaned
// up in the same visit. One that merely left the screen is cleaned up without being booked.
bool EntityList::visit(Entity& entity) {
    if (entity.do_remove || (entity.removed() && !entity.dead)) return false;
    const bool departed = !entity.dead && !act(entity);
    if (stage_.services.core.switches.debug_draw_bounds) outline_boxes(stage_, entity);
    if (entity.dead && stage_.truck_intact()) book_kill(entity);
    if (!entity.dead && !departed) return true;
    entity.cleanup();
    return false;
}

// With custom_behavior set, the truck collision, the off-screen test and attacking are all
// skipped, leaving only the behaviors and update. A collision that kills returns true, because the
// entity has not left the screen and visit deals with its death.
bool EntityList::act(Entity& entity) {
    if (!entity.custom_behavior) {
        if (collide_with_truck(entity)) return true;
        if (entity.removal_test ? entity.removal_test() : entity.should_remove()) return false;
        if (stage_.truck() && entity.can_attack()) entity.attack();
    }
    entity.behaviors.update();
    // Checked after the behaviors have run, as one of them may have removed the entity.
    if (!entity.no_update && !entity.removed() && stage_.truck()) entity.update();
    return true;
}

// The truck is hurt before the entity takes its own full damage. An entity that survives this is
// tried against the next truck box, so it can hurt the truck once per overlapping box. The
// destroyed flag is therefore tested for each box, as an earlier one may have finished the truck.
bool EntityList::collide_with_truck(Entity& entity) {
    StageTruck* truck = stage_.truck();
    if (!truck || entity.lane != truck->current_lane || entity.ignore_truck || entity.airborne) return false;
    for (const Bounds& box : truck->get_hitbox()) {
        if (truck->destroyed || !doAABBsOverlap(box, entity.internal_box())) continue;
        const DamageAmount damage = entity.deal_damage({.truck_collision = true});
        if (damage.hurts()) {
            truck->take_damage(damage, entity.definition.name_id);
            truck->apply_hit_knockback();
            show_damage_tip();
        }
        if (entity.take_damage(DamageAmount::max())) return true;
    }
    return false;
}

void EntityList::show_damage_tip() {
    const Inventory& inv = stage_.services.core.inv;
    const auto tutorial = inv.getItem<ActionFtue>();
    // The exchange comes last in the condition, so the tip is marked as shown only when it really
    // is about to be, and later hits find the mark set.
    if (!inv.is_ftue_enabled() || !tutorial || std::exchange(tutorial->take_damage, true)) return;
    stage_.show_tip("#taking_damage");
}

// An untracked entity adds nothing to kills or score but can still advance an achievement. The
// score is raised before the high score check, which therefore sees the new total.
void EntityList::book_kill(const Entity& entity) {
    StageServices& services = stage_.services;
    // The game can be erased under a live stage, by a death or by a new game on the title.
    const auto statistics = services.core.inv.getItem<Statistics>();
    if (!statistics) return;
    if (entity.tracked) {
        services.progress.analyze.killed(services.kit.strings.getStringEN(entity.definition.name_id));
        ++statistics->kills[entity.id()];
        statistics->score += services.world.get_entity_score_from_zone();
        services.progress.high_score.check_for_high_score(statistics->score);
        ++action_stats.kills;
    }
    Achievements& achievements = services.progress.game_connect;
    if (const auto achievement = achievements.get_entity_achievement(entity.id()))
        achievements.add_progress(*achievement);
}

}  // namespace pellvane
