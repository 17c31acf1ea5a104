/*
 * Chooses one kind of weather from a list and builds the layers that show it. The choice stays in
 * `current_weather_`, which `show` and `show_ground` read when they are called, so a layer already
 * built keeps the old weather after a new roll. Each gives back a group even if nothing falls, and
 * the caller ends the effect by removing it.
 */
#include "road/stage/weather.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"
#include "world/world.hpp"

namespace pellvane {

namespace {

constexpr double kGloom = 0.2;
constexpr int kRainEmitters = 4;

}  // namespace

Weather WeatherService::get_weather() const {
    return current_weather_;
}

void WeatherService::set_weather() {
    const int city = services_.world.location();
    services_.engine.log.info(fmt::format("Weather: setting the weather for city #{}", city));
    set_weather(worldmap_data(city).weather);
}

void WeatherService::set_weather(std::span<const Weather> possible) {
    Random& rnd = services_.core.rnd;
    // Starting from none covers an empty list and failed rolls. With {rain, desert}, rain stays
    // only if the dust roll fails; snow ends the walk, so kinds after it are not rolled.
    current_weather_ = Weather::none;
    for (const Weather kind : possible) {
        const bool comes = kind == Weather::snow || (kind == Weather::rain && rnd(100) < rain_chance) ||
                           (kind == Weather::desert && rnd(100) < dust_chance);
        if (comes) current_weather_ = kind;
        if (kind == Weather::snow) break;
    }
    services_.engine.log.info(fmt::format("Weather: setting the current weather to {}", name_of(current_weather_)));
}

Ref<Group> WeatherService::show(Group& parent, WeatherPlace where) {
    const Environment& env = services_.core.env;
    const Ref<Group> layer = parent.add_group({.name = "weather"});
    if (current_weather_ == Weather::rain) add_rain(*layer, where);
    // With `XC` at 480, the two snow emitters stand at x 240 and 720.
    for (const double side : {0.5, 1.5}) {
        if (current_weather_ == Weather::desert) add_emitter(*layer, "desert", {1.5 * env.W, side * env.YC});
        if (current_weather_ == Weather::snow) add_emitter(*layer, "snow", {side * env.XC, 0});
    }
    return layer;
}

Ref<Group> WeatherService::show_ground(Group& parent) {
    const Environment& env = services_.core.env;
    const Ref<Group> layer = parent.add_group();
    if (current_weather_ == Weather::rain) add_emitter(*layer, "rain_ground", {env.XC, env.H});
    if (current_weather_ == Weather::snow) add_emitter(*layer, "snow_ground", {env.XC / 2, env.H - 100});
    return layer;
}

void WeatherService::add_emitter(Group& layer, std::string_view name, Point at) {
    add_particles(services_.core, layer, fmt::format("_gfx/weather/{}.pex", name), at);
}

void WeatherService::add_rain(Group& layer, WeatherPlace where) {
    const Environment& env = services_.core.env;
    await_lightning(*layer.add_rect({2 * env.W, 2 * env.H},
                                    {.at = env.centre(), .alpha = kGloom, .fill = colors::black, .name = "gloom"}));
    // With `XC` at 480, the emitters stand at x 120, 440, 760 and 1080.
    for (int i = 0; i < kRainEmitters; ++i) add_emitter(layer, "rain1", {env.XC / 4 + i * env.XC / 1.5, -60});
    if (where != WeatherPlace::road) return;
    services_.kit.music.play_rain();
    // The callback uses this service, so the service must outlive the layer.
    layer.on_finalize([this] { services_.kit.music.stop_rain(); });
}

void WeatherService::await_lightning(DisplayObject& gloom) {
    // Each cycle holds the gloom for 4 to 10 seconds, then clears it for 100 to 400 ms as the
    // flash. Setting the alpha here also ends the flash before it. The timers are started on
    // `gloom` itself, which they hold by reference.
    gloom.alpha = kGloom;
    gloom.after(Ms{services_.core.rnd(4000, 10000)}, [this, &gloom] {
        gloom.alpha = 0;
        gloom.after(Ms{services_.core.rnd(100, 400)}, [this, &gloom] { await_lightning(gloom); });
    });
}

}  // namespace pellvane
