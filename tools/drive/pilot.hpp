#pragma once

#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/platform/controls.hpp"

namespace pellvane {

/// Something asked of a Pilot or a script could not be done.
class DriveError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object on screen, and the part of its box that the canvas and its containers leave.
struct Sighting {
    Ref<DisplayObject> object;
    Bounds area;
    /// What the canvas and its containers leave to be seen.
    Bounds window;
};

/// Plays as a person would: looks at the screen, works the mouse and keys, and lets game time pass. Positions are
/// canvas coordinates. What cannot be done throws DriveError.
class Pilot {
public:
    static constexpr Ms kPatience = 300s;

    explicit Pilot(Engine& engine) : engine_(engine), controls_(engine) {}

    /// Told, after each step that it lets pass, how long the computer took over it.
    std::function<void(Ms took)> on_step;

    void wait(Ms time);
    /// Steps until `done`; `what` is for the complaint if that never comes.
    void wait_until(const std::function<bool()>& done, const std::string& what, Ms limit = kPatience);
    /// Until that scene or overlay is on top.
    void wait_for_scene(const std::string& name);
    void wait_for_text(const std::string& text);

    // Each of these lets a step pass, so that the game can answer.
    void move(Point to);
    void press(Point at);
    void release();
    void click(Point at);
    void click_name(const std::string& name) { click(locate_name(name)); }
    void click_text(const std::string& text) { click(locate_text(text)); }
    void drag(Point from, Point to, Ms time = 300ms);
    void wheel(double notches);
    /// Names may start with "shift+", "control+", "command+" and "alt+".
    void key(const std::string& name);
    void set_key(const std::string& name, bool down);

    /// All that is shown, groups included, back to front.
    std::vector<Sighting> visible() const;
    /// The same, with the hidden objects that can be touched, and what lies in them.
    std::vector<Sighting> touchable() const;
    /// The frontmost of that name; invisible touch areas count.
    std::optional<Sighting> find_name(const std::string& name) const;
    /// The frontmost text that reads so, or else that contains it. Outer spaces and line breaks make no difference.
    std::optional<Sighting> find_text(const std::string& text) const;
    /// What a touch at that point would be offered to, front first, whether or not it listens.
    std::vector<Ref<DisplayObject>> under(Point at) const;
    /// The middle of what those two find.
    Point locate_name(const std::string& name) const;
    Point locate_text(const std::string& text) const;
    /// The overlay if there is one, or else the scene.
    const std::string& top_scene() const;
    Size canvas() const { return engine_.display.canvas(); }

    void shot(const std::filesystem::path& file);

private:
    void step();

    Engine& engine_;
    Controls controls_;
};

}  // namespace pellvane
