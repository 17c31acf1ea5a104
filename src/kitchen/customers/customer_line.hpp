#pragma once

#include <vector>

#include "kitchen/customers/speaker.hpp"

namespace pellvane::kitchen {

/// Somebody in the queue, who blinks now and then and walks with a bob.
class LineCustomer : public Speaker {
public:
    LineCustomer(Group& parent, const CustomerRecord& of, Kit& kit, Group& speech_layer, Point at);

    void walk_to(double target_x, Ms time, Ms delay, Callback on_arrival);
    /// Ducks and comes up again that many times.
    void hop(int times);
    bool hopping() const { return hop_.active(); }
    void stand_still();

private:
    void on_new_face() override;
    void blink_after(Ms wait);

    double rest_y_;
    Handle blink_;
    Handle hop_;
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
    bool moving() const { return walkers_ > 0; }
    bool canDeliverTaco() const { return !moving() && !empty(); }

    /// Walks the front customer off and the others up. A request during a move waits for its end; one more is dropped.
    void moveLineForward(Arrival on_arrival, Callback on_walked_off = {});
    /// Greys out whoever is in front, as a backdrop for a complainer.
    void set_dimmed(bool dimmed);

    /// A move has ended, and the line may now be empty.
    Signal<> moved;

private:
    double slot_x(std::size_t place) const;
    void walk_off(Callback on_walked_off);
    void move_up(std::size_t place, Arrival on_arrival);
    void greet(LineCustomer& customer);
    void walk_ended();
    void tint_front();

    Kit& kit_;
    std::vector<Ref<LineCustomer>> customers_;
    std::size_t walkers_ = 0;
    std::optional<Arrival> queued_move_;
    double brightness_ = 1;
};

}  // namespace pellvane::kitchen
