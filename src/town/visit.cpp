/*
 * Builds one city's street and runs it until the player leaves or loses. The constructor fills
 * root from back to front, then either starts an arrival or brings the player back out. After that
 * update() runs every frame, taps go through street_tapped(), and phase_ together with paused_
 * decides what a tap or the back key does. finish() has to run before the visit is dropped,
 * because the destructor saves nothing.
 */
#include "town/visit.hpp"

#include "progress/progress.hpp"
#include "road/run/stats/game_over_screen.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/stain_file.hpp"
#include "road/truck/current_truck.hpp"
#include "stores/stores.hpp"
#include "town/events/homecoming.hpp"
#include "town/layout.hpp"

namespace pellvane::town {
namespace {

constexpr int kBackdropPanels = 3;
constexpr Point kGravity{0, 9.8};

}  // namespace

// Members are built in the order the class declares them: build_street() reads root and gas_price,
// and addStage() reads root and params, so those must stay declared ahead of storefront and stage.
Visit::Visit(Group& view, TownServices& of_services, TownParams of_params)
    : services(of_services),
      params(std::move(of_params)),
      gas_price(pump_price(zone, get_current_truck_data(core).gas)),
      root(view.add_group()),
      backdrop(root->add<Backdrop>(services.stage, townType, kBackdropPanels)),
      storefront(build_street()),
      stage(addStage()),
      speech(add_sky()) {
    check_in();
    take_back_key();
    hud.load(HudLayout::town, root.get());
    hud.show();
    // The HUD was loaded into root after the speech group, so the group is raised again to keep
    // bubbles above it.
    speech->to_front();
    core.messages.send_message<msg::HudUpdate>();
    start_ambience();
    listen();
    backdrop->add_hush_spot();
    if (params.returning()) {
        come_back_out(*this);
    } else {
        arrival.start();
        if (world.gamestate != GameState::newgame) world.save_world();
    }
    townsfolk.sortTown();
}

// The display tree goes first, while physics is still running; the other members are destroyed
// only after this body.
Visit::~Visit() {
    root.discard();
    engine.physics.stop();
}

// Setting up.

Ref<Storefront> Visit::build_street() {
    const Point centre = foreground_centre(core.env);
    root->add_picture(town_gfx + "pvln_town_bg.png", {.at = centre});
    // What the scenery leaves on the yard: snow, puddles, sand, weeds or scree, drawn to lie over it exactly.
    root->add_picture(town_gfx + "pvln_town_street_" + std::string(name_of(townType)) + ".png", {.at = centre});
    const auto fires = services.stage.effects.start_effects(
        *root, {.name = world.get_city_name(), .basey = centre.y, .has_shop = world.get_current_city_data().shop});
    const auto store = root->add<Storefront>(world, gas_price);
    // On a low canvas the shop stands smaller, and the fire on its roof goes with it.
    if (const auto fire = fires->find(kStoreFire)) fire->set_position(store->placed(fire->position()));
    return store;
}

// The town reuses a road stage with its speed held at 0. Stains that finish() saved are loaded on
// a return, while a fresh arrival wipes them so that they do not turn up in another city.
Stage& Visit::addStage() {
    services.stage.weather.set_weather();
    services.stage.weather.show_ground(*root);
    Stage& street = *services.stage.new_stage(*root);
    street.in_town = true;
    engine.physics.start();
    engine.physics.set_gravity(kGravity);
    add_town_lanes(street, truck_y(core.env));
    street.set_speed(0);
    params.returning() ? load_stains(street) : clear_saved_stains(engine);
    return street;
}

Ref<Group> Visit::add_sky() {
    services.stage.weather.show(*root);
    return root->add_group();
}

void Visit::check_in() {
    world.crowd_ate_tacos(params.tacoDeliveredCount);
    progress.analyze.visited(world.get_city_name());
    if (world.location() != starting_city) world.set_visited();
}

void Visit::start_ambience() {
    kit.music.play_town();
    kit.sound.people_noise(townsfolk.voices(), crowd_fed());
    if (auto calls = backdrop->monster_calls(); !calls.empty()) kit.sound.background_noise(std::move(calls));
    // A crowd that changes while the player is leaving must not start the noise again after
    // stop_ambience().
    scope_.listen(townsfolk.changed, [this] {
        if (phase_ != Phase::leaving) kit.sound.people_noise(townsfolk.voices(), crowd_fed());
    });
}

void Visit::stop_ambience() {
    kit.sound.stop_people_noise();
    kit.sound.stop_background_noise();
}

void Visit::listen() {
    truck.vehicle->on_death = [this] { lose_truck(); };
    scope_.each_frame([this] { update(); });
    scope_.listen(engine.exiting, [this] { save(); });
    core.messages.add_message<msg::LanguageUpdate>(scope_, [this] { refresh_language(); });
    scope_.listen(engine.input.touched, [this](const TouchEvent& event) {
        if (event.ended()) street_tapped(event.position);
        return false;
    });
}

// Running.

void Visit::update() {
    // Once the truck is wrecked its front wheel no longer crushes anything.
    if (stage.truck_intact()) townsfolk.crush_skeletons(Bounds::around(truck.front_tread(), {}));
    townsfolk.sortTown();
    stage.update();
    controls.refresh();
}

// Only an idle, unpaused street lets a tap on the truck open the way inside, but a tap in any
// phase hurries the arrival.
void Visit::street_tapped(Point at) {
    hud.cancel_touch();
    if (idle() && truck.covers(at)) exits.goIntoTacoTruck();
    arrival.hurry();
}

// Late callbacks may still ask for idle or leaving after the game is lost, and are ignored. While
// paused the back key is left alone; if a raid ends behind the options, resume() sets the key for
// the phase reached by then.
void Visit::set_phase(Phase phase) {
    if (phase_ == Phase::game_over) return;
    phase_ = phase;
    controls.refresh();
    if (!paused_) take_back_key();
}

void Visit::take_back_key() {
    if (phase_ == Phase::idle || phase_ == Phase::fighting) {
        core.back_key.register_hwback_function(scope_, [this] { controls.open_options(); });
    } else {
        core.back_key.register_hwback_function();
    }
}

// Holds idle_timers only. The frame updates and listeners in scope_ are not paused, which lets a
// fight go on.
void Visit::pause() {
    paused_ = true;
    idle_timers.pause();
    core.back_key.remove_hwback_function();
}

void Visit::resume() {
    paused_ = false;
    idle_timers.resume();
    // gameOver() has hidden the HUD by then, so it is not refreshed.
    if (phase_ != Phase::game_over) hud.update();
    take_back_key();
}

void Visit::refresh_language() {
    townsfolk.remove_barks();
    truck.dismiss_bubble();
    pump.dismiss_bubble();
    storefront->relabel();
    tutorial.refresh_language();
}

// Ending.

void Visit::lose_truck() {
    truck.vehicle->initiate_death();
    gameOver();
}

void Visit::gameOver() {
    if (phase_ == Phase::game_over) return;
    // The phase changes before the overlay is hidden, so that a resume() set off by the hiding
    // already finds game_over.
    set_phase(Phase::game_over);
    // The options do not hold up a raid, and have no game left to show.
    if (!engine.scenes.overlay_name().empty()) engine.scenes.hide_overlay();
    pump.stop();
    stage.refuse_attacks = true;
    idle_timers.clear();
    tutorial.cleanup();
    clear_saved_stains(engine);
    // The statistics are gathered before world.gameover() erases the game they describe.
    root->add<GameOverScreen>(services.stage, gather_stats(services.stage, GameEnding::in_town),
                              GameOverOptions{.leave_time = change_scene_speed});
    hud.hide();
    world.gameover();
    kit.sound.gameover();
}

// Runs both on leaving and when the engine exits. The pump is settled first so that the inventory
// is written with the result, and a lost game is not written at all.
void Visit::save() {
    pump.finish_at_once();
    if (phase_ != Phase::game_over) core.inv.write();
}

void Visit::finish() {
    save();
    // Left through the options, perhaps only for the credits.
    if (phase_ == Phase::idle) save_stains(stage);
    // The crowd's voices and whether it was fed are handed to the stores while townsfolk still
    // exists.
    services.stores.town_list = townsfolk.voices();
    services.stores.town_fed = crowd_fed();
    stop_ambience();
    kill_bubbles();
    core.back_key.remove_hwback_function();
    hud.unload();
}

}  // namespace pellvane::town
