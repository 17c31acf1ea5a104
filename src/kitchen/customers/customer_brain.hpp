#pragma once

#include "kitchen/customers/customer_line.hpp"
#include "kitchen/customers/order.hpp"

namespace pellvane::kitchen {

enum class Mood { happy, normal, angry };
constexpr auto names_of(Mood) {
    return enum_names("happy", "normal", "angry");
}

/// By the share of a customer's patience that has been used up.
Mood mood_at(double wait_share);

/// How long a calm customer waits for that many tacos: 36.5 s for one.
constexpr Ms patience_for(std::size_t tacos) {
    return 29s + 7500ms * static_cast<double>(tacos);
}

/// The mind of whoever is at the window: it counts down their patience, shows it on their face, and answers pokes. One
/// brain serves a whole visit, so that no line is said twice running.
class CustomerBrain {
public:
    /// Its timers are held with `clock`.
    CustomerBrain(Kit& kit, Scope& clock) : kit_(kit), scope_(clock) {}

    /// Starts on a new customer. A panicked one has less patience, and fidgets and babbles once angry.
    void configureBehavior(LineCustomer& customer, const CustomerOrder& order, bool panicked);
    void update(Ms dt);
    void pauseBehavior() { paused_ = true; }
    void resumeBehavior() { paused_ = false; }
    /// The customer has been dealt with, one way or another: nothing more happens until the next.
    void finish();

    double getWaitPercent() const { return waited_ / patience_; }
    Mood getMood() const { return mood_at(getWaitPercent()); }

    /// Holds the patience; the face still follows the mood.
    bool pause_wait = false;
    /// Sent once for a customer, with their parting words.
    Signal<const std::string&> waited_too_long;

private:
    void show_mood();
    void fume(Ms dt);
    void fidget(Ms dt);
    void setupForNextFidgetHops();
    void answer_tap();
    /// One of the texts, and not the last one said if there is a choice.
    std::string pick_response(std::vector<std::string> texts);
    std::string pickRandomResponse(const std::string& id_stem, int count);

    Kit& kit_;
    Weak<LineCustomer> customer_;  ///< Empty once finished.
    std::string recipe_name_;
    Ms waited_{0};
    Ms patience_ = patience_for(1);
    bool paused_ = false;
    bool panicked_ = false;
    bool yelled_ = false;
    Ms until_fidget_{0};
    std::string previous_response_;
    Handle tap_cool_down_, beep_cool_down_;
    Scope scope_;
};

}  // namespace pellvane::kitchen
