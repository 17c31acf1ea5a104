#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_definition.hpp"
#include "engine/display/sprite.hpp"
#include "road/stage/projectiles.hpp"

namespace pellvane {

class Truck;

// The parts that do more than bear armour.
inline constexpr char kFlamethrower[] = "flamethrower";
inline constexpr char kRocketLauncher[] = "rocketlauncher";
inline constexpr char kSupercharger[] = "supercharger";
inline constexpr char kHammer[] = "wammerflammer";
inline constexpr char kMonsterScoop[] = "monsterscoop";
inline constexpr char kMeatFan[] = "meatfan";

/// The parts fitted to one truck: their pictures, their switches and how they come off.
class TruckUpgrades {
public:
    explicit TruckUpgrades(Truck& truck) : truck_(truck) {}

    /// The parts that bear armour, in the order fitted. The first takes the hits.
    std::vector<std::string> armor_queue;

    /// Passes over what is fitted already, hull panels, and anything that is no part.
    void add_upgrade(std::string_view id);
    void remove_upgrade(std::string_view id);

    /// Tyres without armour only change the wheels, and do not count as fitted.
    bool has(std::string_view id) const { return find(id) != nullptr; }
    std::vector<std::string> fitted() const;
    /// The fitted parts on that item's mount point, itself included.
    std::vector<std::string> get_conflicting_upgrades(std::string_view id) const;
    /// Null for tyres and for what is not fitted.
    Ref<Picture> picture_of(std::string_view id) const;
    /// All that is bolted on, the empty launcher and the exhaust pipe too, but not the hammer's head.
    std::vector<Ref<Picture>> pictures() const;
    const Ref<Hammer>& hammer() const { return hammer_; }

    /// Switches the flamethrower, the launcher or the supercharger; without `on`, to its other state. Switching off a
    /// part that bears armour sheds it.
    void toggle_upgrade(std::string_view id, std::optional<bool> on = {});
    bool flame_lit() const { return flame_.alive(); }
    bool launcher_active() const { return launcher_active_; }

    /// Only with the launcher switched on, and at a point on the ground.
    void fire_missile(Point target);

    /// The flame at the supercharger's pipe, if there is one.
    void set_puff(bool on);

private:
    struct Part {
        const ItemDefinition* item = nullptr;
        Ref<Picture> picture;
        Ref<Picture> second;  ///< The empty launcher, or the supercharger's pipe.
    };

    const Part* find(std::string_view id) const;
    /// Strikes it off the list and leaves its pictures to the caller.
    Part take_off(const Part& fitted_part);
    Ref<Picture> mount(const ActionParams& params);
    void mount_pictures(Part& part);
    void mount_hammer(const ActionParams& params);
    void mount_pipe(Part& supercharger);
    void load_launcher(const Part& launcher, bool loaded);
    void spend_rocket();
    void light_flame(const Picture& nozzle);
    void put_out_flame();
    void boost();
    void shed(const Part& part);
    void throw_off(DisplayObject& piece, double upward_speed);

    Truck& truck_;
    std::vector<Part> parts_;
    Ref<Hammer> hammer_;
    Ref<Flame> flame_;
    Ref<Sprite> puff_;
    bool launcher_active_ = false;
};

}  // namespace pellvane
