#pragma once

#include "core/kinds.hpp"
#include "engine/display/group.hpp"
#include "kit/messages/modal_alert.hpp"

namespace pellvane::town {

class Visit;

/// What filling a tank of that size costs, however much is missing.
int pump_price(Zone zone, int tank_size);

/// Sells gas, and fills the tank a can at a time.
class GasPump {
public:
    explicit GasPump(Visit& visit);

    bool gassing_up() const { return fill_.active(); }
    bool tank_full() const;
    bool affordable() const;

    /// Takes no payment.
    void fill();
    /// These end a fill that is running: with a full tank, or where it has got to.
    void finish_at_once();
    void stop();

    void dismiss_bubble();

private:
    bool touched(const TouchEvent& event, const DisplayObject& part);
    void say_full(Point origin);
    void say_too_dear(Point origin);
    /// Where the bubbles stand off from: the touched part's origin, in the bubbles' host.
    Point origin_of(const DisplayObject& part) const;
    /// Lowers a bubble that would reach up into the HUD's counters, as it would from a price sign that a low canvas
    /// brings up beside them.
    void keep_below_hud(SpeechBubble& bubble) const;
    void ask();
    void close_question();
    void buy();
    void decline();
    void pour();
    void throw_can();
    int tank_size() const;

    Visit& visit_;
    const Ref<DisplayObject> tap_area_;
    Ref<Group> bubble_host_;
    Handle question_watch_;
    Handle fill_;
    /// 0 once the fill has let go of its sound.
    int sound_channel_ = 0;
    Handle sound_hold_;
    Scope scope_;
};

}  // namespace pellvane::town
