#pragma once

#include <set>
#include <string>

#include "engine/display/picture.hpp"
#include "kit/controls/button.hpp"
#include "kitchen/customers/book_pages.hpp"

namespace pellvane {

class Inventory;

/// Whether the player owns a recipe whose page has never been looked at.
bool has_undiscovered_recipes(const Inventory& inv);

struct RecipeBookOptions {
    kitchen::AmountOf amount_of;  ///< In place of the inventory's counts.
    Callback on_put_back;         ///< Closing has begun, and the back key is free.
    Callback on_closed;           ///< Told once, after everything else: it may remove the book.
};

/// The open book that flies in over a screen: a spread of meats and condiments, then a page for each owned recipe.
/// Recipes whose pages were seen are marked as discovered, and saved, when it closes or is removed. It animates itself,
/// so its host must not be frozen, and must lie at the canvas's origin.
class RecipeBook : public Group {
public:
    /// Starts out closed and unseen.
    RecipeBook(Group& host, Kit& kit, RecipeBookOptions options);

    /// Opens it out of a point, above its siblings and at the spread where it was closed, and takes the back key.
    void show(Point from);
    void putBookBack();
    /// From opening until it has flown back.
    bool hasFocus() const { return state_ != State::closed; }
    bool is_open() const { return state_ == State::open; }

private:
    enum class State { closed, open, closing };
    static constexpr int kMeatPage = -1;
    static constexpr int kCondimentPage = 0;

    Ref<Button> add_button(const std::string& picture, const Place& place, Callback on_tap);
    void close_by_hand();
    void finish_closing();
    Ref<Group> buildSinglePage(int index);
    /// `direction` is 1 for forward and -1 for back.
    void turn(int direction);
    void flip(int direction, Callback on_done);
    void updateButtonsFromPageIndex();
    void discoverSeenTacos();
    void on_removed() override;
    int recipe_count() const { return static_cast<int>(recipes_.size()); }

    Kit& kit_;
    RecipeBookOptions options_;
    kitchen::PageWriter writer_;
    State state_ = State::closed;
    Point pick_up_point_;
    double open_scale_ = 1;      ///< Less than 1 on a canvas too low for the open book and its buttons.
    kitchen::ItemList recipes_;  ///< Page n shows the nth.
    std::set<std::string> seen_;
    int left_page_number_ = kMeatPage;
    Ref<DisplayObject> backdrop_;
    Ref<Group> book_, pages_, left_page_, right_page_;
    Ref<Picture> flipbook_;
    Ref<Button> left_arrow_, right_arrow_;
    Handle turn_;
};

/// Opens a book at its first spread. It removes itself when it has closed, and then calls `on_closed`.
Ref<RecipeBook> open_recipe_book(Group& host, Kit& kit, Point from, Callback on_closed);

}  // namespace pellvane
