#include "road/stage/background.hpp"

#include "core/core.hpp"
#include "progress/progress.hpp"
#include "road/stage/services.hpp"

namespace pellvane {

namespace {

constexpr int kSectionCount = 6;
constexpr int kMonstersPerTile = 3;

constexpr double kSkySlowness = 2.66;
constexpr double kFarSlowness = 2.4;
constexpr double kNearSlowness = 2.038;

/// A canvas lower than the design's has no room for the whole landscape above the verge, whose buildings would show
/// only their feet at the top. There the landscape stands as on the design's canvas, its foot sunk behind the verge.
double backdrop_sinking(const Environment& env) {
    return env.H < canvas_height - Environment::fit_tolerance ? canvas_height - env.H : 0;
}

}  // namespace

Background::Background(Group& parent, StageServices& services, Scenery scenery, Zone zone)
    : Group(parent),
      services_(services),
      data_(background_data(scenery)),
      road_y_(services.core.env.H + data_.road.offset) {
    name = "Scrolling Background Parent";
    const double sunk = backdrop_sinking(services.core.env);
    add_tiles("Background - Sky", data_.sky, kSkySlowness, sunk);
    add_tiles("Background - Far", data_.background_far, kFarSlowness, sunk);
    add_tiles("Background - Near", data_.background_near, kNearSlowness, sunk);
    add_tiles("Background - Road Border", data_.road_border, 1);
    add_tiles("Background - Road", data_.road, 1);
    add_monsters(zone);
}

Group& Background::add_layer(const std::string& layer_name, double slowness) {
    return *layers_.emplace_back(Layer{.group = add_group({.name = layer_name}), .slowness = slowness}).group;
}

void Background::add_tiles(const std::string& layer_name, const SceneryLayer& tile, double slowness, double sunk) {
    Group& layer = add_layer(layer_name, slowness);
    for (int i = 0; i < kSectionCount; ++i)
        layer.add_picture(tile.path, {.x = i * kTileWidth, .y = services_.core.env.H + tile.offset + sunk});
}

void Background::add_monsters(Zone zone) {
    Group& layer = add_layer("Background - Entities", kNearSlowness);
    for (int i = 0; i < kSectionCount; ++i) {
        const Ref<MonsterBox> box = layer.add<MonsterBox>(services_, data_.entity_bounds, Point{i * kTileWidth, 0});
        box->add_entities_to_box(kMonstersPerTile, zone_record(zone));
        listen(box->monster_killed, [this] {
            ++monsters_shot_;
            on_entity_click.emit();
        });
    }
    monsters_ = &layer;
}

void Background::begin(Ms tile_time) {
    road_time_ = tile_time;
    stopped_ = paused_ = false;
    scrolling_.cancel();
    // A tween, like the motion of all that lies on the road, so that the two start and stop in the same step.
    constexpr Ms kLongerThanAnyTrip = std::chrono::hours{24 * 365};
    scrolling_ =
        tween_value({.to = kTileWidth * (kLongerThanAnyTrip / tile_time),
                     .time = kLongerThanAnyTrip,
                     .on_update = [this, done = 0.0](double way) mutable { scroll(way - std::exchange(done, way)); }});
}

void Background::stop() {
    stopped_ = true;
    scrolling_.cancel();
}

void Background::pause() {
    engine().log.info("Pause background.");
    paused_ = true;
    scrolling_.pause();
}

void Background::resume() {
    engine().log.info("Resume background.");
    if (stopped_) return begin();
    paused_ = false;
    scrolling_.resume();
}

double Background::current_road_speed() const {
    return stopped_ || paused_ ? 0 : kTileWidth / road_time_.count();
}

void Background::scroll(double road_distance) {
    for (const Layer& layer : layers_) {
        layer.group->x -= road_distance / layer.slowness;
        if (layer.group->x > -kTileWidth) continue;
        // The layer steps back a tile, and the tile that has left the screen goes round to the far end.
        layer.group->x += kTileWidth;
        for (const Ref<DisplayObject>& tile : layer.group->children()) {
            tile->x = std::fmod(tile->x + (kSectionCount - 1) * kTileWidth, kSectionCount * kTileWidth);
        }
    }
}

void Background::on_removed() {
    services_.progress.analyze.background_monsters_shot(monsters_shot_);
}

}  // namespace pellvane
