#pragma once

#include <array>
#include <vector>

#include "road/stage/monster_box.hpp"

namespace pellvane {

/// The endless scenery behind the road: five layers of tiles and one of wandering monsters, each at its own speed.
/// After every change of speed the owner gives `current_road_speed` to the stage, which keeps what lies on the road in
/// place.
class Background : public Group {
public:
    /// How long one tile of road takes to pass.
    static constexpr Ms normal_time = 2166ms;
    static constexpr Ms turbo_time = normal_time / 5;

    /// It does not scroll until `begin`.
    Background(Group& parent, StageServices& services, Scenery scenery, Zone zone);

    void begin(Ms tile_time = normal_time);
    void turbo() { begin(turbo_time); }
    void stop();
    void pause();
    /// Goes on at the speed that was paused; after `stop`, at the normal speed.
    void resume();
    void pause_background_monsters() { monsters_->freeze(); }
    void resume_background_monsters() { monsters_->thaw(); }

    /// Px per ms; 0 unless it is scrolling.
    double current_road_speed() const;
    /// The baselines of the three road lanes, from the top.
    std::array<double, 3> current_lanes() const { return {road_y_ - 66, road_y_ + 10, road_y_ + 86}; }
    /// The upper and the lower edge of the road.
    std::array<double, 2> current_borders() const { return {road_y_ - 144, road_y_ + 144}; }
    const std::vector<std::string>& current_scenery_objects() const { return data_.scenery_objects; }

    /// Sent for every background monster that is shot.
    Signal<> on_entity_click;

private:
    struct Layer {
        Ref<Group> group;
        double slowness = 1;  ///< How many times longer than the road's a tile takes to pass.
    };

    Group& add_layer(const std::string& layer_name, double slowness);
    void add_tiles(const std::string& layer_name, const SceneryLayer& tile, double slowness, double sunk = 0);
    void add_monsters(Zone zone);
    void scroll(double road_distance);
    void on_removed() override;

    StageServices& services_;
    const BackgroundData& data_;
    double road_y_;
    std::vector<Layer> layers_;
    Ref<Group> monsters_;
    Handle scrolling_;
    bool stopped_ = true;
    bool paused_ = false;
    Ms road_time_ = normal_time;
    int monsters_shot_ = 0;
};

}  // namespace pellvane
