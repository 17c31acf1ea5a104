#pragma once

#include <optional>
#include <string>

#include "core/item_definition.hpp"
#include "engine/base/time.hpp"
#include "road/stage/damage.hpp"
#include "road/truck/thresholds.hpp"
#include "road/truck/truck_data.hpp"

namespace pellvane {

class Truck;

/// All 0 until `Truck::init_stats`.
struct TruckStats {
    int max_health = 0;
    int max_armor = 0;
    int max_fuel = 0;
    double fuel_consumption_rate = 0;  ///< Gas a second.
};

struct TruckHit {
    std::string source;  ///< The string id or text that the death screen names as the killer.
    bool no_shake = false;
    bool no_sound = false;
    bool dont_display = false;
    double fontSize = 72;
    bool ignore_debug = false;  ///< Hurts in spite of `debug_invulnerable`.
};

/// A truck's health and armour, and what happens as they fall.
class TruckVitals {
public:
    explicit TruckVitals(Truck& truck) : truck_(truck) {}

    /// May fall below 0.
    int health() const { return health_; }
    int armor() const { return armor_; }
    /// The source of the first fatal hit that had one; empty until then.
    const std::string& killer() const { return killer_; }

    /// Takes the starting values, the player's from the inventory, and fires the thresholds that they have passed.
    void init();
    /// Makes this both the health and its maximum, with every threshold still to come.
    void restart_with(int full_health);

    /// Calls back once, when the stat first falls to `amt` of its maximum. `init` forgets them.
    void add_health_callback(double amt, Callback func) { health_events_.add(amt, std::move(func)); }
    void add_armor_callback(double amt, Callback func) { armor_events_.add(amt, std::move(func)); }
    /// Lets every threshold fire again.
    void reset_stat_callbacks();

    void take_damage(DamageAmount amount, const TruckHit& hit);
    /// What one blow costs the hammer.
    void wear_hammer();
    void set_health(int value);

private:
    int saved_health();
    void count_armor();
    void watch(ThresholdEvents& events, const std::vector<ThresholdEvent>& list, int max);
    void run(const ThresholdEvent& event);
    void set_armor(int value);
    void jolt(const TruckHit& hit);
    /// Gives what gets through.
    int absorb(int amount);
    /// Gives what the part took, and sheds it if that was all that it had.
    int wear_part(std::string id, int amount);
    void use_up(const std::string& id);
    void shatter_armor_icon();
    void hurt(int amount, const TruckHit& hit);

    Truck& truck_;
    int health_ = 0;
    int armor_ = 0;
    std::string killer_;
    ThresholdEvents health_events_;
    ThresholdEvents armor_events_;
    Ms next_hit_sound_{0};
};

}  // namespace pellvane
