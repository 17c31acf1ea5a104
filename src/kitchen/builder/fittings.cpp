#include "kitchen/builder/fittings.hpp"

#include <array>

#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "engine/display/shapes.hpp"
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
/// The truck's walls beside a kitchen shown smaller, with the lit edge of the opening.
constexpr Color kWallSteel = Color::bytes(44, 38, 64);
constexpr Color kWallEdge = Color::bytes(105, 104, 138);
constexpr double kEdgeWidth = 4;

void add_backdrop(Group& room, Core& core, std::optional<Scenery> town) {
    const std::string path =
        town ? background_data(*town).tacotruck_bg : taco_building_gfx + "tacobuilding_outside_rain.png";
    if (!town) core.log.warning("No proper taco truck BG in given data for: " + path);
    if (path.empty()) return;
    const double top = town ? core.env.YC - kBackdropAboveCentre : 0;
    room.add_picture(path, {.x = core.env.XC, .y = top, .anchorY = 0})->set_size(kBackdrop);
}

/// Where the kitchen stands smaller than the canvas, its sides are the truck's walls, which hide whoever walks up.
void add_side_walls(Group& room, const Environment& env) {
    const DrawnCanvas canvas(env);
    if (!canvas.shrunk()) return;
    const Point top_left = room.content_to_local({0, 0});
    const Point bottom_right = room.content_to_local({env.W, env.H});
    const Bounds screen{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
    for (const auto& [outer, inner] : {std::pair{screen.xMin, canvas.drawn.xMin}, {screen.xMax, canvas.drawn.xMax}}) {
        const Size wall{std::abs(inner - outer), screen.height()};
        room.add_rect(wall, {.at = Point{(outer + inner) / 2, screen.centre().y}, .fill = kWallSteel});
        const double edge = inner + (inner > outer ? -kEdgeWidth / 2 : kEdgeWidth / 2);
        room.add_rect({kEdgeWidth, screen.height()}, {.at = Point{edge, screen.centre().y}, .fill = kWallEdge});
    }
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
    room.add_picture(skinned(core, "tacobuilding_inside_blank"), {.at = core.env.centre()});

    cash_register = room.add<CashRegister>(kit, takings);
    const double register_edge = cash_register->content_bounds().xMax;
    add_quest_props(room, services.progress, room.content_to_local({register_edge, 0}).x + kHidingPlace);
    shelves = room.add<Shelves>(core, pantry);
    orders = room.add<OrderRail>(kit);
    counter = room.add<Counter>(kit);
    tip_jar = room.add<TipJar>(core.env.centre() + kJarFromCentre);
    book_button = room.add<BookButton>(kit);
    work_area = room.add<WorkArea>(services, pantry, *shelves, register_edge);
    add_side_walls(room, core.env);

    speech->to_front();
    effects->to_front();
    banners->to_front();
    name_card = room.add<NameCard>();
}

void Fittings::set_paused(bool paused) {
    line->set_paused(paused);
    for (Group* part : std::array<Group*, 3>{cash_register.get(), book_button.get(), banners.get()}) {
        paused ? part->freeze() : part->thaw();
    }
}

}  // namespace pellvane::kitchen
