/*
 * Runs one stay in the kitchen by wiring its parts together: the window, the controls and the keys
 * send signals, and small handlers here decide what follows for the others. The customers'
 * patience and the work at the window run on `clock_`, which a pause stops, while the visit's own
 * connections and timers are kept in `scope_`. Both endings, from the results screen and from the
 * walk-through, go through `leave()`. `look()` reads the same parts into a snapshot and changes
 * none of them.
 */
#include "kitchen/builder/visit.hpp"

#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "core/scene_params.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/kitchen.hpp"
#include "kitchen/builder/results_screen.hpp"
#include "progress/progress.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Ms kMusicDelay = 2000ms;
constexpr Ms kSpaceBarCoolDown = 1000ms;

// Cash and score add up over visits, while the two customer counts are replaced by this visit's.
// The high score is checked against the new total: a score of 100 and earnings of 25 are checked
// as 125.
void credit_statistics(Progress& progress, const KitchenSummary& summary) {
    if (const auto statistics = progress.core.inv.getItem<Statistics>()) {
        statistics->taco_cash += summary.cashEarned();
        statistics->score += summary.cashEarned();
        progress.high_score.check_for_high_score(statistics->score);
    }
    const auto statistics = progress.core.inv.ensure<Statistics>();
    statistics->happy_customers = summary.customersHappyCount();
    statistics->served_customers = summary.customersServedCount();
}

// A folded taco goes before an open tortilla, and in either list the last one is the newest. A
// tortilla that is still being served counts as none. An open one comes without an id or a
// verdict, as nothing has been folded to judge.
std::optional<KitchenSight::Wrap> look_at_tortilla(const WorkArea& area) {
    if (!area.tacos().empty()) {
        const auto& taco = area.tacos().back();
        return {{taco->local_to_content(), taco->foldButton->local_to_content(), taco->ingredients, taco->data.id,
                 taco->correct}};
    }
    if (area.tortillas().empty() || area.serving()) return std::nullopt;
    const auto& tortilla = area.tortillas().back();
    return {{tortilla->local_to_content(), tortilla->foldButton->local_to_content(), tortilla->ingredients()}};
}

/// The room that everything of the kitchen stands in, smaller on a canvas too low for it.
Ref<Group> add_room(Group& view, const Environment& env) {
    const auto room = view.add_group();
    DrawnCanvas(env).fit(*room);
    return room;
}

}  // namespace

// Members are built in the order of their declaration, which this list relies on: `coach_` must
// exist before `window_` can ask it about the walk-through, and `takings_` before `fittings_`.
// `scope_` is declared last and so destroyed first, while the parts that its callbacks use still
// stand.
Visit::Visit(Group& view, Kitchen& kitchen, const VisitPlan& plan)
    : kitchen_(kitchen),
      kit_(kitchen.kit),
      townType_(plan.townType),
      pantry_(kit_.core.inv),
      clock_(view.engine()),
      view_(view),
      room_(add_room(view, kit_.core.env)),
      fittings_(*room_, kitchen.stage, plan, pantry_, takings_),
      hand_(kit_.sound, *fittings_.work_area, *fittings_.shelves),
      coach_(kit_, *room_, *fittings_.work_area),
      window_(kitchen, clock_, fittings_, hand_, pantry_, takings_, coach_.inTacoFTUE()),
      cook_(kit_, clock_, fittings_, hand_, window_, coach_),
      scope_(view.engine()) {
    connect_window();
    connect_controls(view);
    // `open()` sends `customer_arrived` before it returns, so the signals must be connected by
    // now, or the first customer would bring no tips.
    window_.open();
    if (coach_.inTacoFTUE()) coach_.start_walk_through([this] { leave(); });
    start_sounds();
}

// Music and noises play through the kit, which the visit only refers to, so they are ended here by
// hand.
Visit::~Visit() {
    kit_.music.end_song();
    kit_.sound.stop_people_noise();
    kit_.sound.stop_background_noise();
}

void Visit::connect_window() {
    // Patience runs on the clock that a pause stops, and it also stands still while a tutorial is
    // active.
    clock_.each_frame([this] {
        if (!coach_.isActive()) window_.brain().update(kStep);
    });
    scope_.listen(window_.customer_arrived, [this] { try_arrival_tips(); });
    scope_.listen(fittings_.orders->dealt, [this] { coach_.tryToShowModificationsTutorial(window_.order()); });
    scope_.listen(window_.cancel_pressed, [this](OrderSheet& sheet) { do_order_cancel(sheet); });
    // The walk-through ends by the callback that the constructor gave the coach, so it gets
    // neither the results screen nor the credit to the statistics.
    scope_.listen(window_.all_served, [this] {
        if (coach_.inTacoFTUE()) return coach_.close_walk_through();
        finishKitchenVisit();
    });
}

void Visit::connect_controls(Group& view) {
    const auto dragging = [this] { return static_cast<bool>(hand_.item()); };
    // An open book covers the kitchen's buttons, and its own must work whatever happens behind it.
    scope_.listen(kit_.widgets.contextInputBlocker,
                  [this, dragging] { return dragging() || (window_.inputLock() && !book_is_up()); });
    take_back_key();
    // From here on nothing is connected in the walk-through. `pause_control_` stays null there,
    // which is why `take_back_key()` must not hand out `toggle_pause()` in that case.
    if (coach_.inTacoFTUE()) return fittings_.book_button->disable();

    fittings_.book_button->updateRecipeBookState();
    scope_.listen(fittings_.book_button->pressed, [this] { bringUpRecipeBook(); });
    pause_control_ = view.add<PauseControl>(kit_, *room_, [this] { toggle_pause(); });
    // The pause control is blocked by dragging alone, so the game can still be paused while
    // `inputLock()` holds the other buttons.
    scope_.listen(pause_control_->blocker, dragging);
    scope_.listen(view.engine().input.key, [this](const KeyEvent& key) {
        if (key.down && key.name == "space") on_space_bar();
    });
}

void Visit::start_sounds() {
    kit_.sound.people_noise();
    kit_.sound.background_noise();
    scope_.after(kMusicDelay, [this] { kit_.music.play_tacobuilder(); });
}

// Called at the start, and again when the recipe book gives the key back. In the walk-through the
// key is registered without a handler.
void Visit::take_back_key() {
    if (coach_.inTacoFTUE()) return kit_.core.back_key.register_hwback_function();
    kit_.core.back_key.register_hwback_function(scope_, [this] { toggle_pause(); });
}

// With nobody in line a pause is refused. The displays are told the clock's real state at the end,
// so a refused pause leaves them as they were.
void Visit::toggle_pause() {
    if (clock_.paused()) {
        clock_.resume();
    } else if (!fittings_.line->empty()) {
        // What the player holds is dropped while the clock still runs.
        cook_.drop_everything();
        clock_.pause();
    }
    fittings_.set_paused(clock_.paused());
    pause_control_->show_paused(clock_.paused());
}

void Visit::on_space_bar() {
    if (space_bar_cool_down_.active()) return;
    // The timer does nothing when it ends; only its handle matters. After a press at 0 ms, one at
    // 400 ms is ignored and one at 1100 ms counts. A press that cancels nothing starts it too.
    space_bar_cool_down_ = scope_.after(kSpaceBarCoolDown, [] {});
    const OrderRail& rail = *fittings_.orders;
    // `top()` needs a sheet on the rail, so a waiting customer is checked for first.
    if (window_.customer_waiting() && !rail.orderSheetsAreInFlux()) do_order_cancel(rail.top());
}

void Visit::do_order_cancel(OrderSheet& sheet) {
    // The one tutorial let through is the one whose step waits for this very button.
    const bool tutorial_forbids = coach_.isActive() && !coach_.is_running(TutorialType::not_enough_ingredients);
    const bool book_open = book_ && book_->is_open();
    if (window_.inputLock() || !window_.customer_waiting() || book_open || tutorial_forbids) return;
    kit_.sound.play("book-arrow-button");
    kit_.sound.order_canceled();
    coach_.report(StepAction::clicked_order_cancel_button);
    if (!clock_.paused()) window_.cancelThisOrder(sheet);
}

// The book is built at the first press and kept for later ones. The press is reported even to a
// tutorial that waits for something else.
void Visit::bringUpRecipeBook() {
    if (book_is_up()) return;
    coach_.report(StepAction::clicked_recipe_button);
    // The book fits itself to the canvas, over the whole kitchen.
    if (!book_) book_ = view_.add<RecipeBook>(kit_, book_options());
    book_->show(fittings_.book_button->position());
}

RecipeBookOptions Visit::book_options() {
    const auto closed = [this] {
        fittings_.book_button->updateRecipeBookState();
        // Ends the hold that `try_arrival_tips()` puts on the customer's patience, so the time
        // spent reading after that tip costs nothing.
        window_.brain().pause_wait = false;
    };
    return {.amount_of = [this](const std::string& id) { return pantry_.total(id); },
            .on_put_back = [this] { take_back_key(); },
            .on_closed = closed};
}

/// Both tips leave only one button to press, which an open book would refuse.
void Visit::try_arrival_tips() {
    if (book_is_up()) return;
    coach_.try_arrival_tips(pantry_.lacks_something_for(window_.order()));
    // Set from the tip that is running now, so an arrival without the recipe tip also clears a
    // hold left from before.
    window_.brain().pause_wait = coach_.is_running(TutorialType::you_can_look_at_recipes);
}

// The earnings are credited before the results screen appears, so they don't depend on how or when
// the player closes it.
void Visit::finishKitchenVisit() {
    credit_statistics(kitchen_.progress, takings_);
    // The last customer may have run out of patience behind the open book, which would fight for the back key.
    book_.discard();
    results_ = view_.add<ResultsScreen>(kit_, takings_, kitchen_.reviews, [this] { leave(); });
}

void Visit::leave() {
    // The key's handler calls into this visit, so it is given up before the scene changes.
    kit_.core.back_key.remove_hwback_function();
    kit_.core.scenes.change_scene(TownParams{.fromTruck = true,
                                             .questing_customer = takings_.questing_customer,
                                             .tacoDeliveredCount = takings_.tacosDelivered,
                                             .unhappyCustomers = takings_.angryCustomers(),
                                             .townType = townType_});
}

KitchenSight Visit::look() const {
    KitchenSight sight{.in_line = static_cast<int>(fittings_.line->customers().size()),
                       .tortilla = look_at_tortilla(*fittings_.work_area),
                       .window = fittings_.line->local_to_content(fittings_.line->window),
                       .register_text = fittings_.cash_register->display(),
                       .complainer = window_.complainer_visiting(),
                       .tutorial = coach_.isActive(),
                       .book_open = book_is_up(),
                       .paused = clock_.paused(),
                       .results = static_cast<bool>(results_)};
    // The customer and the top sheet are read only while somebody waits; at other times the rail
    // may be empty.
    if (window_.customer_waiting()) {
        sight.customer = {window_.customer().who.id, fittings_.orders->top().order, window_.brain().getMood()};
    }
    for (const auto& tray : fittings_.shelves->trays()) {
        sight.trays[tray->data.id] = {tray->count(), tray->box().centre()};
    }
    // True when a taco could be made and handed over right now: there is something to work on, the
    // counter has room, the input is free and the trays lie still.
    sight.ready = sight.tortilla && window_.can_take_taco() && !window_.inputLock() && fittings_.shelves->still();
    return sight;
}

}  // namespace pellvane::kitchen
