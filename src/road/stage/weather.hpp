#pragma once

#include <span>
#include <string_view>

#include "core/kinds.hpp"
#include "engine/particles/emitter.hpp"

namespace pellvane {

struct StageServices;

enum class WeatherPlace { town, road, kitchen };

/// Rolls the day's weather and draws it. A layer lasts, with its lightning and its sound, until it is removed.
class WeatherService {
public:
    explicit WeatherService(StageServices& services) : services_(services) {}

    Weather get_weather() const;
    /// Rolls it from the kinds that the current city can have.
    void set_weather();
    /// Rolls it from these: snow always falls; rain and dust may, the later one winning.
    void set_weather(std::span<const Weather> possible);

    /// What falls or blows through the air. Rain is heard only on the road.
    Ref<Group> show(Group& parent, WeatherPlace where = WeatherPlace::town);
    /// Splashes and drifts, for below the town's stage.
    Ref<Group> show_ground(Group& parent);

private:
    void add_emitter(Group& layer, std::string_view name, Point at);
    void add_rain(Group& layer, WeatherPlace where);
    void await_lightning(DisplayObject& gloom);

    StageServices& services_;
    Weather current_weather_ = Weather::none;
};

}  // namespace pellvane
