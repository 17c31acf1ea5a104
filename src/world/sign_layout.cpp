#include "world/sign_layout.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "world/city.hpp"

namespace pellvane {

namespace {

constexpr double kLevelTolerance = 30;
constexpr Point kSignGap{20, 10};
/// The highest a sign's middle stands, so that its top keeps 10 clear of the HUD's counters, which reach 132 down.
constexpr double kTopMargin = 175;
constexpr double kBottomMargin = 60;

constexpr Point kSideDirections[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

/// The box around the signs' centres and the canvas's, with the map slid by the truck's distance from that centre.
Bounds sign_extents(Point truck, const std::vector<Point>& signs, Point centre) {
    const Point slide{-std::abs(truck.x - centre.x), -std::abs(truck.y - centre.y)};
    Bounds extents = Bounds::around(centre, {});
    for (const Point sign : signs) extents = extents.united(Bounds::around(sign + slide, {}));
    return extents;
}

// The truck comes towards the middle as far as the map's edges let it.
double offset_across(double truck_x, const Bounds& signs, double width, const Bounds& map) {
    const double centre = width / 2;
    if (truck_x > centre) return std::max(centre - truck_x, width - map.xMax);
    if (truck_x < centre) return std::min(centre - truck_x, -map.xMin);
    return signs.xMax > width ? centre : 0;
}

double offset_down(double truck_y, const Bounds& signs, double height) {
    const double centred = std::clamp(height / 2 - truck_y, -height, 0.0);
    return centred + std::max(0.0, kTopMargin - signs.yMin) - std::max(0.0, signs.yMax - (height - kBottomMargin));
}

/// The moves along one axis of the canvas `[0, length]`.
struct Moves {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();

    /// No further than keeps [min, max] as whole on the canvas as it is.
    void keep(double min, double max, double length) {
        least = std::max(least, std::min(0.0, -min));
        most = std::min(most, std::max(0.0, length - max));
    }
    /// No further than keeps [min, max] covering as much of the canvas as it does.
    void keep_covering(double min, double max, double length) {
        least = std::max(least, std::min(0.0, length - max));
        most = std::min(most, std::max(0.0, -min));
    }
    /// That would bring [min, max] whole onto the canvas, `margin` in from its edges.
    void bring(double min, double max, double length, double margin) {
        least = std::max(least, margin - min);
        most = std::min(most, length - margin - max);
    }
    /// The one nearest to none, if any.
    std::optional<double> nearest() const {
        if (least > most) return std::nullopt;
        return std::clamp(0.0, least, most);
    }
};

}  // namespace

int sign_side(Point here, Point node) {
    const Point away = node - here;
    const bool above = away.y < -kLevelTolerance;
    const bool below = away.y > kLevelTolerance;
    if (away.x < -kLevelTolerance) return above ? 8 : below ? 6 : 7;
    if (away.x > kLevelTolerance) return above ? 2 : below ? 4 : 3;
    return away.y > 0 ? 5 : 1;
}

Point sign_position(Point node, int side, Size sign) {
    const Point direction = kSideDirections[side - 1];
    return node + Point{direction.x * (sign.width / 2 + kSignGap.x), direction.y * (sign.height / 2 + kSignGap.y)};
}

Bounds map_area(Size canvas, const MapFit& fit) {
    const Size map{(canvas.width + fit.screen_extra) * map_scale_factor, canvas.height * map_scale_factor};
    return Bounds::around(Point{canvas.width / 2, canvas.height / 2} * map_scale_factor, map);
}

Point map_offset(Point truck, const std::vector<Point>& signs, Size canvas, const Bounds& map) {
    const Bounds extents = sign_extents(truck, signs, {canvas.width / 2, canvas.height / 2});
    double down = offset_down(truck.y, extents, canvas.height);
    // On a low phone screen, making room for the HUD must not push a sign off the bottom.
    for (const Point sign : signs) down = std::min(down, canvas.height - kSignHeight / 2 - sign.y);
    return within_map({offset_across(truck.x, extents, canvas.width, map), down}, canvas, map);
}

Point bring_into_view(Point offset, const Bounds& wanted, const std::vector<Bounds>& kept, Size canvas,
                      const Bounds& map, double margin) {
    Moves across, down;
    for (const Bounds& box : kept) {
        across.keep(box.xMin, box.xMax, canvas.width);
        down.keep(box.yMin, box.yMax, canvas.height);
    }
    across.keep_covering(map.xMin + offset.x, map.xMax + offset.x, canvas.width);
    down.keep_covering(map.yMin + offset.y, map.yMax + offset.y, canvas.height);
    across.bring(wanted.xMin, wanted.xMax, canvas.width, margin);
    down.bring(wanted.yMin, wanted.yMax, canvas.height, margin);
    const std::optional<double> dx = across.nearest();
    const std::optional<double> dy = down.nearest();
    return dx && dy ? offset + Point{*dx, *dy} : offset;
}

Point within_map(Point offset, Size canvas, const Bounds& map) {
    const double least = canvas.width - map.xMax;
    if (least > -map.xMin) return offset;
    return {std::clamp(offset.x, least, -map.xMin), offset.y};
}

}  // namespace pellvane
