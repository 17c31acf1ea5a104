/*
 * Turns touches and key presses into calls on the stage's truck. An unseen rectangle passes
 * touches to `on_touch`, which opens a record for a new touch and uses it as the finger moves, to
 * steer the gun or change lane. A separate listener on `touch_seen` drops the record once the
 * touch is over and lets go of the trigger. The records in `touches_` are the shared state, keyed
 * by touch id, and a HUD control can add its own through `register_touch`. Keys bypass them.
 */
#include "road/stage/stage_input.hpp"

#include <fmt/format.h>

#include "core/collision.hpp"
#include "core/core.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Size kInputArea{2048, 2048};
constexpr double kDropReach = 50;
constexpr double kSwipeDistance = 75;
/// How far past the truck's front a swipe may lie.
constexpr double kSwipeMargin = 40;
/// Just under 50 ms, so that three steps of the clock count as outside it however they round.
constexpr Ms kTwoFingerWindow = 49.9ms;

}  // namespace

StageInput::StageInput(Stage& stage) : stage_(stage) {
    const Ref<Rectangle> area = stage.add_rect(kInputArea, {.at = stage.services.core.env.centre(), .alpha = 0});
    // The rectangle has alpha 0, so it is marked as hit-testable to get touches while unseen.
    area->isHitTestable = true;
    area->on_touch([this](const TouchEvent& event) {
        on_touch(event);
        return false;
    });
    Input& input = stage.engine().input;
    // A touch may end on a button that claims it, and must let go of the trigger all the same.
    stage.listen(input.touch_seen, [this](const TouchEvent& event) {
        if (event.over()) end_touch(event.id);
    });
    stage.listen(input.key, [this](const KeyEvent& event) { on_key(event); });
}

bool StageInput::register_touch(const TouchEvent& event, DisplayObject& control, Callback on_drag) {
    const TouchRecord record{.start = event.position,
                             .time = event.time,
                             .processed = true,
                             .control = &control,
                             .on_drag = std::move(on_drag)};
    // `emplace` keeps the record already held under this id, so a duplicate changes neither its
    // start nor its control.
    const bool added = touches_.emplace(event.id, record).second;
    if (!added) stage_.engine().log.error("Registering duplicate touch!");
    return added;
}

void StageInput::on_touch(const TouchEvent& event) {
    StageTruck* truck = stage_.truck();
    if (!truck) return;
    if (event.began()) return begin_touch(event, *truck);
    const auto found = touches_.find(event.id);
    if (found == touches_.end()) {
        // A touch that began while there was no truck has no record: its moves pass in silence and
        // its end is logged.
        if (event.ended())
            stage_.engine().log.info(fmt::format("Touch {} was not processed by the entity stage.", event.id));
        return;
    }
    TouchRecord& record = found->second;
    if (event.ended()) show_behind_tip(record, event.position, *truck);
    if (!event.moved()) return;
    if (record.control && record.on_drag) record.on_drag();
    drag_gun(record, event.position, *truck);
    if (stage_.services.core.env.ON_MOBILE) swipe(record, event.position, *truck);
}

void StageInput::begin_touch(const TouchEvent& event, StageTruck& truck) {
    // Drops are collected before the gun is looked at, so they can be tapped while it may not
    // fire. The record is also made before that check, because a later move needs it for a swipe
    // or to start the gun.
    const bool only_loot = !truck.destroyed && process_touch(event.position);
    TouchRecord& record =
        touches_.emplace(event.id, TouchRecord{.start = event.position, .time = event.time}).first->second;
    if (!truck.can_fire_gun) return;
    fire_two_finger_rockets(event, truck);
    if (truck.destroyed || only_loot || event.position.x <= truck.get_front().x) return;
    record.active_gun = truck.begin_shot(event.position);
    stage_.services.core.messages.send_message<msg::TruckFireGun>();
}

bool StageInput::process_touch(Point at) {
    const auto under_finger = [&](const Ref<Entity>& entity) {
        return entity.alive() && doesAABBContainPoint(at, entity->hit_box());
    };
    const bool on_entity = std::ranges::any_of(stage_.entities.all(), under_finger);
    bool on_loot = false;
    for (const BitRef& bit : stage_.bits.all()) {
        if (!bit->on_tap || !bit->live() || (bit->object->local_to_content() - at).length() >= kDropReach) continue;
        on_loot = true;
        bit->on_tap();
    }
    return on_loot && !on_entity;
}

void StageInput::fire_two_finger_rockets(const TouchEvent& event, StageTruck& truck) {
    for (const auto& [id, other] : touches_) {
        // The new touch is already in `touches_`, so its own id is skipped. Fingers down at 0 ms
        // and 33 ms, at (400, 100) and (600, 300), ask for one rocket at (500, 200); a third
        // finger within the window of both asks for two more.
        if (id != event.id && event.time - other.time < kTwoFingerWindow)
            truck.fire_missile((event.position + other.start) / 2);
    }
}

void StageInput::drag_gun(TouchRecord& record, Point at, StageTruck& truck) {
    const double front = truck.get_front().x;
    // With the front at 300, a drag to 301 can start an automatic gun, 300 keeps it firing and 299
    // stops it.
    if (!record.active_gun) {
        const bool fires = at.x > front && !truck.destroyed && truck.automatic && truck.can_fire_gun;
        record.active_gun = fires && truck.begin_shot(at);
    } else if (at.x < front || !truck.can_fire_gun) {
        record.active_gun = false;
        truck.end_shot();
    } else {
        truck.adjust_gun_angle(at);
    }
}

void StageInput::swipe(TouchRecord& record, Point at, StageTruck& truck) {
    const double limit = truck.get_front().x + kSwipeMargin;
    const double down = at.y - record.start.y;
    // From y 300, a drag to 375 does nothing and one to 376 asks for the lane below. `processed`
    // is set even if the change is refused, so a touch gets one try.
    if (record.processed || std::abs(down) <= kSwipeDistance || record.start.x >= limit || at.x >= limit) return;
    record.processed = true;
    change_lane(truck, down > 0 ? 1 : -1);
}

void StageInput::show_behind_tip(const TouchRecord& record, Point at, const StageTruck& truck) {
    const double front = truck.get_front().x;
    if (record.processed || record.start.x >= front || at.x >= front) return;
    if (!stage_.run.active || stage_.run.do_credits || truck.ending) return;
    const Inventory& inv = stage_.services.core.inv;
    const auto tutorial = inv.getItem<ActionFtue>();
    // The exchange stands last so that the flag is set only when the tip is about to show; from
    // then on it holds the tip back.
    if (!inv.is_ftue_enabled() || !tutorial || std::exchange(tutorial->shoot_behind, true)) return;
    stage_.engine().log.info("You cant shoot behind!");
    stage_.show_tip("#behind_truck");
}

void StageInput::end_touch(int id) {
    // The record goes even when there is no truck any more, and an unknown id gives an empty
    // handle.
    const auto record = touches_.extract(id);
    if (record && record.mapped().active_gun && stage_.truck()) stage_.truck()->end_shot();
}

void StageInput::on_key(const KeyEvent& event) {
    StageTruck* truck = stage_.truck();
    if (!event.down || !truck) return;
    const Core& core = stage_.services.core;
    if (event.name == "space") {
        if (truck->can_fire_gun && !stage_.paused()) truck->fire_missile(core.mouse());
    } else if (event.name == "w" || event.name == "up") {
        change_lane(*truck, -1);
    } else if (event.name == "s" || event.name == "down") {
        change_lane(*truck, 1);
    } else if (core.switches.debug_qa_utilities) {
        on_developer_key(event, *truck);
    }
}

void StageInput::on_developer_key(const KeyEvent& event, StageTruck& truck) {
    if (event.name == "a" && !truck.destroyed && stage_.run.skip_to_end) stage_.run.skip_to_end();
    if (event.name == "k") event.shift ? truck.debug_heal() : truck.debug_kill();
    if (event.name == "d") stage_.entities.damage_all_entities(DamageAmount::max());
    if (event.name == "g") {
        if (event.shift) stage_.engine().assets.release_unused();
        truck.debug_set_tank(event.shift);
    }
}

void StageInput::change_lane(StageTruck& truck, int step) {
    if (!stage_.can_change_lanes(truck.current_lane + step)) return;
    // The message goes out only if the truck has started the move, and `current_lane` is read
    // after that call.
    if (step < 0 ? truck.shift_lane_up() : truck.shift_lane_down()) {
        stage_.services.core.messages.send_message(msg::TruckLaneChange{.lane = truck.current_lane});
    }
}

}  // namespace pellvane
