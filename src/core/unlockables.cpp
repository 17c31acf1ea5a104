/*
 * Builds the table of things that can be unlocked (trucks, upgrades, kitchen skins and decals) and
 * looks rows up by id. Short lists of names are expanded into full rows in the order of the tray,
 * and that order is then recorded as a list of ids. The table is made once, at the first request,
 * and shared from then on as a constant. The list of standing unlocks repeats the finished ids, so
 * a renamed entry has to be changed there too.
 */
#include "core/unlockables.hpp"

#include <algorithm>

#include "core/constants.hpp"

namespace pellvane {

namespace {

using Unlockables = std::vector<Unlockable>;

struct Decal {
    const char* name;
    // Stays empty for the pinatas, mutants and flags, which are given by name alone.
    const char* sound = "";
};

// Upgrades whose button pictures are named after their ids. The flamethrower is added separately
// because its picture is spelt differently.
constexpr const char* kUpgrades[] = {"meatfan",    "supercharger", "rocketlauncher", "steelshield",
                                     "steeltires", "monsterscoop", "wammerflammer"};

constexpr Decal kSkulls[] = {{"demon", "jocco-done"},       {"flower", "jocco-unhappy"}, {"pinata", "jocco-zip"},
                             {"regular", "jocco-burp"},     {"robot", "jocco-blink"},    {"silver", "jocco-approves"},
                             {"gold", "jocco-disapproves"}, {"coodee", "jocco-scratch"}};

constexpr const char* kPinatas[] = {"bunny", "chick", "donkey", "elephant", "kitty", "panda", "piggy", "puppy"};

constexpr const char* kMutants[] = {"ant",     "bear",      "catfish", "devilchicken", "devilson", "doommonster",
                                    "frogle",  "helltain",  "human",   "puncher",      "modcat",   "rebel",
                                    "refuser", "scavenger", "speeter", "spider",       "vulture",  "zombie"};

// Each name is used both in the id and in the file name: "uk" gives "flag-uk" and "flags/uk.png".
constexpr const char* kFlags[] = {"antarctica", "argentina", "australia", "austria",     "bahamas",   "barbados",
                                  "belgium",    "bolivia",   "brazil",    "canada",      "catalonia", "chile",
                                  "china",      "columbia",  "costarica", "cuba",        "denmark",   "finland",
                                  "france",     "germany",   "greece",    "iceland",     "india",     "ireland",
                                  "israel",     "italy",     "jamaica",   "japan",       "mexico",    "netherlands",
                                  "newzealand", "norway",    "poland",    "portugal",    "russia",    "southafrica",
                                  "southkorea", "spain",     "sweden",    "switzerland", "uk",        "usa"};

// Complete ids, as the helpers below build them: "skull-" and "demon" make "skull-demon". An id
// that matches no row could not be found in the table.
constexpr const char* kStandingUnlocks[] = {
    "midas-truck",   "rocket-truck",    "quinnet-truck", "meatfan",      "rocketlauncher", "steelshield",
    "steeltires",    "monsterscoop",    "wammerflammer", "flamethrower", "skull-demon",    "skull-flower",
    "skull-gold",    "skull-pinata",    "skull-regular", "skull-robot",  "pinata-bunny",   "pinata-chick",
    "pinata-donkey", "pinata-elephant", "pinata-kitty",  "pinata-panda"};

// Two ids are needed because the unlock and the truck are named differently: "quinnet-truck"
// stands for "truck-chrome".
Unlockable truck(const std::string& id, const std::string& truck_id) {
    return {.id = id, .type = UnlockType::truck, .truck = truck_id};
}

Unlockable button(const std::string& id, UnlockType type, const std::string& stem) {
    // One stem gives both states of the button: "meatfan" leads to "meatfan_on.png" and
    // "meatfan_off.png".
    const std::string path = ui_gfx + "unlockable_buttons/" + stem;
    return {.id = id, .type = type, .button_active = path + "_on.png", .button_inactive = path + "_off.png"};
}

Unlockable skin(const std::string& id) {
    // The trays, the book and the register share one pair of button pictures and differ only in
    // id.
    return button(id, UnlockType::tacobuilder_skin, "goldbook");
}

Unlockable decal(const std::string& id_prefix, const std::string& folder, const Decal& decal) {
    // The image keeps its folder, as in "skulls/demon.png", so decal_path has only to put the
    // common root before it. The type is not set and stays at its default.
    return {.id = id_prefix + decal.name, .img = folder + decal.name + ".png", .sound = decal.sound};
}

Unlockables in_tray_order() {
    // The order of the rows from here on becomes the order of the tray, so moving a line moves its
    // entries there.
    Unlockables rows{truck("midas-truck", "truck-midas"), truck("rocket-truck", "truck-rocket"),
                     truck("quinnet-truck", "truck-chrome")};
    for (const char* id : kUpgrades) rows.push_back(button(id, UnlockType::upgrade, id));
    rows.push_back(button("flamethrower", UnlockType::upgrade, "flamerthrower"));
    rows.push_back(skin("gold-trays"));
    rows.push_back(skin("gold-book"));
    for (const Decal& skull : kSkulls) rows.push_back(decal("skull-", "skulls/", skull));
    for (const char* name : kPinatas) rows.push_back(decal("pinata-", "pinatas/", {name}));
    for (const char* name : kMutants) rows.push_back(decal("mutants-", "mutants/", {name}));
    for (const char* name : kFlags) rows.push_back(decal("flag-", "flags/", {name}));
    return rows;
}

UnlockableData make_table() {
    UnlockableData table{.standing = {std::begin(kStandingUnlocks), std::end(kStandingUnlocks)},
                         .data = in_tray_order()};
    // Has to run before the register is added: the register is then in the data, where find can
    // reach it, but not in the order.
    for (const Unlockable& row : table.data) table.order.push_back(row.id);
    table.data.push_back(skin("gold-register"));  // Never shown in the tray.
    return table;
}

}  // namespace

std::string Unlockable::decal_path() const {
    // Meant for decals; trucks and buttons set no image, so for them this would be just the
    // folder.
    return decal_gfx + img;
}

const Unlockable* UnlockableData::find(std::string_view id) const {
    const auto row = std::ranges::find(data, id, &Unlockable::id);
    // The pointer leads into the table's own data and holds until that data changes; an unknown id
    // gives null.
    return row == data.end() ? nullptr : &*row;
}

const UnlockableData& unlockable_data() {
    // Built at the first call and kept until the program ends, so pointers from find into this
    // table stay valid. The language makes sure that it is built only once, even when threads
    // arrive together.
    static const UnlockableData table = make_table();
    return table;
}

}  // namespace pellvane
