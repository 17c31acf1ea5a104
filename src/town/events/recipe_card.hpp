#pragma once

#include <string>
#include <vector>

#include "engine/display/group.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::town {

struct RecipeCardOptions {
    std::vector<std::string> recipes;
    std::function<bool()> may_close;  ///< Asked at the tap or key that would close it.
    Callback on_closed;               ///< Once it has removed itself.
    std::vector<Bounds> hud;          ///< What the HUD shows on the canvas, which the card keeps off.
};

/// Presents the recipes of a new zone. It takes every touch and the back key, and after a moment either closes it.
class RecipeCard : public Group {
public:
    RecipeCard(Group& parent, Kit& kit, RecipeCardOptions options);

    /// Stands smaller or higher, if need be, to leave a band of that height along the bottom of the screen; it
    /// always keeps off the HUD.
    void leave_room_below(double band);
    /// Card, banner and button, on the canvas, where they come to rest.
    Bounds resting_bounds() const;

private:
    struct FrameFit {
        double scale = 1;
        double top = 0;  ///< The highest that the frame may reach, on the canvas.
    };
    /// The largest that the frame stands within a column of that half width about the middle, under what of the HUD
    /// it meets and above `bottom`.
    FrameFit fit_in_column(double half_width, double bottom) const;
    /// The half width of the clear column between the HUD's elements left and right of the middle.
    double between_counters() const;
    void build_card();
    void add_column(const std::string& recipe_id, double at_x);
    void build_banner();
    void enter();
    void dismiss();
    /// The bottom of the screen, in the frame's units.
    double below_screen() const;

    Kit& kit_;
    RecipeCardOptions options_;
    Ref<DisplayObject> blocker_;
    /// Card, banner and button around the middle of the screen, smaller on a canvas too low for them.
    Ref<Group> frame_;
    Ref<Group> card_;
    Ref<Group> banner_;
    Ref<DisplayObject> button_;
    /// What the frame holds once it has come in, in its own units.
    Bounds reach_;
    bool closable_ = false;
};

}  // namespace pellvane::town
