/*
 * Builds the garage's part of the catalogue: parts that mount on a truck, plain goods and the
 * trucks on display. The helpers work in layers, with a basic shelf item at the bottom, a mount
 * and stats added on top, and one function per part or family of parts to supply positions and
 * pictures. Two list rows come last and name the others by id, so an id in a list has to match
 * that of its row letter for letter.
 */
#include "core/constants.hpp"
#include "core/tables/item_rows.hpp"

namespace pellvane {

namespace {

constexpr double kShelfScale = 1.5;

// Serves twice, for a display row per truck and for the garage-trucks list, so both keep the same
// order.
constexpr const char* kTruckIds[] = {"truck-family",  "truck-typical", "truck-western", "truck-civil", "truck-gourmet",
                                     "truck-rainbow", "truck-armored", "truck-rocket",  "truck-midas", "truck-chrome"};

/// Every garage stocks the first; the rest are drawn at random. Rockets and propane come only with their weapons.
constexpr const char* kStockedGoods[] = {"toolkit",      "rocketlauncher", "flamethrower", "wammerflammer",
                                         "monsterscoop", "steelshield",    "epicshield",   "insaneshield",
                                         "supercharger", "meatfan",        "steeltires",   "westerntires",
                                         "panel-light",  "panel-medium",   "panel-heavy"};

// The id supplies both the name key and the picture: "toolkit" gives "#toolkit-name" and
// "_gfx/garage/goods/toolkit.png".
ItemDefinition good(const std::string& id) {
    return {.id = id,
            .category = Category::garage,
            .name = "#" + id + "-name",
            .img = "_gfx/garage/goods/" + id + ".png",
            .shelf_scale = kShelfScale};
}

/// Fills in the pictures of a mount from their file name on the road and, where it differs, in the town.
ActionParams drawn(ActionParams mount, const std::string& file, const std::string& town_file = "") {
    // The mount was passed by value, so a caller can draw the same one several times with
    // different pictures.
    mount.img = road_gfx + "truck-upgrades/" + file;
    mount.town_img = town_gfx + "trucks/upgrades/" + (town_file.empty() ? file : town_file);
    return mount;
}

ItemDefinition part(const std::string& id, ActionParams mount, PartStats stats = {}) {
    ItemDefinition item = good(id);
    item.action_params = std::move(mount);
    item.stats = stats;
    // Follows from the stats, so a part becomes a health item just by being given health, as the
    // panels are.
    item.health_item = stats.health > 0;
    return item;
}

ItemDefinition flamethrower() {
    const ActionParams mount{.mount_point = MountPoint::A, .in_back = true, .anchorX = 0.4, .anchorY = 0.41};
    // The picture in the town has a different file name from the one on the road, so both are
    // given.
    return part("flamethrower", drawn(mount, "weapons_oil_fire_thrower.png", "flamer_thrower.png"));
}

ItemDefinition rocket_launcher() {
    const ActionParams mount{.mount_point = MountPoint::C, .in_back = true, .anchorY = 1};
    ItemDefinition item = part("rocketlauncher", drawn(mount, "missile_launcher.png"));
    // Drawn from the same mount as the loaded launcher, so that both pictures share one mount
    // point and anchor. A change to the mount moves the two together.
    item.empty = drawn(mount, "missile_launcher_empty.png");
    return item;
}

ItemDefinition hammer() {
    // The hammer, the scoop and the meat fan share this group, although the fan has a mount point
    // of its own.
    const ActionParams mount{.group = PartGroup::fender_group,
                             .mount_point = MountPoint::A,
                             .anchorX = 0.68,
                             .anchorY = 0.26,
                             .projectile = HammerMount{.y = 25, .town_y = 34}};
    return part("wammerflammer", drawn(mount, "wammerflammer_base.png"), {.armor = 1600});
}

ItemDefinition scoop() {
    const ActionParams mount{
        .group = PartGroup::fender_group, .mount_point = MountPoint::A, .anchorX = 0.41, .anchorY = 0.08};
    return part("monsterscoop", drawn(mount, "monsterscoop.png"), {.armor = 2000});
}

ItemDefinition supercharger() {
    const ActionParams engine{.mount_point = MountPoint::A, .in_back = true, .anchorX = 1, .anchorY = 1};
    // The exhaust sits at a second mount point, with its own offset, because one mount can hold
    // only one position.
    const ActionParams exhaust{.mount_point = MountPoint::D, .in_back = true, .offsetX = -11, .offsetY = 11};
    ItemDefinition item = part("supercharger", drawn(engine, "supercharger_engine.png"));
    // Kept beside the main mount in the same item, so the engine and its exhaust are a single good
    // on the shelf.
    item.exhaust = drawn(exhaust, "supercharger_exhaust.png");
    return item;
}

ItemDefinition meat_fan() {
    const ActionParams mount{.group = PartGroup::fender_group, .mount_point = MountPoint::E, .anchorX = 0.362};
    return part("meatfan", drawn(mount, "meatfan.png"));
}

// The three shields share a mount point and differ only in id, picture and armor, which rises from
// 1500 through 2750 to 4000.
ItemDefinition shield(const std::string& id, const std::string& file, int armor) {
    return part(id, drawn({.mount_point = MountPoint::B}, file), {.armor = armor});
}

ItemDefinition tires(const std::string& id, const std::string& tire_type, int armor) {
    // Does not go through drawn, so no road or town picture is set here; the tire type is what
    // tells one set from another. The western tires pass 0 for armor.
    return part(id, {.mount_point = MountPoint::W, .wheel = true, .tire_type = tire_type}, {.armor = armor});
}

ItemDefinition panel(const std::string& id, int health) {
    // Has no mount pictures either. The health given here is also what makes part mark the panel
    // as a health item.
    return part(id, {.mount_point = MountPoint::P}, {.health = health});
}

ItemDefinition truck_on_display(const std::string& id) {
    // The name key is the bare id, as in "#truck-midas", without the "-name" ending that other
    // goods have.
    return {.id = id,
            .category = Category::garage_truck_front,
            .name = "#" + id,
            .img = "_gfx/garage/trucks/" + id + ".png",
            .shelf_scale = kShelfScale};
}

}  // namespace

void add_garage_rows(ItemRows& rows) {
    rows.insert(rows.end(), {
                                rocket_launcher(),
                                flamethrower(),
                                hammer(),
                                scoop(),
                                shield("steelshield", "windshieldcage.png", 1500),
                                shield("epicshield", "epicshieldcage.png", 2750),
                                shield("insaneshield", "insaneshieldcage.png", 4000),
                                supercharger(),
                                meat_fan(),
                                tires("steeltires", "armored", 1500),
                                tires("westerntires", "western", 0),
                                panel("panel-light", 3000),
                                panel("panel-medium", 6500),
                                panel("panel-heavy", 10000),
                            });
    // Goods with neither a mount nor stats. Of these four, only the toolkit is also in the stock
    // list; the others need their rows for lookups by id.
    for (const char* id : {"newtires", "toolkit", "garage-propane", "garage-rocket"}) rows.push_back(good(id));
    for (const char* id : kTruckIds) rows.push_back(truck_on_display(id));

    // Copies the ids in order, which keeps the toolkit at the front. A new good needs a row above
    // as well as a place in the list.
    rows.push_back({.id = "garage-items",
                    .category = Category::garage_items,
                    .list = {std::begin(kStockedGoods), std::end(kStockedGoods)}});
    rows.push_back({.id = "garage-trucks",
                    .category = Category::garage_trucks,
                    .list = {std::begin(kTruckIds), std::end(kTruckIds)}});
}

}  // namespace pellvane
