#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_definition.hpp"
#include "engine/base/geometry.hpp"

namespace pellvane {

// Places on a truck are fractions of its chassis picture, measured from the picture's bottom left corner. The truck
// faces right and y grows down, so every point on it has a negative y.

struct TruckBox {
    double x = 0, y = 0, w = 0, h = 0;
};

/// The pictures of a truck at one size.
struct TruckArt {
    std::string body;
    std::string fender;  ///< Drawn in front of the wheels; may be empty.
    std::string shadow_img;
    std::string shutter;
};

/// What happens the first time that health or armour falls to `amt` of its maximum.
struct ThresholdEvent {
    enum class Hook { none, on_death, next_stage };

    double amt = 0;
    int marks = 0;
    int burning_marks = 0;
    Hook hook = Hook::none;
};

struct WreckPiece {
    std::string image;
    Point offset;     ///< Px from the truck's origin: of its bottom left corner, or of the centre of one that stays.
    Point vector;     ///< Launch velocity in px/s; the piece stays where it is without one.
    double spin = 0;  ///< Degrees/s.
    /// Its body: shares of the picture's size, and px from the picture's bottom left corner.
    TruckBox shape{.w = 1, .h = 1};
    double friction = 0.5;
    double bounce = 0.5;
    double density = 30;
};

/// One way for a truck to break apart.
using WreckSet = std::vector<WreckPiece>;

/// One model of vehicle. It never changes.
struct TruckData {
    std::string truck_id;  ///< Also its id in the catalogue, which has its name.

    TruckArt road;
    TruckArt town;
    bool draw_driver = true;
    bool flaming_exhaust = false;

    TruckBox driver_window{0.682, -0.526, 0.108, 0.167};  ///< Centre and size.
    TruckBox shutter_pos{0.089, -0.6335, 0.5, 0.19};      ///< Top left corner and size.
    TruckBox hit_box{0.516, -0.446, 0.882, 0.571};        ///< Centre and size.
    TruckBox touch_box{0.49, -0.446, 0.82, 0.571};        ///< Centre and size.
    std::map<MountPoint, Point> mount_points{{MountPoint::A, {0.96, -0.36}},
                                             {MountPoint::B, {0.74, -0.54}},
                                             {MountPoint::C, {0.18, -0.71}},
                                             {MountPoint::D, {0.08, -0.15}},
                                             {MountPoint::E, {0.075, -0.43}}};
    std::vector<Point> tire_locations{{0.826, -0.14}, {0.31, -0.14}};
    std::string default_tires = "normal";
    Point exhaust_effect{0.13, -0.18};
    Point supercharger_effect{0.03, -0.097};
    Point weapon_mount{0.74, -0.87};

    std::vector<std::string> damage_decals;
    /// Where marks and stickers go: the bottom left corner, and a size that extends upwards.
    std::vector<TruckBox> decal_rects{{0.08, -0.21, 0.67, -0.21}, {0.09, -0.45, 0.49, -0.17}};
    std::vector<ThresholdEvent> health_events;
    std::vector<ThresholdEvent> armor_events;
    std::vector<WreckSet> death_data;
    std::string debris_sound = "truckhit";

    int health = 100;            ///< Without hull panels.
    int gas = 3;                 ///< The size of the tank.
    std::string weapon = "m16";  ///< The gun that it comes with; empty for none.
    std::vector<std::string> default_upgrades;
    int rocket_ammo = 10;
    int propane_ammo = 300;
    double drop_rate = 1;
    std::string arrive = "arrive-family";  ///< Sound ids.
    std::string arrivefast = "arrivefast-family";
};

inline constexpr char kCopCar[] = "truck-cop";
inline constexpr char kScavengerTruck[] = "truck-scavenger";
inline constexpr char kFuelTruck[] = "truck-fuel";

/// The player's ten trucks in order of price, then the three that others drive.
const std::vector<TruckData>& trucks();

/// Null for an unknown id; otherwise good for ever.
const TruckData* get_truck_data(std::string_view id);

}  // namespace pellvane
