/*
 * Puts a crowd of animated characters on fixed stands and keeps a chain of random cheers going.
 * The constructor deals the characters out to the stands and starts the first cheer; each cheer
 * then schedules the next. `cheer_` remembers the latest sound, so that removal can stop it.
 */
#include "worldmap/victory/welcoming_party.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "engine/display/sprite.hpp"
#include "kit/kit.hpp"

namespace pellvane {
namespace {

struct Stand {
    Point feet;                 ///< From the middle of the canvas's bottom edge.
    std::optional<Ms> turn_at;  ///< When the truck passes them.
};
// The number of entries also sets `kHeadCount`, and with it how many character animations are
// built, so a new stand needs artwork for one more person.
constexpr Stand kStands[] = {
    {.feet = {-350, -238}, .turn_at = 1000ms}, {.feet = {230, -250}}, {.feet = {455, -235}}, {.feet = {365, -245}},
    {.feet = {-100, -260}, .turn_at = 1300ms},
};
constexpr int kHeadCount = std::size(kStands);
constexpr Ms kTurnTime = 200ms;
constexpr double kMostEagerness = 0.2;

struct Cheer {
    const char* sound;
    Ms wait;
};
constexpr Cheer kCheers[] = {
    {"crowd1", 1500ms}, {"crowd2", 2500ms}, {"crowd3", 6000ms}, {"crowd4", 2000ms}, {"crowd5", 6000ms}};

AnimationRecord winnipeg_customer_data() {
    AnimationRecord record{.image = town_gfx + "characters/winnipeg_characters.png"};
    for (int person = 1; person <= kHeadCount; ++person) {
        // Person 3 gets the animation `character_3`, with frames whose names begin
        // `winnipeg_character03_`.
        record.animations.push_back({.name = fmt::format("character_{}", person),
                                     .frames = frame_names(fmt::format("winnipeg_character{:02}_", person), 1, 4, 2),
                                     .time = 500ms});
    }
    return record;
}

}  // namespace

WelcomingParty::WelcomingParty(Group& parent, Kit& kit) : Group(parent), kit_(kit) {
    Core& core = kit.core;
    place({.x = core.env.XC, .y = core.env.H, .name = "welcoming-party"});
    const AnimationRecord record = winnipeg_customer_data();
    const Stand* stand = kStands;
    // As many are chosen as there are stands, so chance decides who stands where and `stand` stays
    // within the table.
    for (const Sequence& character : core.rnd.chooseN(record.animations, kHeadCount)) {
        const auto person = add_sprite(record, {.at = stand->feet, .anchorY = 1, .xScale = -1});
        // Speeds vary from 1 to about 1.2, which keeps the characters from moving in step.
        person->timeScale = 1 + kMostEagerness * core.rnd();
        person->play(character.name);
        if (stand->turn_at) {
            // Everyone starts mirrored, at a scale of -1. Going to 1 passes through zero width,
            // which looks like a quick turn.
            person->tween({.xScale = 1, .time = kTurnTime, .delay = *stand->turn_at, .easing = ease::in_out_quad});
        }
        ++stand;
    }
    cheer();
}

void WelcomingParty::cheer() {
    const Cheer next = kit_.core.rnd.pick(kCheers);
    // The name is stored before playing, and the constructor already cheers once, so `on_removed`
    // has a sound to stop.
    cheer_ = next.sound;
    kit_.sound.play(cheer_);
    after(next.wait, [this] { cheer(); });
}

void WelcomingParty::on_removed() {
    kit_.sound.stop(cheer_);
}

}  // namespace pellvane
