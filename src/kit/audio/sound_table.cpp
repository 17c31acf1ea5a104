/*
 * Builds the map from sound id to effect file, channel, loop count and mix bus. Two hand-written
 * lists feed it: one spells out each file, the other derives files from a folder and an id and
 * expands numbered families into single ids. `build_table` merges them and then moves some entries
 * to other buses, which has to come last because it looks them up by id. The result is built at
 * the first call of `audio_files` and is constant from then on, so callers may keep pointers to
 * its rows.
 */
#include "kit/audio/sound_table.hpp"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "kit/audio/channels.hpp"

namespace pellvane {
namespace {

constexpr int kEndlessly = -1;

/// The ids `prefix` 1 to `prefix` `count`.
struct Family {
    // Carries its own separator if there is one: "gib-" leads to "gib-1", while "scrap" leads to
    // "scrap1".
    std::string_view prefix;
    // The last number, included. Code that draws by `family_size` picks up a raised count by
    // itself, but code with fixed numbers, such as the cheer lengths, does not.
    int count;
};

/// Effects whose files are their ids with ".mp3", in one folder.
struct FolderOfSounds {
    // The folder below "_sfx", without a slash at either end; `build_table` adds the one before
    // the id.
    std::string_view name;
    // Views of string literals, which live as long as the program; a view of a temporary string
    // would dangle.
    std::vector<std::string_view> ids;
    std::vector<Family> families;
};

// Lists the effects that the folder rule cannot express, because the file is not the id with
// ".mp3": "doorbell" plays "shop/door_bell.mp3", and "click" is a .wav. An entry with the file
// alone keeps channel 0 and does not repeat. The two fan loops share one channel, so starting
// either one cuts off the other.
SoundTable effects_with_own_file_names() {
    return {
        {"titleshot", {"title/m60_burst.mp3"}},
        {"storyshot", {"title/mac_10_burst.mp3"}},
        {"nukebeep", {"story/nuke-beep.mp3"}},
        {"shoot", {"action/gun-m16.mp3"}},
        {"truckloop", {.file = "action/truckloop.wav", .channel = channels::kEngineLoop, .loops = kEndlessly}},
        {"map-dot", {"world/slot_machine_bet_03a.wav"}},
        {"click", {"menu/click.wav"}},
        {"back", {"menu/back.wav"}},
        {"countup", {"shop/count-up.mp3"}},
        {"countdown", {"shop/count-down.mp3"}},
        {"jocco-zip", {"shop/zipper.mp3"}},
        {"jocco-drum", {"shop/jocco-drum.wav"}},
        {"shop-fan", {.file = "shop/broken_fan_01_loop.mp3", .channel = channels::kShopFan, .loops = kEndlessly}},
        {"shop-fan-golden", {.file = "shop/golden-fan-loop.wav", .channel = channels::kShopFan, .loops = kEndlessly}},
        {"shop-fan-off", {"shop/fan_creak.mp3"}},
        {"doorbell", {"shop/door_bell.mp3"}},
        {"delivery", {"shop/package-delivery.mp3"}},
        {"package1", {"shop/package-put-away-1.mp3"}},
        {"package2", {"shop/package-put-away-2.mp3"}},
        {"package3", {"shop/package-put-away-3.mp3"}},
        {"package4", {"shop/package-put-away-4.mp3"}},
        {"garagebell", {"garage/garage-bell.mp3"}},
        {"truckleave", {"garage/truck_leaving.mp3"}},
        {"truckrepair", {"garage/truck_repair.mp3"}},
    };
}

// Each id here must match its file name exactly, since the path is made from it: "cash" in "shop"
// becomes "shop/cash.mp3". Numbered runs go into `families`. A single id may still look like a
// member of one, such as "grumpy-4" beside a "grumpy-" family of 2, and is then added on its own.
std::vector<FolderOfSounds> effects_by_folder() {
    // clang-format off
    return {
        {.name = "action",
         .ids = {"actionend1", "bone-blast", "car-bang", "change-lanes", "explosion", "fence-destruction",
                 "gameover-burning", "grenade-exp", "gun-grenade", "gun-m16", "gun-shotgun", "gun-tommygun",
                 "gun-uzi", "hit-body", "man-enemy-yell", "man-hit-scream", "out-of-gas", "pickup",
                 "scavbomber-throw", "scavtruck-appear", "scavtruck-approach", "scavtruck-attack", "scavtruck-death",
                 "scavtruck-laugh", "scavtruck-success", "scavtruck-warning", "sign-destroy", "sign-hit", "skid",
                 "trashcan-shot", "truckhit", "truckrev", "truck-destroyed", "truck-family-gun", "truck-pound",
                 "truck-typical-gun", "tumbleweed-hit", "turbo-blast"},
         .families = {{"flesh-bullet-", 3}, {"gameover", 8}, {"gib-", 5}, {"man-death-", 2}, {"meximad", 8},
                      {"pinata-", 5}, {"scavtruck-", 7}, {"scrap", 5}}},
        {.name = "bosses",
         .ids = {"antboss-attack", "antboss-death", "antboss-emerge", "antboss-hit", "antboss-slam", "bear-death",
                 "bear-growing", "bear-jump", "bear-warning", "devilchicken-attack", "devilchicken-crater",
                 "devilchicken-death", "devilchicken-fireball", "devilchicken-flapping", "devilson-chargeup",
                 "devilson-darkmatter", "devilson-darkquark", "devilson-eggcrack", "devilson-laserbeam",
                 "devilson-spawn", "speeterboss-attack", "speeterboss-death", "speeterboss-hit", "spidermama-attack",
                 "spidermama-death", "spidermama-hit", "vulture-attack", "vulture-bomb", "vulture-death",
                 "vulture-drop"}},
        {.name = "creatures",
         .ids = {"antspawn-attack", "antspawn-death", "antspawn-hit", "catfish-attack", "catfish-background",
                 "catfish-death", "catfish-hit", "chicken-shot", "cow-shot", "devilchick-attack", "devilchick-death",
                 "devilchick-spawn", "frogle-attack", "frogle-background", "frogle-death", "frogle-hit",
                 "hellshocker-appear", "hellshocker-attack", "hellshocker-death", "hellshocker-hit", "helltain-howl",
                 "menacer-attack", "menacer-death", "menacer-hit", "menacer-hit-2", "modcat-attack", "modcat-death",
                 "modcat-hit", "pig-shot", "rabbit-shot", "radripper-attack", "radripper-background",
                 "radripper-death", "radripper-hit", "rebel-attack", "rebel-death", "rebel-hit", "refuser-attack",
                 "refuser-death", "refuser-hit", "speeter-attack", "speeter-background", "speeter-death",
                 "speeter-hit", "weirdarm-attack", "weirdarm-background", "weirdarm-death", "weirdarm-hit",
                 "werewolf-attack", "werewolf-hit"}},
        {.name = "garage",
         .ids = {"add-gun", "rovaz-growl", "rovaz-leaves"}},
        {.name = "kitchen",
         .ids = {"book-arrow-button", "book-close", "book-close-button", "book-open", "book-pageturn", "condiment",
                 "dollars-in", "dollars-out", "losemoney", "order-new", "order-trash", "plate", "taco-folding",
                 "timer-beep", "tortilla-land", "tortilla-swipe", "tortilla-touch", "walk-up", "winmoney"},
         .families = {{"female-deliver-", 13}, {"female-hi-", 8}, {"female-impressed-", 5}, {"female-leaves-", 4},
                      {"female-pissed-", 4}, {"female-upset-", 18}, {"male-deliver-", 6}, {"male-hi-", 6},
                      {"male-impressed-", 6}, {"male-leaves-", 6}, {"male-pissed-", 5}, {"male-upset-", 27},
                      {"new-recipe-", 3}, {"new-recipe-8bit-", 2}}},
        {.name = "menu",
         .ids = {"clicky", "whoosh"}},
        {.name = "shop",
         .ids = {"buzzer", "cash", "jocco-approves", "jocco-blink", "jocco-burp", "jocco-disapproves", "jocco-done",
                 "jocco-eating", "jocco-intro1", "jocco-scratch", "jocco-unhappy"}},
        {.name = "slots",
         .ids = {"slot-coins-falling", "slot-jackpot-siren", "slot-newspin", "slot-pay", "slot-pull",
                 "slot-pull-fail", "slot-roll-spinning", "slot-roll-stop", "slot-slip", "slot-startup",
                 "slot-winning-siren"}},
        {.name = "story",
         .ids = {"story-nuke"}},
        {.name = "title",
         .ids = {"cratesmash", "maracas"}},
        {.name = "town",
         .ids = {"arrivefast-armored", "arrivefast-civil", "arrivefast-family", "arrivefast-gourmet",
                 "arrivefast-midas", "arrivefast-quinnet", "arrivefast-rainbow", "arrivefast-rocket",
                 "arrivefast-typical", "arrivefast-western", "arrive-armored", "arrive-civil", "arrive-family",
                 "arrive-gourmet", "arrive-midas", "arrive-quinnet", "arrive-rainbow", "arrive-rocket",
                 "arrive-typical", "arrive-western", "backup", "close-door", "cop-insane", "cop-rev", "crowdlaughter",
                 "crowdscream", "crowdyeah", "doorslam", "driveoff", "female-surprised", "fugitive-delivery",
                 "gas-pump", "grumpy-4", "man-angry", "man-yeah", "open-door", "squeal", "truckstart1", "woman-angry",
                 "woman-yeah"},
         .families = {{"attack-", 10}, {"crowd", 5}, {"dooropen", 2}, {"enter", 5}, {"female-laugh-", 4},
                      {"female-scream-", 4}, {"f_outside", 3}, {"f_people", 8}, {"grumpy-", 2}, {"male-laugh-", 4},
                      {"male-scream-", 4}, {"m_ate", 4}, {"m_people", 8}}},
        {.name = "world",
         .ids = {"winnipeg"}},
    };
    // clang-format on
}

/// What tells the player that something they did has worked, which the mix keeps over a fight.
constexpr std::array kFeedback{"back",
                               "book-arrow-button",
                               "book-close-button",
                               "cash",
                               "change-lanes",
                               "click",
                               "clicky",
                               "countdown",
                               "countup",
                               "dollars-in",
                               "dollars-out",
                               "losemoney",
                               "pickup",
                               "scrap1",
                               "scrap2",
                               "scrap3",
                               "scrap4",
                               "scrap5",
                               "winmoney"};

/// The loops that only fill the air, heard as one group with the ambient music.
constexpr std::array kBeds{"shop-fan", "shop-fan-golden", "truckloop"};

// Assigns the buses of the two groups above; an entry named in neither stays on the default,
// `Bus::effects`.
void sort_into_buses(SoundTable& table) {
    // `at` throws for an id that the table lacks, so a misspelt or removed id fails while the
    // table is built, where `[]` would quietly add a row without a file.
    for (const char* id : kFeedback) table.at(id).bus = Bus::feedback;
    for (const char* id : kBeds) table.at(id).bus = Bus::beds;
}

SoundTable build_table() {
    SoundTable table = effects_with_own_file_names();
    for (const FolderOfSounds& folder : effects_by_folder()) {
        const auto add = [&](std::string_view id) {
            // Creates the row if needed and sets just its file, so channel, loops and bus keep
            // their defaults. If an id were listed twice, the later file would win while the other
            // fields stayed. The key is a copy, so the view passed in need only last for this
            // call.
            table[std::string(id)].file = fmt::format("{}/{}.mp3", folder.name, id);
        };
        for (const std::string_view id : folder.ids) add(id);
        for (const auto& [prefix, count] : folder.families) {
            // Both ends are included: "gib-" with 5 adds "gib-1" to "gib-5", all in the folder
            // "action".
            for (int n = 1; n <= count; ++n) add(fmt::format("{}{}", prefix, n));
        }
    }
    sort_into_buses(table);
    return table;
}

}  // namespace

const SoundTable& audio_files() {
    // `SoundPlayer` uses the addresses of these rows as keys, so the table must not be rebuilt or
    // copied per call.
    static const SoundTable table = build_table();
    return table;
}

// Probes the table for one number after another, so it also works for runs that are listed id by
// id, such as "package1" to "package4".
int family_size(const std::string& prefix) {
    // Starts at 1 without checking that number 1 exists, so a prefix without any ids also gives 1.
    // For "grumpy-" the loop finds 2, misses 3 and stops with 2; "grumpy-4" lies behind the gap
    // and is not counted.
    int size = 1;
    while (audio_files().contains(prefix + std::to_string(size + 1))) ++size;
    return size;
}

}  // namespace pellvane
