/*
 * Builds the table of all vehicles once, on first use, and looks them up by id. Each one starts as
 * common(), which fills in the family truck's pictures, health events and wrecks. player_truck()
 * then lays a row of kPlayerTrucks over it and runs that row's customise function last, while
 * stranger() does the groundwork for the three vehicles that are not the player's. Since later
 * steps overwrite earlier ones, the order of the assignments matters. The finished table is
 * constant, so pointers into it stay valid.
 */
#include "road/truck/truck_data.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace pellvane {

namespace {

using Hook = ThresholdEvent::Hook;

constexpr char kChassisFolder[] = "_gfx/road/truck-chassis/";
constexpr int kDamagePictures = 7;
/// Where the western's back half, which stays when it breaks in two, has its picture's centre.
constexpr Point kWesternBackCentre{96, 0};

std::string chassis_picture(std::string_view name) {
    return fmt::format("{}{}.png", kChassisFolder, name);
}

std::string town_picture(std::string_view name) {
    return fmt::format("_gfx/town/trucks/towntruck_{}.png", name);
}

/// The marks of a body of that kind ("" for metal), in the order in which saved marks name them.
std::vector<std::string> damage_pictures(std::string_view kind) {
    // Numbers are padded to two digits: "wood_" gives names from pvln_truck_damage_wood_01.png to
    // pvln_truck_damage_wood_07.png. A new picture belongs at the end, or marks saved earlier
    // would name a different one.
    std::vector<std::string> pictures;
    for (int n = 1; n <= kDamagePictures; ++n) {
        pictures.push_back(fmt::format("_gfx/road/overlays/pvln_truck_damage_{}{:02}.png", kind, n));
    }
    return pictures;
}

/// A truck either loses its roof or breaks in two.
std::vector<WreckSet> wrecks_of(const std::string& art) {
    // western() reaches into this result by index, so the order is fixed: set 1 is the break in
    // two, with the back as piece 0 and the front as piece 1. As y grows down, the roof's -400
    // throws it upwards.
    const auto piece = [&](const char* which) { return chassis_picture("deaths/" + art + which); };
    return {{{.image = piece("_bottom"), .vector = {200, -30}},
             {.image = piece("_top"), .offset = {30, -81}, .vector = {0, -400}, .spin = 1}},
            {{.image = piece("_back"), .vector = {100, 100}},
             {.image = piece("_front"),
              .offset = {128, -24},
              .vector = {300, -250},
              .spin = 1,
              .shape = {.w = 1, .h = 0.77}}}};
}

/// What every vehicle has unless it says otherwise.
TruckData common(const std::string& id) {
    // The thresholds are shares of full health. A truck with 1000 gets its marks at 950, 750, 500,
    // 300 and 100, and on_death at 0. The fenders are not set here, so a vehicle that doesn't name
    // one has none.
    TruckData truck{.truck_id = id,
                    .road = {.body = chassis_picture("pvln_truck_family"),
                             .shadow_img = "_gfx/road/truck-shadow/pvln_truck_shadow.png",
                             .shutter = chassis_picture("family_shutter")},
                    .town = {.body = town_picture("family"),
                             .shadow_img = town_picture("shadow"),
                             .shutter = town_picture("family_shutter")},
                    .health_events = {{.amt = 0.95, .marks = 1},
                                      {.amt = 0.75, .marks = 1, .burning_marks = 1},
                                      {.amt = 0.5, .marks = 1, .burning_marks = 4},
                                      {.amt = 0.3, .burning_marks = 6},
                                      {.amt = 0.1, .marks = 1, .burning_marks = 18},
                                      {.amt = 0, .hook = Hook::on_death}},
                    .death_data = wrecks_of("family")};
    truck.damage_decals = damage_pictures("");
    return truck;
}

void narrow_hatch(TruckData& truck) {
    // The right edge stays almost where TruckData's default has it (0.211 + 0.379 = 0.59 against
    // 0.089 + 0.5 = 0.589); only the left edge moves in. The second place for marks shrinks in the
    // same way, to keep to the hatch.
    truck.shutter_pos = {0.211, -0.635, 0.379, 0.192};
    truck.decal_rects[1] = {0.22, -0.45, 0.37, -0.17};
}

void typical(TruckData& truck) {
    narrow_hatch(truck);
    // player_truck() gives each model its own shutter in town but leaves the family's on the road,
    // so this one has to be named here.
    truck.road.shutter = chassis_picture("typical_shutter");
}

void western(TruckData& truck) {
    narrow_hatch(truck);
    // Its hatch is the painted sign, so the second place for marks is the cab's planking, under the window; and the
    // marks split the wood rather than bare the metal.
    truck.decal_rects[1] = {0.6, -0.19, 0.24, -0.23};
    truck.damage_decals = damage_pictures("wood_");
    // An empty name means no fender. player_truck() has already filled in both names, so they must
    // be cleared, not just left out.
    truck.road.fender = truck.town.fender = "";
    truck.default_tires = "western";
    truck.tire_locations = {{0.826, -0.183}, {0.314, -0.183}};
    // The wagon's back stays where it stood, and the cab breaks off and grinds forward along the road: the truck
    // rides at the screen's left edge, so that a cab thrown backwards would leave the screen.
    WreckSet& halves = truck.death_data[1];
    // Without a launch velocity the piece stays put, and its offset then counts from its centre
    // instead of its bottom left corner. That is why the offset changes along with the vector.
    halves[0].vector = {};
    halves[0].offset = kWesternBackCentre;
    halves[1].vector = {300, -50};
    // Twice the default of 0.5, which slows the cab as it slides.
    halves[1].friction = 1;
}

void armored(TruckData& truck) {
    truck.driver_window = {0.684, -0.526, 0.089, 0.077};
    // Puts the family's shutter back in place of the "armoured_shutter" that player_truck() has
    // just set.
    truck.town.shutter = town_picture("family_shutter");
}

void rocket(TruckData& truck) {
    truck.default_upgrades = {"rocketlauncher"};
    // Double the default of 10, to go with the launcher that the truck comes with.
    truck.rocket_ammo = 20;
}

void chrome(TruckData& truck) {
    truck.default_upgrades = {"supercharger"};
    truck.flaming_exhaust = true;
}

// One row of the player's table. Art and sound are separate because their spellings differ for
// some trucks, such as "armoured" and "armored". A row without customise needs nothing beyond its
// columns.
struct Model {
    const char* id;
    int health;
    int gas;
    const char* weapon;
    const char* art;
    const char* sound;
    void (*customise)(TruckData&) = nullptr;
};

constexpr Model kPlayerTrucks[] = {
    {"truck-family", 1000, 3, "m16", "family", "family"},
    {"truck-typical", 1200, 3, "shotgun", "typical", "typical", typical},
    {"truck-western", 1500, 3, "tommygun", "western", "western", western},
    {"truck-civil", 1700, 3, "uzi", "civil", "civil", narrow_hatch},
    {"truck-gourmet", 2000, 3, "rpg", "gourmet", "gourmet", narrow_hatch},
    {"truck-rainbow", 2200, 4, "ak47", "rainbow", "rainbow"},
    {"truck-armored", 2500, 4, "bazooka", "armoured", "armored", armored},
    {"truck-rocket", 2000, 4, "rpg", "rockettruck", "rocket", rocket},
    {"truck-midas", 2500, 4, "supershotgun", "midasmobile", "midas"},
    {"truck-chrome", 2500, 4, "grenade", "quinnet", "quinnet", chrome},
};

TruckData player_truck(const Model& model) {
    const std::string art = model.art;
    TruckData truck = common(model.id);
    truck.road.body = chassis_picture("pvln_truck_" + art);
    truck.road.fender = chassis_picture("pvln_truck_" + art + "_fender");
    truck.town.body = town_picture(art);
    truck.town.fender = town_picture(art + "_fender");
    truck.town.shutter = town_picture(art + "_shutter");
    // Replaces the family's wrecks from common(). This has to come before customise, because
    // western() edits the second set in place.
    truck.death_data = wrecks_of(art);
    truck.health = model.health;
    truck.gas = model.gas;
    truck.weapon = model.weapon;
    truck.arrive = fmt::format("arrive-{}", model.sound);
    truck.arrivefast = fmt::format("arrivefast-{}", model.sound);
    if (model.customise) model.customise(truck);
    return truck;
}

// A vehicle with its own body on the road and no driver drawn. It keeps the family's town
// pictures, wrecks and arrival sounds unless the caller replaces them.
TruckData stranger(const std::string& id, std::string_view body, int health) {
    TruckData truck = common(id);
    truck.road.body = chassis_picture(body);
    truck.draw_driver = false;
    truck.health = health;
    // Must be emptied explicitly, since TruckData's default is a gun and not none.
    truck.weapon = "";
    return truck;
}

TruckData fuel_truck() {
    TruckData truck = stranger(kFuelTruck, "fueltruck", 1000);
    // Only these two points move; B, D and E keep their defaults.
    truck.mount_points[MountPoint::A] = {0.96, -0.53};
    truck.mount_points[MountPoint::C] = {0.18, -0.85};
    truck.tire_locations = {{0.892, -0.148}, {0.378, -0.148}, {0.192, -0.148}};
    return truck;
}

TruckData scavenger_truck() {
    TruckData truck = stranger(kScavengerTruck, "pvln_truck_scavenger", 100);
    truck.mount_points[MountPoint::A] = {0.96, -0.53};
    truck.tire_locations = {{0.823, -0.146}, {0.364, -0.146}, {0.197, -0.146}};
    // Replaces the whole list, so there is no on_death among these events. With 100 health they
    // fall at 95, 75 and 30.
    truck.health_events = {
        {.amt = 0.95, .burning_marks = 1}, {.amt = 0.75, .burning_marks = 1}, {.amt = 0.3, .marks = 7}};
    truck.death_data = {};
    return truck;
}

TruckData cop_car() {
    TruckData car = stranger(kCopCar, "copcar", 2500);
    car.road.shadow_img = chassis_picture("copcar_shadow");
    car.default_tires = "copcar";
    car.tire_locations = {{0.855, -0.265}, {0.251, -0.265}};
    // With 2500 health the two stages begin at 1750 and 1000.
    car.health_events = {{.amt = 0.7, .hook = Hook::next_stage}, {.amt = 0.4, .hook = Hook::next_stage}};
    // The car has a single way to break: its whole body picture is thrown up as one piece, with a
    // collision shape 0.64 of the picture's height that starts 26 px above the bottom.
    car.death_data = {
        {{.image = car.road.body, .vector = {100, -300}, .shape = {.y = -26, .w = 1, .h = 0.64}, .bounce = 0.25}}};
    return car;
}

std::vector<TruckData> all_trucks() {
    std::vector<TruckData> all;
    for (const Model& model : kPlayerTrucks) all.push_back(player_truck(model));
    // These follow the player's trucks, so that the price order of kPlayerTrucks carries over to
    // the front of the table.
    all.insert(all.end(), {fuel_truck(), scavenger_truck(), cop_car()});
    return all;
}

}  // namespace

const std::vector<TruckData>& trucks() {
    static const std::vector<TruckData> all = all_trucks();
    return all;
}

const TruckData* get_truck_data(std::string_view id) {
    const auto found = std::ranges::find(trucks(), id, &TruckData::truck_id);
    // The address of an element is good for as long as the program runs, because the static vector
    // never grows or changes after it is built.
    return found == trucks().end() ? nullptr : &*found;
}

}  // namespace pellvane
