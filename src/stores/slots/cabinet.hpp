#pragma once

#include <array>
#include <functional>

#include "core/environment.hpp"
#include "engine/display/group.hpp"
#include "kit/kit.hpp"
#include "stores/slots/lever.hpp"
#include "stores/slots/reel.hpp"

namespace pellvane::store {

/// How far the machine's red body reaches left of the middle of the screen, as drawn; the bet sign and the coin slot
/// stand out beyond it.
inline constexpr double cabinet_body_reach = 339;

/// The machine is drawn for a canvas at least as high and as wide as the design's. On a lower one, as on a wide phone,
/// or a narrower one, as a 4:3 or 5:4 screen, it is shown smaller, still standing on the middle of the bottom edge, so
/// that none of it is lost above the screen or at the sides.
struct CabinetFit {
    explicit CabinetFit(const Environment& env);

    /// Where a point that the machine has on the canvas that it was drawn for lies on this one.
    Point on_screen(Point drawn) const;

    double scale = 1;
    /// The height of the canvas that the machine was drawn for, and the middle of its bottom edge.
    double drawn_height;
    Point drawn_foot, foot;
};

/// The slot machine itself, seen close up: frame, sign, three reels, lever and coin tray. At y = 0 it stands on the
/// bottom of the screen.
class Cabinet : public Group {
public:
    Cabinet(Group& parent, Kit& kit, int cost);

    /// Runs the reels and stops them from left to right.
    void spin_rolls(std::function<void(const PayLine&)> stopped);
    /// Coins fall through the tray, spread over that time.
    void dispense_coins(int count, Ms spread);

    Ref<Lever> lever;
    Ref<Container> bucket;

private:
    void add_title(Point at);
    void add_sign(Point at, int cost);
    void add_reels(Point middle);
    void stop_last_reel();
    void on_removed() override;

    Kit& kit_;
    std::array<Ref<Reel>, 3> reels_;
    std::function<void(const PayLine&)> stopped_;
};

}  // namespace pellvane::store
