#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "road/stage/bits.hpp"
#include "road/stage/drops.hpp"
#include "road/stage/entity_list.hpp"
#include "road/stage/stage_input.hpp"
#include "road/stage/stage_truck.hpp"

namespace pellvane {

/// Where things enter, well off the right edge.
inline constexpr double kSpawnX = 1536;
/// The tag of the tween that `move_with_stage` gives: `object.cancel_tweens(kRoadMovement)` takes it off the road.
inline constexpr char kRoadMovement[] = "road_movement";
inline constexpr char kLaneColliderTag[] = "lane_collider";

struct StageLane {
    double y = 0;  ///< The baseline, where feet and wheels stand.
    bool is_roadway = false;
    Ref<Group> group;
    CollisionFilter bit_filter;  ///< For what is thrown in this lane.
};

/// What the road run tells the stage about itself. The town and the title leave it as it is.
struct RunHooks {
    bool active = false;  ///< A trip is under way.
    bool do_credits = false;
    /// Set while the road tutorial runs; hears "on_monster_kill", "on_bit_collect" and the truck's actions.
    std::function<void(std::string_view action)> doStepAction;
    Callback skip_to_end;  ///< For the developer key.
    /// Shows the upgrade tips that have become due.
    Callback check_for_and_display_tutorial;
    /// On the canvas, the run's button in the bottom corner, which the stage's tips keep clear of.
    std::optional<Bounds> corner_button;
};

/// The play field of the road, the town fight and the title: lanes, numbered from 1 at the top, in which everything is
/// carried left at the road's speed. Make one with `StageServices::new_stage`, give it lanes, a speed and the truck,
/// and call `update` every frame; removing it shuts it down. The owning scene starts and stops the physics world.
///
/// A pause stops time for all that lies in `floor`, the lanes and `foreground`, the truck included. So a shot or a
/// corpse needs only to lie there and own its timers and tweens, and it is paused and shut down with the stage.
class Stage : public Group {
public:
    Stage(Group& parent, StageServices& of_services);

    StageServices& services;
    const Ref<Group> floor;  ///< Marks on the road, behind every lane.
    const Ref<Group> lane_group;
    const Ref<Group> foreground;
    const Ref<Group> loot_layer;  ///< Above the foreground and never paused, so drops can be collected in a freeze.
    const Bounds visual_bounds;   ///< A bit that leaves it is removed.
    const Bounds ground_bounds;

    EntityList entities{*this};
    Bits bits{*this};
    Drops drops{*this};
    StageInput input{*this};

    RunHooks run;
    bool in_town = false;
    bool refuse_attacks = false;

    /// Gives the new lane's number.
    int add_lane(double baseline, bool is_roadway, CollisionFilter bit_filter = {});
    /// A strip under the lane for thrown things to land on.
    void add_lane_collider(int number, CollisionFilter filter);
    int lane_count() const { return static_cast<int>(lanes_.size()); }
    /// Null for a lane that does not exist.
    const StageLane* find_lane(int number) const;
    /// The same, logging an error.
    const StageLane* checked_lane(int number) const;
    /// For a lane known to exist, such as an entity's or the truck's; another throws `std::out_of_range`.
    const StageLane& lane(int number) const { return lanes_.at(static_cast<std::size_t>(number - 1)); }
    bool is_roadway(int number) const;
    /// Whether the truck may change to that lane now.
    bool can_change_lanes(int number) const;

    void add_truck(StageTruck& truck, int lane_number);
    /// Null before `add_truck` and once the truck has been removed.
    StageTruck* truck() const { return truck_body_ ? truck_ : nullptr; }
    /// There is a truck, and it is not wrecked.
    bool truck_intact() const { return truck() && !truck_->destroyed; }

    /// Px per ms; 0 while the road stands still or is paused.
    double current_speed() const { return paused_ ? 0 : speed_; }
    void set_speed(double speed);
    /// Carries the object left with the road, plus its own speed, which counts threefold on a road that stands still.
    void move_with_stage(DisplayObject& object, double own_speed = 0);

    void update();
    /// Pauses do not nest.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    /// Tells the road tutorial, if it is running.
    void report_step_action(std::string_view action) const;
    /// A speech bubble under the truck.
    void show_tip(std::string_view text_id);

private:
    void on_removed() override;

    std::deque<StageLane> lanes_;
    StageTruck* truck_ = nullptr;
    Weak<Group> truck_body_;
    Ref<Group> message_group_;
    double speed_ = 0;
    bool paused_ = false;
};

}  // namespace pellvane
