/*
 * Animates a shopkeeper in a loop that runs on one timer. Breathing sets the timer, which leads to
 * a roll: either more breathing, or a fidget with its sound, after which breathing starts again.
 * Talking and the open mouth go through the same step as a fidget, and it replaces the waiting
 * timer, so one idle step at most is pending.
 */
#include "stores/room/keeper.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/shakes.hpp"

namespace pellvane::store {
namespace {

struct Fidget {
    int up_to;  ///< The highest roll from 1 to 100 that picks it.
    const char* sequence;
    const char* sound;
    Ms time;
};

constexpr int kCalmUpTo = 24;
// Must stay sorted by up_to and end at 100, as fidget searches it by halves. A row's chance is its
// distance from the one before: 25 in 100 for drumming, then 10, 10, 20 and 11, with the calm 24
// making up the rest.
constexpr Fidget kFidgets[] = {
    {49, "drum-fingers", "jocco-drum", 750ms}, {59, "blink", "jocco-blink", 1200ms},
    {69, "mouth-open", "jocco-burp", 400ms},   {89, "eat", "jocco-eating", 1500ms},
    {100, "scratch", "jocco-scratch", 1000ms},
};

// The durations given here match those in kFidgets, set_talking and set_mouthopen, which decide
// when breathing resumes. Change them together, or a movement is cut short or outlasts its turn.
AnimationRecord keeper_animation(const std::string& folder, const std::string& who) {
    const FrameNames rest{who + "_default"};
    const FrameNames blink{who + "_blink"};
    const auto frames = [&](const char* pose, std::initializer_list<int> numbers) {
        return frame_names(who + "_" + pose + "_", numbers, 2);
    };
    const FrameNames ah = frames("talking", {1});
    const FrameNames oh = frames("talking", {2});
    const FrameNames chewing = frames("eating", {1, 2, 3, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 3, 2, 1});
    return {.image = folder + who + "_atlas.png",
            .animations = {
                {"breathing", joined({rest, rest, frames("breathing", {1, 2, 2, 2, 2, 1}), rest, rest, rest}), 2000ms},
                {"blink", joined({rest, blink, rest, FrameNames(11, blink.front())}), 1200ms, 1},
                {"eat", joined({rest, chewing, rest}), 1500ms, 1},
                {"drum-fingers", joined({rest, frames("drumfingers", {1, 2, 3, 4, 5})}), 750ms},
                {"talk", joined({rest, ah, rest, ah, rest, oh, rest, ah, rest, oh}), 1000ms},
                {"mouth-open", ah, 400ms},
                {"scratch", joined({rest, frames("scratchhead", {1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 1}), rest}), 1000ms, 1},
            }};
}

}  // namespace

Keeper::Keeper(Group& parent, Kit& kit, const std::string& folder, const std::string& who)
    : Group(parent), kit_(kit), figure_(add_sprite(keeper_animation(folder, who))) {
    name = "keeper";
    set_breathing();
}

void Keeper::set_talking() {
    act("talk", 1000ms);
}

void Keeper::set_mouthopen() {
    act("mouth-open", 400ms);
}

void Keeper::bounce() {
    if (!entering) pellvane::bounce(*figure_);
}

void Keeper::approve() {
    kit_.sound.play("jocco-approves");
    set_mouthopen();
}

void Keeper::disapprove() {
    kit_.sound.play("jocco-disapproves");
    set_mouthopen();
}

bool Keeper::react_to_return() {
    Random& rnd = kit_.core.rnd;
    if (rnd(100) >= 50) return false;
    bounce();
    // The noise is chosen now, by a second roll, and only its sound waits the 200 ms.
    after(200ms, [this, unhappy = rnd(100) < 50] { kit_.sound.play(unhappy ? "jocco-unhappy" : "jocco-done"); });
    return true;
}

void Keeper::set_breathing() {
    figure_->play("breathing");
    // Waits a whole number of seconds, from 2 to 10.
    idle_timer_ = after(kit_.core.rnd(2, 10) * 1s, [this] { fidget(); });
}

void Keeper::fidget() {
    const int roll = kit_.core.rnd(100);
    if (roll <= kCalmUpTo) return set_breathing();
    // Finds the first row whose up_to is not below the roll: 49 still drums, 50 blinks. The last
    // row catches 100, so there is a match for every roll.
    const Fidget& chosen = *std::ranges::lower_bound(kFidgets, roll, {}, &Fidget::up_to);
    kit_.sound.play(chosen.sound);
    act(chosen.sequence, chosen.time);
}

void Keeper::act(std::string_view sequence, Ms time) {
    // Without this, the timer set by breathing could start a fidget in the middle of a talk.
    idle_timer_.cancel();
    figure_->play(sequence);
    idle_timer_ = after(time, [this] { set_breathing(); });
}

}  // namespace pellvane::store
