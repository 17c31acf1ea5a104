#pragma once

#include <memory>
#include <vector>

#include "core/records.hpp"
#include "engine/display/group.hpp"

namespace pellvane {
class SpeechBubble;
}

namespace pellvane::town {

class Visit;

/// What the town asks the tutorial about before it acts.
enum class Control { truck, to_road, recipe_continue, book, shop, gas, gas_yes, gas_no };

/// Leads a new player through the first towns of a game in eight steps. While a step is current, only the controls
/// that it names work. A step that does not suit this town waits for the next.
class Tutorial {
public:
    explicit Tutorial(Visit& visit);

    /// Whether it is in charge of this visit.
    bool active() const { return active_; }
    /// Shows the current step, once the truck is parked.
    void begin();
    /// Whether the town may act on the control. This moves the tutorial on.
    bool on_click(Control control);
    /// Takes no further part in this visit; the step stays current.
    void cleanup();
    void refresh_language();
    /// Hides the step's arrow and bubble, or shows them again, as while the recipe book lies open over the street.
    void show_hint(bool shown);

private:
    enum class Step { serve = 1, drive_on, new_recipes, book, shop, earn, refuel, farewell };

    struct Arrow {
        Point at;
        double rotation = 0;
    };

    Step step() const { return static_cast<Step>(progress_->index); }
    bool suits_the_town() const;
    bool already_done() const;
    std::vector<Control> wanted() const;
    bool lets_through(Control control) const;
    std::optional<Arrow> arrow() const;
    /// Where a point of the street as drawn, from the middle of the bottom edge, lies on the store.
    Point on_the_store(Point from_bottom) const;

    void show_step();
    double strip_width() const;
    void put_under_card(SpeechBubble& bubble);
    void set_up();
    void handle(Control control);
    void complete_step();

    Visit& visit_;
    std::shared_ptr<TownFtue> progress_;
    bool active_ = false;
    Ref<Group> hint_;
    Scope scope_;
};

}  // namespace pellvane::town
