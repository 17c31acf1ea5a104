// Time, the mouse and the keys.

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {

namespace {

// Turns script words into waiting, mouse and key actions on the pilot, and into alert answers and
// suspension on the engine. Mouse commands resolve each PLACE through one reader, which accepts a
// name, a text or plain coordinates. Handlers take their words from left to right, so the order of
// the reads must match the usage string.
Point read_place(Words& words, const Pilot& pilot) {
    if (words.take("name")) return pilot.locate_name(words.word());
    if (words.take("text")) return pilot.locate_text(words.word());
    return words.point();
}

void drag(Words& words, Pilot& pilot) {
    // Two statements rather than two arguments of one call, since C++ does not fix the order in
    // which arguments are evaluated and the places could be swapped.
    const Point from = read_place(words, pilot);
    const Point to = read_place(words, pilot);
    // Without MS the duration is left to the pilot's own default.
    words.done() ? pilot.drag(from, to) : pilot.drag(from, to, Ms{words.number()});
}

void key(Words& words, Pilot& pilot) {
    const std::string name = words.word();
    // With "down" or "up" only that half of the key stroke is sent, so a script can hold a key
    // across other commands.
    if (words.take("down")) return pilot.set_key(name, true);
    if (words.take("up")) return pilot.set_key(name, false);
    pilot.key(name);
}

void answer(Words& words, Driver& driver) {
    if (!driver.engine().platform.answer_alert(words.whole())) throw DriveError("no native alert is open");
    driver.engine().step();
}

}  // namespace

void add_input_commands(Driver& driver) {
    // Takes a plain function pointer, which both the named functions and the lambdas without
    // captures convert to. The pilot is fetched when the command runs, not when it is registered.
    const auto add = [&driver](const char* usage, void (*command)(Words&, Pilot&)) {
        driver.add_command(usage, [&driver, command](Words& words) { command(words, driver.pilot()); });
    };
    add("wait MS", [](Words& words, Pilot& pilot) { pilot.wait(Ms{words.number()}); });
    add("click PLACE", [](Words& words, Pilot& pilot) { pilot.click(read_place(words, pilot)); });
    add("press PLACE", [](Words& words, Pilot& pilot) { pilot.press(read_place(words, pilot)); });
    add("move PLACE", [](Words& words, Pilot& pilot) { pilot.move(read_place(words, pilot)); });
    add("release", [](Words&, Pilot& pilot) { pilot.release(); });
    add("drag PLACE PLACE [MS]", drag);
    add("wheel NOTCHES", [](Words& words, Pilot& pilot) { pilot.wheel(words.number()); });
    add("key NAME [down|up]", key);
    driver.add_command("answer BUTTON", [&driver](Words& words) { answer(words, driver); });
    driver.add_command("suspend", [&driver](Words&) { driver.engine().set_suspended(true); });
    driver.add_command("resume", [&driver](Words&) { driver.engine().set_suspended(false); });
}

}  // namespace pellvane
