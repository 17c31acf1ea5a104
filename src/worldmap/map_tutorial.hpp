#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/records.hpp"
#include "engine/motion/scope.hpp"

namespace pellvane {

struct Core;
struct Kit;

/// What the tutorial's gate calls the town button. Signs and the truck go by their city's name id.
inline constexpr char kTownButton[] = "townbutton";

/// How far the player is in the map's tutorial, which is saved with the inventory, and the gate that refuses every
/// control but the one being taught. A step that asks for a trip is done when the next town is shown. `TutorialGuide`
/// draws the steps.
class MapTutorial {
public:
    enum class Step { phoenix = 1, las_vegas, goal, farewell };

    explicit MapTutorial(Kit& kit);

    bool active() const;
    /// The game has tutorials, and this one has not been completed.
    bool due() const;
    Step step() const;

    /// Back to the first step, for a new game.
    void reset();
    /// Closes the gate again, for a game that has just been loaded.
    void reload();
    /// Gives whether there is a step to show; saved progress that lies beyond the last one completes the tutorial.
    bool begin_step();
    void next_step();
    /// Also turns the tutorials off for later games.
    void finish();

    /// Opens the gate to one name. With `can_advance`, the trip that it starts completes the step.
    void allow(std::string name, bool can_advance);
    const std::string& allowed_buttons() const { return allowed_buttons_; }
    /// The gate: whether the control of that name may act. A wrong one buzzes, and shuts the gate for a moment.
    bool track_sign_click(std::string_view allowed_name);

private:
    WorldFtue& record();
    void complete();

    Kit& kit_;
    Core& core_;
    std::string allowed_buttons_ = starting_city_id;
    bool can_advance_ = false;
    bool go_to_next_ = false;
    Handle refusal_;
    Scope scope_;
};

}  // namespace pellvane
