/*
 * Draws a pot, a heap of the ingredient and a count label, and keeps them in step with the pantry.
 * The pantry owns the number; the tray remembers only the count it last showed, to tell whether a
 * change concerns it.
 */
#include "kitchen/builder/tray.hpp"

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "kitchen/builder/skin.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kLabelInset = 10;
constexpr double kLabelPadding = 5;

}  // namespace

Ref<Picture> add_empty_pot(Group& parent, const Core& core) {
    const auto pot = parent.add_picture(skinned(core, "tacobuilding_pot_empty"));
    pot->set_size(kTraySize);
    return pot;
}

Tray::Tray(Group& parent, const Core& core, Pantry& pantry, const ItemDefinition& of)
    : Group(parent), data(of), pantry_(pantry) {
    name = of.id + "_tray";
    add_empty_pot(*this, core);
    heap_ = add_picture(tray_picture(core, of));
    heap_->set_size(kTraySize);

    label_ = add_group({.x = kLabelInset - kTraySize.width / 2, .y = -kTraySize.height / 2});
    // It is added before the text so as to lie behind it, and gets its size in show_count, once
    // the text can be measured.
    backing_ = label_->add_rounded_rect({}, kLabelPadding,
                                        {.x = -kLabelPadding, .anchorX = 0, .anchorY = 0, .fill = Color::grey(0, 0.5)});
    count_text_ = label_->add_text({.font = core.env.order_font, .fontSize = 30}, {.anchorX = 0, .anchorY = 0});
    show_count();
    // A tray that comes out empty says so; one that runs out just stands empty.
    label_->isVisible = true;
    // The signal does not say which ingredient changed, so the comparison skips needless
    // redrawing, and a tray still at zero keeps its "x0" label.
    listen(pantry.trays_changed, [this] {
        if (count() != shown_count_) show_count();
    });
}

void Tray::show_count() {
    shown_count_ = count();
    heap_->isVisible = label_->isVisible = shown_count_ > 0;
    count_text_->set_text("x" + comma_value(shown_count_));
    // Padding on both sides adds 10 to the width, and the backing's x of -5 centres that around
    // the text.
    backing_->set_size({count_text_->width() + 2 * kLabelPadding, count_text_->height() + kLabelPadding});
}

}  // namespace pellvane::kitchen
