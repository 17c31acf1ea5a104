#pragma once

#include "kitchen/builder/cook.hpp"
#include "kitchen/builder/pause_control.hpp"
#include "kitchen/builder/sight.hpp"
#include "kitchen/customers/recipe_book.hpp"

namespace pellvane::kitchen {

/// One stay in the kitchen, from the first order to the way back into town. It owns and connects the parts, and sees to
/// what concerns them all: the pause, the recipe book, the keys and the ending.
class Visit {
public:
    Visit(Group& view, Kitchen& kitchen, const VisitPlan& plan);
    Visit(const Visit&) = delete;
    ~Visit();

    /// Stores what is left of the ingredients.
    void pack_up() { pantry_.saveOffIngredientChanges(); }
    KitchenSight look() const;

private:
    void connect_window();
    void connect_controls(Group& view);
    void start_sounds();
    void take_back_key();
    void toggle_pause();
    void on_space_bar();
    void do_order_cancel(OrderSheet& sheet);
    void bringUpRecipeBook();
    RecipeBookOptions book_options();
    bool book_is_up() const { return book_ && book_->hasFocus(); }
    void try_arrival_tips();
    void finishKitchenVisit();
    void leave();

    Kitchen& kitchen_;
    Kit& kit_;
    const std::optional<Scenery> townType_;
    KitchenSummary takings_;
    Pantry pantry_;
    Scope clock_;  ///< Stops during a pause.
    Group& view_;
    Owned<Group> room_;
    Fittings fittings_;
    Hand hand_;
    Coach coach_;
    WindowService window_;
    Cook cook_;
    Owned<RecipeBook> book_;
    Owned<PauseControl> pause_control_;
    Owned<Group> results_;
    Handle space_bar_cool_down_;
    Scope scope_;
};

}  // namespace pellvane::kitchen
