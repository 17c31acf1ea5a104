/*
 * Mixes random input into a run. When due() says so, run_wild() plays a burst of pranks, draws the
 * length of the next rest and tells the caller whether to restart the game. Each choice is drawn
 * from the monkey's own dice, so one seed gives the same sequence of draws as long as the game
 * offers the same controls.
 */
#include "autoplay/monkey.hpp"

namespace pellvane::autoplay {

namespace {

constexpr int kMostPranks = 8;
constexpr int kLongestRest = 9000;  // Ms, as are the next two.
constexpr int kLongestDrag = 600;
constexpr int kLongestDawdle = 1500;
constexpr int kBurstsToARestart = 40;
/// Keeps its dice from repeating the game's.
constexpr std::uint64_t kSeedMask = 0x6d6f6e6b6579;

// Repeats are weights: escape fills three of twelve places, so it is pressed one time in four.
constexpr std::array kKeys{"escape", "escape", "escape", "space", "up",    "down",
                           "w",      "s",      "left",   "right", "enter", "p"};

}  // namespace

Monkey::Monkey(Driver& driver, Preferences& preferences, std::uint64_t seed)
    : driver_(driver), preferences_(preferences), dice_(seed ^ kSeedMask) {}

bool Monkey::run_wild(Ms now) {
    const Engine& engine = driver_.engine();
    const Ms start = engine.now();
    for (int left = dice_.whole(1, kMostPranks); left > 0 && !engine.exit_requested(); --left) prank();
    // The caller's clock spans the whole run while the engine's is used only for the length of the
    // burst. A burst begun at 60000 ms that takes 2000 and draws a rest of 5000 makes the next one
    // due at 67000.
    next_burst_ = now + (engine.now() - start) + Ms{dice_.whole(0, kLongestRest)};
    return one_in(kBurstsToARestart);
}

void Monkey::prank() {
    struct Prank {
        void (Monkey::*play)();
        int percent;
    };
    // The percentages must add up to 100: with less, a high roll would do nothing, and with more,
    // the last pranks would be cut short.
    static constexpr Prank kPranks[] = {
        {&Monkey::click, 18},     {&Monkey::click_control, 30},  {&Monkey::double_click, 10}, {&Monkey::drag, 12},
        {&Monkey::press_key, 12}, {&Monkey::drag_with_key, 4},   {&Monkey::turn_wheel, 2},    {&Monkey::lose_focus, 3},
        {&Monkey::dawdle, 6},     {&Monkey::change_language, 3},
    };
    int roll = dice_.whole(1, 100);
    for (const auto& [play, percent] : kPranks) {
        // A roll of 50 drops to 32 after click, to 2 after click_control and to -8 at
        // double_click, which is then played.
        if ((roll -= percent) <= 0) return (this->*play)();
    }
}

void Monkey::click() {
    driver_.pilot().click(any_point());
}

void Monkey::click_control() {
    driver_.pilot().click(any_control());
}

void Monkey::double_click() {
    const Point at = any_control();
    for (int left = dice_.whole(2, 3); left > 0; --left) driver_.pilot().click(at);
}

void Monkey::drag() {
    const Point from = one_in(2) ? any_control() : any_point();
    const Point to = one_in(2) ? any_control() : any_point();
    driver_.pilot().drag(from, to, Ms{dice_.whole(0, kLongestDrag)});
}

/// Something else happens while the button is down.
void Monkey::drag_with_key() {
    Pilot& pilot = driver_.pilot();
    pilot.press(any_control());
    one_in(3) ? lose_focus() : press_key();
    dawdle();
    pilot.move(any_point());
    pilot.release();
}

void Monkey::press_key() {
    driver_.pilot().key(pick(kKeys));
}

void Monkey::turn_wheel() {
    driver_.pilot().wheel(dice_.whole(-5, 5));
}

void Monkey::lose_focus() {
    driver_.run_line("suspend");
    driver_.run_line("resume");
}

/// Opens the options where there are any; their player then picks the language.
void Monkey::change_language() {
    // This is the same object that the screen players read through their seat, so the wish stays
    // in force after this prank.
    preferences_.language = pick(language_ids);
    for (const char* name : {"cog", "options"}) {
        if (driver_.pilot().find_name(name)) return driver_.pilot().click_name(name);
    }
}

void Monkey::dawdle() {
    driver_.pilot().wait(Ms{dice_.whole(0, kLongestDawdle)});
}

Point Monkey::any_point() {
    const Size canvas = driver_.engine().display.canvas();
    const double x = dice_.fraction() * canvas.width;
    return {x, dice_.fraction() * canvas.height};
}

/// Points chosen blindly would hardly ever find a small button.
Point Monkey::any_control() {
    std::vector<Sighting> controls = driver_.pilot().visible();
    // Keeps whatever listens to touches or taps, and also anything with a name.
    std::erase_if(controls, [](const Sighting& seen) {
        return !seen.object->hears_touches() && !seen.object->hears_taps() && seen.object->name.empty();
    });
    // With nothing to aim at, any point on the canvas will do, which also keeps pick() from an
    // empty list.
    return controls.empty() ? any_point() : pick(controls).area.centre();
}

}  // namespace pellvane::autoplay
