/*
 * Turns the autoplayer's wishes into pilot input at a human pace. Clicks, drags and fresh presses
 * go through take_turn(), which waits until the click interval since the last one has passed. The
 * holding_ flag records whether the button is down, so each new gesture lets go first.
 */
#include "autoplay/hands.hpp"

namespace pellvane::autoplay {

namespace {

/// Anything fainter is fading in or out.
constexpr double kPlainAlpha = 0.9;

/// The middle at first, and then other places, because somebody may be standing in the way.
Point spot_in(const Bounds& area, std::size_t tries) {
    // For an area 100 wide and 40 high, tries 0 and 1 hit the centre and try 2 lands 25 left and
    // 10 up.
    constexpr std::array<Point, 6> kShares{{{0, 0}, {0, 0}, {-0.25, -0.25}, {0, 0}, {0.25, -0.25}, {0, 0.25}}};
    const Point share = kShares[tries % kShares.size()];
    return area.centre() + Point{share.x * area.width(), share.y * area.height()};
}

}  // namespace

bool Hands::sees_plainly(const std::string& name) const {
    const auto seen = pilot_.find_name(name);
    if (!seen) return false;
    double alpha = 1;
    for (const DisplayObject* object = seen->object.get(); object; object = object->parent()) {
        // Alphas multiply up the parents: 0.95 inside 0.9 gives 0.855, which counts as fading.
        alpha *= object->isVisible ? object->alpha : 0;
    }
    return alpha >= kPlainAlpha;
}

bool Hands::click(const std::string& name) {
    if (!sees(name)) return false;
    let_go();
    wait(kReactionTime);
    tries_ = std::exchange(last_name_, name) == name ? tries_ + 1 : 0;
    // Looked up again, since the thing may have moved or gone during the reaction time.
    if (const auto target = pilot_.find_name(name)) click(spot_in(target->area, tries_));
    return true;
}

void Hands::click(Point at) {
    let_go();
    take_turn();
    pilot_.click(at);
}

void Hands::drag(Point from, Point to, Ms time) {
    let_go();
    take_turn();
    pilot_.drag(from, to, time);
}

void Hands::hold(Point at) {
    if (std::exchange(holding_, true)) return pilot_.move(at);
    take_turn();
    pilot_.press(at);
}

void Hands::swing(Point to) {
    if (holding_) take_turn();
    hold(to);
}

void Hands::let_go() {
    if (std::exchange(holding_, false)) pilot_.release();
}

void Hands::key(const std::string& name) {
    pilot_.key(name);
}

void Hands::point_and_key(Point at, const std::string& name) {
    let_go();
    take_turn();
    pilot_.move(at);
    pilot_.key(name);
}

void Hands::take_turn() {
    while (!ready()) wait();
    next_press_ = engine_.now() + kClickInterval;
}

}  // namespace pellvane::autoplay
