/*
 * Finds things on screen by walking the display tree, and plays by setting the controls and then
 * stepping the engine, so each input is followed by at least one step. Lookups go through a
 * Survey, which lists objects back to front and clips each to the window its containers leave. The
 * waits step the engine until a condition holds or their limit runs out, and clicks by name or
 * text aim at the middle of the clipped area that a lookup returns.
 */
#include "drive/pilot.hpp"

#include <fmt/format.h>

#include <ranges>
#include <sstream>

namespace pellvane {

namespace {

constexpr Ms kClickLength = 50ms;
// Repeated subtraction of kStep can leave a tiny remainder, which without this slack would cost
// wait one step too many.
constexpr Ms kRoundingSlack = 1e-6 * kStep;

// An overlap of zero width or height still counts as a part, so an empty box inside the window is
// not lost.
std::optional<Bounds> part_within(const Bounds& box, const Bounds& window) {
    const Bounds part = box.overlap(window);
    return part.width() >= 0 && part.height() >= 0 ? std::optional(part) : std::nullopt;
}

/// Gathers the objects that `wanted` picks from those on screen.
struct Survey {
    std::function<bool(const DisplayObject&)> wanted;
    bool touch_areas = false;
    std::vector<Sighting> found;

    // The system layer comes last because it lies in front, so the last find is the frontmost. The
    // finds are moved out, so a Survey serves for one walk.
    std::vector<Sighting> over(const Display& display) {
        const Bounds canvas{0, 0, display.canvas().width, display.canvas().height};
        for (const Group* layer : {&display.root(), &display.system_layer()}) look_into(*layer, canvas);
        return std::move(found);
    }

    // A child that fails this test is skipped with its whole subtree, however visible its own
    // children are.
    void look_into(const Group& group, const Bounds& window) {
        for (const Ref<DisplayObject>& child : group.children()) {
            if ((child->isVisible && child->alpha > 0) || (touch_areas && child->isHitTestable)) look_at(child, window);
        }
    }

    void look_at(const Ref<DisplayObject>& object, const Bounds& window) {
        const bool picked = wanted(*object), clips = dynamic_cast<const Container*>(object.get());
        // Only a picked object or a Container is measured against the window. Any other group
        // passes the window on unchanged, so its own box never hides its children.
        const auto area = picked || clips ? part_within(object->content_bounds(), window) : window;
        if (!area) return;
        if (picked) found.push_back({object, *area, window});
        if (const Group* group = object->as_group()) look_into(*group, clips ? *area : window);
    }
};

std::string single_spaced(const std::string& text) {
    std::istringstream words(text);
    std::string result;
    for (std::string word; words >> word;) result += (result.empty() ? "" : " ") + word;
    return result;
}

std::string reading_of(const DisplayObject& object) {
    const auto* text = dynamic_cast<const Text*>(&object);
    return text ? single_spaced(text->text()) : "";
}

// Prefixes may come in any order: "alt+shift+a" loses "alt+" in the first pass and "shift+" in the
// second, and the third removes nothing and ends the loop, leaving "a".
KeyEvent key_event(std::string_view name, bool down) {
    const auto take = [&name](std::string_view prefix) {
        const bool present = name.starts_with(prefix);
        if (present) name.remove_prefix(prefix.size());
        return present;
    };
    KeyEvent event{.down = down};
    for (std::size_t before = 0; before != name.size();) {
        before = name.size();
        event.shift |= take("shift+");
        event.control |= take("control+");
        event.command |= take("command+");
        event.alt |= take("alt+");
    }
    event.name = name;
    return event;
}

}  // namespace

void Pilot::step() {
    const auto start = std::chrono::steady_clock::now();
    engine_.step();
    if (on_step) on_step(std::chrono::steady_clock::now() - start);
}

void Pilot::wait(Ms time) {
    // A part of a step counts as a whole one: 2.5 steps of time make three. Zero or less makes
    // none.
    for (Ms left = time; left > kRoundingSlack; left -= kStep) step();
}

void Pilot::wait_until(const std::function<bool()>& done, const std::string& what, Ms limit) {
    // The condition is tested before the deadline, so one that already holds costs no step, and
    // one met by the very last step still counts.
    for (const Ms deadline = engine_.now() + limit; !done(); step()) {
        if (engine_.now() < deadline) continue;
        throw DriveError(
            fmt::format("waited {:g} s in vain for {} (on screen: {})", to_seconds(limit), what, top_scene()));
    }
}

void Pilot::wait_for_scene(const std::string& name) {
    // An overlay hides the name of the scene below it, so waiting for that scene lasts until the
    // overlay is gone.
    wait_until([&] { return top_scene() == name; }, "the scene " + name);
}

void Pilot::wait_for_text(const std::string& text) {
    wait_until([&] { return find_text(text).has_value(); }, fmt::format("the text \"{}\"", text));
}

void Pilot::move(Point to) {
    controls_.move(to);
    step();
}

void Pilot::press(Point at) {
    controls_.move(at);
    controls_.set_button(true);
    step();
}

void Pilot::release() {
    controls_.set_button(false);
    step();
}

void Pilot::click(Point at) {
    press(at);
    // The press has already taken one step of the click's length.
    wait(kClickLength - kStep);
    release();
}

void Pilot::drag(Point from, Point to, Ms time) {
    press(from);
    // At least one step, so even a drag of no time arrives at its end. With 4 steps from x = 0 to
    // x = 100, the moves go to 25, 50, 75 and 100.
    const int steps = std::max(1, static_cast<int>(std::lround(time / kStep)));
    for (int done = 1; done <= steps; ++done) move(from + (to - from) * done / steps);
    release();
}

void Pilot::wheel(double notches) {
    controls_.turn_wheel(notches);
    step();
}

void Pilot::key(const std::string& name) {
    set_key(name, true);
    set_key(name, false);
}

void Pilot::set_key(const std::string& name, bool down) {
    controls_.key(key_event(name, down));
    step();
}

std::vector<Sighting> Pilot::visible() const {
    return Survey{[](const DisplayObject&) { return true; }}.over(engine_.display);
}

std::vector<Sighting> Pilot::touchable() const {
    return Survey{[](const DisplayObject&) { return true; }, true}.over(engine_.display);
}

std::optional<Sighting> Pilot::find_name(const std::string& name) const {
    const auto found =
        Survey{[&](const DisplayObject& object) { return object.name == name; }, true}.over(engine_.display);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

std::optional<Sighting> Pilot::find_text(const std::string& text) const {
    const std::string wanted = single_spaced(text);
    const auto contains = [&](const DisplayObject& object) {
        return reading_of(object).find(wanted) != std::string::npos;
    };
    const auto found = Survey{contains}.over(engine_.display);
    // An exact reading wins over a partial one in front of it: "Play" finds the text "Play" even
    // behind "Play again".
    for (const Sighting& sighting : found | std::views::reverse) {
        if (reading_of(*sighting.object) == wanted) return sighting;
    }
    return found.empty() ? std::nullopt : std::optional(found.back());
}

std::vector<Ref<DisplayObject>> Pilot::under(Point at) const {
    // Front first, the reverse of a Survey, so the system layer leads here.
    std::vector<Ref<DisplayObject>> found = objects_under(engine_.display.system_layer(), at);
    std::ranges::move(objects_under(engine_.display.root(), at), std::back_inserter(found));
    return found;
}

Point Pilot::locate_name(const std::string& name) const {
    // The middle of the part that shows, not of the whole box, so a half-clipped object is still
    // hit inside its window.
    if (const auto found = find_name(name)) return found->area.centre();
    throw DriveError(fmt::format("nothing on screen is named \"{}\"", name));
}

Point Pilot::locate_text(const std::string& text) const {
    if (const auto found = find_text(text)) return found->area.centre();
    throw DriveError(fmt::format("no text on screen reads \"{}\"", text));
}

const std::string& Pilot::top_scene() const {
    return engine_.scenes.overlay_name().empty() ? engine_.scenes.current_name() : engine_.scenes.overlay_name();
}

void Pilot::shot(const std::filesystem::path& file) {
    std::error_code ignored;
    // A folder that cannot be made is not reported here; the failed capture below throws instead.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!engine_.capture_screen(file)) throw DriveError("cannot write " + file.string());
}

}  // namespace pellvane
