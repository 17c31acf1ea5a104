/*
 * Joins the board, the buttons, the score panel and the tutorial's guide for one showing of the
 * map, and turns taps into a trip, a town or the options. Sign and truck taps pass the tutorial's
 * check and reach move_truck(), which either enters the current city's town or calls set_out().
 * leaving_scene_ blocks further clicks once a way out is chosen, and resume() clears it after the
 * options overlay.
 */
#include "worldmap/map/map_visit.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "world/world.hpp"
#include "worldmap/map/score_panel.hpp"
#include "worldmap/services.hpp"

namespace pellvane {
namespace {

// How long the town button stays deaf after the tutorial refuses a click: one refused at 5000 ms
// is heard again from 6000 ms.
constexpr Ms kRefusedButtonRest = 1000ms;

// After a change of language, the old signs and roads get time to go before the new ones come.
constexpr Ms kNewSignsDelay = 600ms;
constexpr Ms kNewTruckDelay = 800ms;
constexpr Ms kNewLessonDelay = 1000ms;

}  // namespace

MapVisit::MapVisit(Group& view, WorldmapServices& services, bool with_town_button)
    : services_(services),
      root_(view.add_group()),
      screen_(root_->add_group()),
      board_(root_->add<MapBoard>(services, *screen_)),
      town_button_(add_button(kTownButton, "menubutton_town.png", BottomCorner::right, [this] { clicked_town(); })),
      guide_(services, *board_, *screen_, *town_button_),
      scope_(view.engine()) {
    // The board needs screen_ to be built and so is added after it, but has to lie beneath it.
    board_->to_back();
    services.board = board_;
    // The callback refers to this visit, so the destructor must clear it.
    services.world.map_view = [this] { return map_view(); };
    town_button_->isVisible = with_town_button;
    add_button("options", "menubutton_cog.png", BottomCorner::left, [this] { clicked_options(); });
    services.truck.hud.load(HudLayout::world, screen_.get());
    services.truck.hud.show();
    score_ = root_->add<ScorePanel>(services.kit, *board_, *screen_);

    scope_.listen(board_->sign_tapped, [this](int city) { clicked_sign(city); });
    scope_.listen(board_->truck_tapped, [this] { clicked_truck(); });
    services.core.messages.add_message<msg::LanguageUpdate>(scope_, [this] { change_language(); });
    // Comes once the board, the buttons and the HUD are in place.
    guide_.setup_step();
    take_back_key();
}

MapVisit::~MapVisit() {
    services_.world.map_view = nullptr;
}

MapView MapVisit::map_view() const {
    const Environment& env = services_.core.env;
    const Bounds canvas{0, 0, env.W, env.H};
    return {.truck = board_->truck_at_home(),
            .signs = board_->signs_at_home(),
            .board =
                texts_and_controls(*board_, canvas, {&board_->countries(), &board_->truck(), board_->sign_group.get()}),
            .screen = texts_and_controls(*root_, canvas, board_.get())};
}

Ref<DisplayObject> MapVisit::add_button(const char* name, const char* picture, BottomCorner corner, Callback click) {
    const auto button =
        services_.kit.widgets.button(*screen_, {.name = name, .gfx = ui_gfx + picture, .click = std::move(click)});
    place_in_corner(*button, services_.core.env, corner);
    return button;
}

void MapVisit::take_back_key() {
    // Does the same as the cog button; pause() takes it away and resume() puts it back.
    services_.core.back_key.register_hwback_function(scope_, [this] { clicked_options(); });
}

void MapVisit::pause() {
    services_.core.back_key.remove_hwback_function();
}

void MapVisit::resume() {
    leaving_scene_ = false;
    services_.truck.hud.update();
    take_back_key();
}

void MapVisit::clicked_options() {
    // Sets the flag and tests its old value in one step, so a second click cannot open a second
    // overlay.
    if (std::exchange(leaving_scene_, true)) return;
    services_.kit.sound.play("book-close-button");
    services_.core.scenes.overlay_options();
}

void MapVisit::clicked_town() {
    const Ms now = scope_.engine().now();
    if (leaving_scene_ || now < next_town_click_) return;
    if (!services_.tutorial.track_sign_click(kTownButton)) {
        next_town_click_ = now + kRefusedButtonRest;
        return;
    }
    services_.kit.sound.play("click");
    enter_town();
}

void MapVisit::clicked_sign(int city) {
    // The flag is tested first, so the tutorial does not count a tap made while leaving.
    if (!leaving_scene_ && services_.tutorial.track_sign_click(worldmap_data(city).name)) move_truck(city);
}

void MapVisit::clicked_truck() {
    World& world = services_.world;
    // In this state a tap on the truck in the starting city is only logged, and the town is left
    // to its sign or button.
    if (!world.core.inv.is_ftue_enabled() && world.location() == starting_city) {
        return world.core.log.info("This is not going to happen, sorry.");
    }
    if (services_.tutorial.track_sign_click(world.get_city_id()) && !leaving_scene_) move_truck(world.location());
}

void MapVisit::move_truck(int city) {
    World& world = services_.world;
    services_.kit.sound.play("map-dot");
    if (services_.journey.under_way()) return;
    // Tapping the city where the truck stands means going into its town, which needs no road.
    if (city == world.location()) return enter_town();
    const Link* road = world.get_current_city_data().link_to(city);
    // A sign can be up for a city without a road from here, as show_sign() allows, so the tap may
    // end here.
    if (!road) return world.core.log.info("You cannot travel there!");
    set_out(*road);
}

void MapVisit::set_out(const Link& road) {
    leaving_scene_ = true;
    // A change of language may still have timers waiting to rebuild the signs and the truck, which
    // would spoil the drive.
    scope_.cancel_timers();
    guide_.end_step();
    board_->drive(road);
    // Started along with the board's drive and for the same road, so the picture and the trip keep
    // the same time.
    services_.journey.start(road);
    services_.truck.hud.hide();
    score_->step_down();

    Sounds& sound = services_.kit.sound;
    sound.play("driveoff");
    if (services_.core.rnd(50) < 15) sound.play("squeal");
    sound.play("map-dot");
}

void MapVisit::enter_town() {
    leaving_scene_ = true;
    services_.core.scenes.change_scene(TownParams{.townType = services_.world.get_current_city_data().scene});
}

void MapVisit::change_language() {
    // During a trip the board shows only the destination, and rebuilding it would bring back the
    // other signs and a standing truck.
    if (services_.journey.under_way()) return;
    // A second change within the delays starts them over, so the map is rebuilt once, in the order
    // signs, truck, lesson.
    scope_.cancel_timers();
    services_.truck.hud.kill_facts();
    board_->withdraw_connections();
    scope_.after(kNewSignsDelay, [this] { board_->show_connections(); });
    scope_.after(kNewTruckDelay, [this] { board_->create_truck(); });
    if (!services_.tutorial.active()) return;
    // The arrow goes at once, and the lesson is set up again only when the new signs and truck are
    // there.
    guide_.remove_arrow();
    scope_.after(kNewLessonDelay, [this] { guide_.setup_step(); });
}

}  // namespace pellvane
