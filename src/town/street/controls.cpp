/*
 * Builds the three corner buttons in one layer that starts hidden, so none shows until refresh()
 * finds the visit idle. Taps are passed on to the visit's exits, the options overlay or the recipe
 * book, the last two only when the visit's state allows it. Opening the book pauses the visit, and
 * closing it resumes the visit.
 */
#include "town/street/controls.hpp"

#include "kit/controls/corner.hpp"
#include "kitchen/customers/recipe_book.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr char kButtonSound[] = "book-close-button";

}  // namespace

Controls::Controls(Visit& visit) : visit_(visit), layer_(visit.root->add_group({.visible = false})) {
    const Environment& env = visit.core.env;
    road_ = add_button("to-road", file_tire_button, [this] {
        visit_.kit.sound.play("click");
        visit_.exits.take_the_road();
    });
    place_in_corner(*road_, env, BottomCorner::right);
    place_in_corner(*add_button("options", "menubutton_cog.png", [this] { open_options(); }), env);
    const char* book = visit.core.inv.get_is_gold() ? "menubutton_book_gold.png" : "menubutton_book.png";
    book_ = add_button("book", book, [this] { open_book(); });
    place_in_corner(*book_, env);
    // Overrides the x that place_in_corner() has just set, so it must come after it.
    book_->x = env.has_mouse() ? 75 : 132;
}

Ref<WidgetButton> Controls::add_button(const std::string& name, const std::string& picture, Callback action) {
    return visit_.kit.widgets.button(*layer_, {.name = name, .gfx = ui_gfx + picture, .click = std::move(action)});
}

double Controls::left_corner_reach() const {
    return book_->content_bounds().xMax;
}

void Controls::refresh() {
    layer_->isVisible = visit_.phase() == Phase::idle;
    road_->isVisible = !visit_.pump.gassing_up();
}

void Controls::open_options() {
    if (visit_.paused()) return;
    visit_.kit.sound.play(kButtonSound);
    // A fill still running is completed here, with a full tank, rather than left half done under
    // the overlay.
    visit_.pump.finish_at_once();
    visit_.core.scenes.overlay_options();
}

void Controls::open_book() {
    if (!visit_.idle()) return visit_.core.log.info("town: the recipe book cannot be opened now");
    // Both refusals come before the sound and the pause, so a refused tap leaves nothing to undo.
    if (!visit_.tutorial.on_click(Control::book)) return;
    visit_.kit.sound.play(kButtonSound);
    visit_.pause();
    // The book covers the street, but not always the next step's bubble at the top.
    visit_.tutorial.show_hint(false);
    open_recipe_book(*visit_.root, visit_.kit, book_->position(), [this] {
        visit_.tutorial.show_hint(true);
        visit_.resume();
    });
}

}  // namespace pellvane::town
