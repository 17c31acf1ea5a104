#include "kitchen/builder/tortilla_plate.hpp"

#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "core/display/relative_insert.hpp"
#include "engine/particles/emitter.hpp"
#include "kitchen/builder/skin.hpp"
#include "road/stage/services.hpp"

namespace pellvane::kitchen {
namespace {

/// On the cutting board, which is drawn on the kitchen's interior, which stands in the middle of the canvas. On a
/// narrower canvas than 16:9 the board comes nearer the left edge, and the plate with it, clear of the cleaver.
constexpr double kPlateLeftOfMiddle = 138;
constexpr double kPlateRise = 85;

}  // namespace

TortillaPlate::TortillaPlate(Group& parent, StageServices& services) : Group(parent), services_(services) {
    set_position({services.core.env.XC - kPlateLeftOfMiddle, DrawnCanvas(services.core.env).drawn.yMax - kPlateRise});
    box_ = add_picture(skinned(services.core, "tacobuilding_plate"))->content_bounds();
}

void TortillaPlate::serve(Tortilla& tortilla, Group& board) {
    serving_ = true;
    insert(tortilla);
    tortilla.place({.at = Point(), .visible = false});
    const auto load = [this, &tortilla, &board] {
        tortilla.isVisible = true;
        tortilla.after(100ms, [this, &tortilla, &board] { rise(tortilla, board); });
    };
    tortilla.tween(*this, {.y = DrawnCanvas(services_.core.env).drawn.yMax + height(),
                           .time = 200ms,
                           .easing = ease::in_back,
                           .on_complete = load});
}

void TortillaPlate::rise(Tortilla& tortilla, Group& board) {
    const auto unload = [this, &tortilla, &board, steam = add_steam()] {
        relative_insert(board, tortilla);
        tortilla.to_back();
        relative_insert(board, *steam);
        serving_ = false;
    };
    tortilla.tween(*this, {.y = box_.centre().y, .time = 250ms, .easing = ease::out_back, .on_complete = unload});
}

Ref<DisplayObject> TortillaPlate::add_steam() {
    const auto steam = services_.effects.tortillasteam(*this, {0, -40});
    steam->place({.scale = 0.3, .alpha = 0});
    steam->tween({.alpha = 1, .time = 1000ms});
    steam->tween({.alpha = 0, .time = 1000ms, .delay = 2000ms, .on_complete = [steam] { steam->remove(); }});
    return steam;
}

}  // namespace pellvane::kitchen
