#pragma once

#include <deque>

#include "kitchen/customers/complainer.hpp"
#include "kitchen/customers/customer_line.hpp"

namespace pellvane::kitchen {

/// Brings the buyers of wrong tacos back to the window, one at a time: each after a short wait, and then as soon as the
/// window is free.
class ComplaintDesk {
public:
    /// The wait before a visit is held with `clock`; the visit itself runs its course.
    ComplaintDesk(Kit& kit, Scope& clock, CustomerLine& line, Group& speech_layer,
                  std::function<bool()> window_is_free);

    void queueUpComplainer(ComplainerRecord complaint);
    /// Lets in whoever is waiting, if the window is free. Call whenever it may have become so.
    void tryAndInterruptWindowSession();

    /// For the visiting complainer, who takes the right tacos and leaves early, and refuses any others. Gives which.
    bool offer(const std::vector<IngredientCounts>& tacos);

    /// A complaint stays queued until its complainer has sunk away.
    bool haveComplainers() const { return !complaints_.empty(); }
    std::size_t count() const { return complaints_.size(); }
    bool visiting() const { return complainer_.alive(); }

    Signal<const ComplainerRecord&> arrived;
    /// The window was busy when the wait ran out.
    Signal<> kept_waiting;
    Signal<> left;

private:
    void waitForNextComplainer();
    void hereComesAComplainer();
    void send_away();
    void close_complaint();

    Kit& kit_;
    CustomerLine& line_;
    Group& speech_layer_;
    std::function<bool()> window_is_free_;
    std::deque<ComplainerRecord> complaints_;
    bool knocking_ = false;
    Ref<Complainer> complainer_;
    Handle stay_;
    Scope scope_;
};

}  // namespace pellvane::kitchen
