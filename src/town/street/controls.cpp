#include "town/street/controls.hpp"

#include "kitchen/customers/recipe_book.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr char kButtonSound[] = "book-close-button";

}  // namespace

Controls::Controls(Visit& visit) : visit_(visit), layer_(visit.root->add_group({.visible = false})) {
    const double W = visit.core.env.W, H = visit.core.env.H;
    const char* book = visit.core.inv.get_is_gold() ? "menubutton_book_gold.png" : "menubutton_book.png";
    road_ = add_button("to-road", file_tire_button, {W - 45, H - 45}, {W - 25, H - 25}, [this] {
        visit_.kit.sound.play("click");
        visit_.exits.take_the_road();
    });
    add_button("options", "menubutton_cog.png", {45, H - 45}, {25, H - 25}, [this] { open_options(); });
    book_ = add_button("book", book, {132, H - 45}, {75, H - 25}, [this] { open_book(); });
}

Ref<WidgetButton> Controls::add_button(const std::string& name, const std::string& picture, Point on_phone,
                                       Point on_desktop, Callback action) {
    const auto button = visit_.kit.widgets.button(
        *layer_, {.x = on_phone.x, .y = on_phone.y, .name = name, .gfx = ui_gfx + picture, .click = std::move(action)});
    visit_.core.env.ui_scale(*button);
    visit_.core.env.ui_adjustxy(*button, on_desktop);
    return button;
}

void Controls::refresh() {
    layer_->isVisible = visit_.phase() == Phase::idle;
    road_->isVisible = !visit_.pump.gassing_up();
}

void Controls::open_options() {
    if (visit_.paused()) return;
    visit_.kit.sound.play(kButtonSound);
    visit_.pump.finish_at_once();
    visit_.core.scenes.overlay_options();
}

void Controls::open_book() {
    if (!visit_.idle() || !visit_.tutorial.on_click(Control::book)) return;
    visit_.kit.sound.play(kButtonSound);
    visit_.pause();
    open_recipe_book(*visit_.root, visit_.kit, book_->position(), [this] { visit_.resume(); });
}

}  // namespace pellvane::town
