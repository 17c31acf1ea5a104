#pragma once

#include <map>

#include "engine/display/group.hpp"

namespace pellvane {

class Stage;
class StageTruck;

/// Turns touches and keys into shots, rockets, lane changes and pickups. It never claims a touch.
class StageInput {
public:
    explicit StageInput(Stage& stage);

    /// For a HUD control that claims a touch as it begins: the stage follows that touch too, without taking it for a
    /// swipe, and calls `on_drag` when it moves while the control exists. False, and logged, for a touch already known.
    bool register_touch(const TouchEvent& event, DisplayObject& control, Callback on_drag);

private:
    struct TouchRecord {
        Point start;
        Ms time{0};
        bool processed = false;   ///< It has changed a lane, or belongs to a control.
        bool active_gun = false;  ///< It holds the trigger of an automatic gun.
        Weak<DisplayObject> control;
        Callback on_drag;
    };

    void on_touch(const TouchEvent& event);
    void begin_touch(const TouchEvent& event, StageTruck& truck);
    /// Collects the drops near the point, and gives whether the touch was meant only for them.
    bool process_touch(Point at);
    void fire_two_finger_rockets(const TouchEvent& event, StageTruck& truck);
    void drag_gun(TouchRecord& record, Point at, StageTruck& truck);
    void swipe(TouchRecord& record, Point at, StageTruck& truck);
    void show_behind_tip(const TouchRecord& record, Point at, const StageTruck& truck);
    void end_touch(int id);
    void on_key(const KeyEvent& event);
    void on_developer_key(const KeyEvent& event, StageTruck& truck);
    void change_lane(StageTruck& truck, int step);

    Stage& stage_;
    std::map<int, TouchRecord> touches_;
};

}  // namespace pellvane
