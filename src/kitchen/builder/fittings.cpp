/*
 * Builds the kitchen from back to front, since what is added to the room later is drawn over what
 * came before. The view, the weather and the customer line go in ahead of the interior, so its
 * walls cover them. The layers for speech, effects and banners are made first, because the line
 * needs one of them at once, and are raised when the rest is in place. The register comes before
 * the props and the work area, which are placed by its right edge.
 */
#include "kitchen/builder/fittings.hpp"

#include <array>

#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/quest_props.hpp"
#include "kitchen/builder/skin.hpp"
#include "road/stage/scenery.hpp"
#include "road/stage/services.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Size kBackdrop{1136, 302};
constexpr double kBackdropAboveCentre = 387;
constexpr Point kJarFromCentre{-50, -85};
constexpr double kHidingPlace = 110;  // Right of the register.

void add_backdrop(Group& room, Core& core, std::optional<Scenery> town) {
    // Without a town the rainy picture stands in, set against the top of the canvas instead of
    // above its centre.
    const std::string path =
        town ? background_data(*town).tacotruck_bg : taco_building_gfx + "tacobuilding_outside_rain.png";
    if (!town) core.log.warning("No proper taco truck BG in given data for: " + path);
    // A town may have no picture for this view, and then the backdrop is left out.
    if (path.empty()) return;
    const double top = town ? core.env.YC - kBackdropAboveCentre : 0;
    room.add_picture(path, {.x = core.env.XC, .y = top, .anchorY = 0})->set_size(kBackdrop);
}

/// Where the kitchen stands smaller than the canvas, the room goes on past the sides of the interior drawn for it, out
/// to the screen's edges, and its walls hide whoever walks up outside the window.
void add_interior(Group& room, const Core& core) {
    const char* stem = DrawnCanvas(core.env).shrunk() ? "tacobuilding_inside_wide" : "tacobuilding_inside_blank";
    room.add_picture(skinned(core, stem), {.at = core.env.centre()});
}

}  // namespace

Fittings::Fittings(Group& room, StageServices& services, const VisitPlan& plan, Pantry& pantry,
                   const KitchenSummary& takings)
    : room(room), speech(room.add_group()), effects(room.add_group()), banners(room.add_group()) {
    Kit& kit = services.kit;
    Core& core = services.core;
    add_backdrop(room, core, plan.townType);
    services.weather.show(room, WeatherPlace::kitchen);
    line = room.add<CustomerLine>(kit, *speech, plan.customers);
    add_interior(room, core);

    cash_register = room.add<CashRegister>(kit, takings);
    // Measured in content space. The props need it in the room's own space, hence the conversion
    // below, while the work area is given it as it is.
    const double register_edge = cash_register->content_bounds().xMax;
    add_quest_props(room, services.progress, room.content_to_local({register_edge, 0}).x + kHidingPlace);
    shelves = room.add<Shelves>(core, pantry);
    orders = room.add<OrderRail>(kit);
    counter = room.add<Counter>(kit);
    tip_jar = room.add<TipJar>(core.env.centre() + kJarFromCentre);
    book_button = room.add<BookButton>(kit);
    work_area = room.add<WorkArea>(services, pantry, *shelves, register_edge);

    speech->to_front();
    effects->to_front();
    banners->to_front();
    // Added after the layers have been raised, so that a name shows over them as well.
    name_card = room.add<NameCard>();
}

void Fittings::set_paused(bool paused) {
    // The line has a pause of its own; the other three are frozen whole, with whatever runs inside
    // them.
    line->set_paused(paused);
    for (Group* part : std::array<Group*, 3>{cash_register.get(), book_button.get(), banners.get()}) {
        paused ? part->freeze() : part->thaw();
    }
}

}  // namespace pellvane::kitchen
