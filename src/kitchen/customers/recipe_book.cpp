/*
 * Runs a book that flies up from a point, shows two pages at a time, and flies back. show() reads
 * the owned recipes anew and builds both pages, turn() replaces them around an animation, and
 * putBookBack() starts the closing that finish_closing() ends. Odd page numbers are on the left,
 * and left_page_number_ outlasts a closing, so the book reopens where it was left. Recipes whose
 * pages were built gather in seen_, and are marked discovered when the book has closed or is
 * removed.
 */
#include "kitchen/customers/recipe_book.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"

namespace pellvane {
namespace {

constexpr Size kSpread{924, 552};
constexpr Point kRightPage{231, -251};
constexpr Point kRightArrow{425, 236};
constexpr double kCloseButtonSize = 62;
constexpr double kClosedScale = 0.1;
constexpr double kDisabledShade = 0.4;
constexpr int kFlipbookFrames = 6;
/// Kept between the open book's buttons and the canvas's edges.
constexpr double kEdgeMargin = 6;
constexpr double kFlipbookY = -147;
constexpr double kPageTurnFps = 21;

std::string flipbook_frame(int index) {
    return taco_building_gfx + "recipebook_pageturn_" + std::to_string(index) + ".png";
}

kitchen::AmountOf inventory_amounts(const Inventory& inv) {
    return [&inv](const std::string& id) { return inv.getWholeCount(id); };
}

kitchen::ItemList owned_recipes(const Inventory& inv) {
    kitchen::ItemList recipes;
    for (const auto& item : inv.getAllItemsFromCategory(Category::taco_recipe)) recipes.push_back(&item->data);
    return recipes;
}

void set_usable(Button& arrow, bool usable) {
    arrow.setEnabled(usable);
    arrow.shade(usable ? 1 : kDisabledShade);
}

}  // namespace

bool has_undiscovered_recipes(const Inventory& inv) {
    return std::ranges::any_of(inv.getAllItemsFromCategory(Category::taco_recipe),
                               [](const auto& recipe) { return !recipe->discovered; });
}

// writer_ reads options_, since the parameter has been moved from by then; options_ must therefore
// be declared before writer_.
RecipeBook::RecipeBook(Group& host, Kit& kit, RecipeBookOptions options)
    : Group(host),
      kit_(kit),
      options_(std::move(options)),
      writer_(kit, options_.amount_of ? options_.amount_of : inventory_amounts(kit.core.inv)) {
    place({.visible = false, .name = "recipe_book"});
    backdrop_ = add_rect(kit.core.env.size(), {.at = kit.core.env.centre(), .alpha = 0, .fill = colors::black});
    backdrop_->block_input();
    book_ = add_group();
    book_->add_picture(taco_building_gfx + "tacobuilding_recipebook_large.png");
    // Later children are drawn over earlier ones: the flipbook covers the pages, and the buttons,
    // added after it, stay on top.
    pages_ = book_->add_group();
    flipbook_ = book_->add_picture(flipbook_frame(0), {.y = kFlipbookY, .visible = false});

    const Point corner{(kSpread.width - kCloseButtonSize) / 2, -kSpread.height / 2 + 0.4 * kCloseButtonSize};
    const auto close =
        add_button("pagebutton_quit.png", {.at = corner, .name = "book_close"}, [this] { close_by_hand(); });
    left_arrow_ = add_button("pagebutton_left.png", {.x = -kRightArrow.x, .y = kRightArrow.y, .name = "book_left"},
                             [this] { turn(-1); });
    right_arrow_ = add_button("pagebutton_right.png", {.at = kRightArrow, .name = "book_right"}, [this] { turn(1); });
    // The page-turn pictures, hidden, reach further than the book and its buttons, which are what must show whole.
    Bounds reach = Bounds::around({}, kSpread);
    for (const Ref<Button>& button : {close, left_arrow_, right_arrow_}) {
        reach = reach.united(button->local_bounds().moved(button->position()));
    }
    // The open book is centred on the screen, so the side that reaches further counts twice: a
    // reach of 282 and the margin of 6 ask for a height of 576.
    open_scale_ = kit.core.env.fit_scale(2 * (std::max(-reach.yMin, reach.yMax) + kEdgeMargin));
}

Ref<Button> RecipeBook::add_button(const std::string& picture, const Place& place, Callback on_tap) {
    const auto button = kit_.widgets.press_button(*book_, taco_building_gfx + picture);
    button->place(place);
    // The buttons stay on view while the book flies back, when a tap must not turn a page.
    button->setTapHandler([this, on_tap = std::move(on_tap)] {
        if (is_open()) on_tap();
    });
    return button;
}

void RecipeBook::show(Point from) {
    if (hasFocus()) return;
    state_ = State::open;
    pick_up_point_ = from;
    kit_.sound.play("book-open");
    recipes_ = kitchen::by_display_name(kit_, owned_recipes(kit_.core.inv));
    left_page_ = buildSinglePage(left_page_number_);
    right_page_ = buildSinglePage(left_page_number_ + 1);
    updateButtonsFromPageIndex();

    const Environment& env = kit_.core.env;
    to_front();
    isVisible = backdrop_->isHitTestable = true;
    backdrop_->tween({.alpha = 0.7, .time = 350ms, .easing = ease::out_circ});
    book_->place({.at = from, .scale = kClosedScale, .alpha = 0});
    book_->tween({.x = env.XC, .y = env.YC, .scale = open_scale_, .alpha = 1, .time = 350ms, .easing = ease::out_circ});
    kit_.core.back_key.register_hwback_function(*this, [this] { close_by_hand(); });
}

void RecipeBook::close_by_hand() {
    kit_.sound.play("book-close-button");
    putBookBack();
}

void RecipeBook::putBookBack() {
    // Lets one closing through, so the flight and on_put_back are not started twice. on_put_back
    // runs right away, on_closed only after the 500 ms flight.
    if (!is_open()) return;
    state_ = State::closing;
    kit_.sound.play("book-close");
    backdrop_->tween({.alpha = 0, .time = 499ms, .easing = ease::out_circ});
    book_->tween({.x = pick_up_point_.x,
                  .y = pick_up_point_.y,
                  .scale = kClosedScale,
                  .alpha = 0,
                  .time = 500ms,
                  .easing = ease::out_circ,
                  .on_complete = [this] { finish_closing(); }});
    kit_.core.back_key.remove_hwback_function();
    if (options_.on_put_back) options_.on_put_back();
}

void RecipeBook::finish_closing() {
    state_ = State::closed;
    isVisible = backdrop_->isHitTestable = false;
    pages_->remove_children();
    discoverSeenTacos();
    kit_.core.log.info("Updating recipe book state");
    // Comes last, since the callback may remove this book, as the one from open_recipe_book does,
    // and may want the discoveries already recorded.
    if (options_.on_closed) options_.on_closed();
}

Ref<Group> RecipeBook::buildSinglePage(int index) {
    // Compared with 0 because a negative odd number leaves -1 in C++.
    const bool on_left = index % 2 != 0;
    const auto page = pages_->add_group({.x = on_left ? -kRightPage.x : kRightPage.x, .y = kRightPage.y});
    if (index == kMeatPage) {
        writer_.buildMeatPage(*page);
    } else if (index == kCondimentPage) {
        writer_.buildCondimentPage(*page);
    } else if (index <= recipe_count()) {
        // Recipe pages count from 1, so page 3 shows recipes_[2]. A page past the last recipe
        // stays blank, as page 6 does with five recipes.
        const ItemDefinition& recipe = *recipes_[static_cast<std::size_t>(index - 1)];
        const auto owned = kit_.core.inv.getItem(recipe.id);
        writer_.buildRecipePage(*page, recipe, owned && !owned->discovered);
        // Only noted for now: the item stays undiscovered while the book is open, so turning back
        // to its page passes the same flag again.
        seen_.insert(recipe.id);
    }
    return page;
}

/// The page that the leaf lifts off changes at once; the one that it comes down on, when it has landed.
void RecipeBook::turn(int direction) {
    kit_.sound.play("book-arrow-button");
    const int number = left_page_number_ + 2 * direction;
    // A turn during another one is refused, as both would use the flipbook and swap the same
    // pages.
    if (turn_.active() || number < kMeatPage || number > recipe_count()) return;
    left_page_number_ = number;
    kit_.sound.play("book-pageturn");

    const bool forward = direction > 0;
    // Forward from pages 1 and 2, page 4 appears on the right at once, while page 3 waits hidden
    // until it replaces page 1. Both names refer to members, so the callback can still swap the
    // page after this method has returned.
    Ref<Group>& uncovered = forward ? right_page_ : left_page_;
    Ref<Group>& covered = forward ? left_page_ : right_page_;
    uncovered.discard();
    uncovered = buildSinglePage(forward ? number + 1 : number);
    const auto leaf = buildSinglePage(forward ? number : number + 1);
    leaf->isVisible = false;
    updateButtonsFromPageIndex();
    flip(direction, [&covered, leaf] {
        std::exchange(covered, leaf)->remove();
        leaf->isVisible = true;
    });
}

void RecipeBook::flip(int direction, Callback on_done) {
    const auto show_frame = [this, direction](double progress) {
        // Progress runs from 0 to 6 and there is no frame 6, so the end stays on frame 5.
        // Backwards, step 1 shows frame 4.
        const int step = std::min(static_cast<int>(progress), kFlipbookFrames - 1);
        flipbook_->set_image(flipbook_frame(direction > 0 ? step : kFlipbookFrames - 1 - step));
    };
    show_frame(0);
    flipbook_->isVisible = true;
    // Takes about 286 ms, less than the 500 ms of closing, so a turn under way when the book is
    // closed lands before the pages are removed.
    turn_ = tween_value({.to = kFlipbookFrames,
                         .time = Ms{1000 * kFlipbookFrames / kPageTurnFps},
                         .on_update = show_frame,
                         .on_complete = [this, on_done = std::move(on_done)] {
                             flipbook_->isVisible = false;
                             on_done();
                         }});
}

void RecipeBook::updateButtonsFromPageIndex() {
    set_usable(*left_arrow_, left_page_number_ > kMeatPage);
    set_usable(*right_arrow_, left_page_number_ + 2 <= recipe_count());
}

void RecipeBook::discoverSeenTacos() {
    // Emptying seen_ keeps a later closing from going through the same ids. An item may have left
    // the inventory meanwhile, hence the check.
    for (const std::string& id : std::exchange(seen_, {})) {
        if (const auto recipe = kit_.core.inv.getItem(id)) recipe->discovered = true;
    }
    kit_.core.inv.write();
}

void RecipeBook::on_removed() {
    // A book removed while in use may not get to finish_closing, so what was read is recorded
    // here.
    if (hasFocus()) discoverSeenTacos();
    state_ = State::closed;
}

Ref<RecipeBook> open_recipe_book(Group& host, Kit& kit, Point from, Callback on_closed) {
    const auto holder = host.add_group();
    // Weak, because the holder contains the book and the book keeps this callback: a strong
    // reference would let the holder keep itself alive.
    const auto dispose = [holder = Weak<Group>(holder), on_closed = std::move(on_closed)] {
        holder->remove();
        if (on_closed) on_closed();
    };
    const auto book = holder->add<RecipeBook>(kit, RecipeBookOptions{.on_closed = dispose});
    book->show(from);
    return book;
}

}  // namespace pellvane
