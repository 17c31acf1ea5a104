#pragma once

#include <vector>

#include "kitchen/customers/speaker.hpp"

namespace pellvane::kitchen {

/// Somebody in the queue, who blinks now and then and walks with a bob.
class LineCustomer : public Speaker {
public:
    LineCustomer(Group& parent, const CustomerRecord& of, Kit& kit, Group& speech_layer, Point at);

    void walk_to(double target_x, Ms time, Ms delay, Callback on_arrival);
    void stop_blinking();

private:
    void on_new_face() override;
    void blink_after(Ms wait);

    double rest_y_;
    bool blinks_ = true;
    Handle blink_;
};

/// The queue outside the truck's window. It runs to the right of the window, and those who are done leave to the left.
class CustomerLine : public Group {
public:
    using Arrival = std::function<void(LineCustomer&)>;

    CustomerLine(Group& parent, Kit& kit, Group& speech_layer, const std::vector<const CustomerRecord*>& queue);

    /// Where the front customer stands.
    const Point window;

    /// Front first. Who is walking off stays in front until the whole line has moved up.
    const std::vector<Ref<LineCustomer>>& customers() const { return customers_; }
    bool empty() const { return customers_.empty(); }
    bool moving() const { return moving_; }
    bool canDeliverTaco() const { return !moving() && !empty(); }

    /// Walks the front customer off and the others up. A request during a move waits for its end; one more is dropped.
    void moveLineForward(Arrival on_arrival, Callback on_walked_off = {});
    /// Walks the front customer off, and leaves the line as it is.
    void moveFrontCustomerOnly() { walk_off({}); }
    /// Greys out whoever is in front, as a backdrop for a complainer.
    void set_dimmed(bool dimmed);
    /// Stills those in the queue. Their bubbles, and a visiting complainer, carry on.
    void set_paused(bool paused);

    /// Makes the line endless: for each one who leaves, somebody joins at the back.
    bool wraps = false;
    /// A move has ended, and the line may now be empty.
    Signal<> moved;

private:
    double slot_x(std::size_t place) const;
    LineCustomer& addCustomerToBack(const CustomerRecord& who);
    void walk_off(Callback on_walked_off);
    void move_up(std::size_t place, Arrival on_arrival);
    void greet(LineCustomer& customer);
    void walk_ended();
    void shortenLine();
    void bring_newcomer();
    void finish_move();
    void tint_front();

    Kit& kit_;
    Ref<Group> speech_layer_;
    std::vector<Ref<LineCustomer>> customers_;
    bool moving_ = false;
    std::size_t walkers_ = 0;
    std::optional<Arrival> queued_move_;
    double brightness_ = 1;
};

}  // namespace pellvane::kitchen
