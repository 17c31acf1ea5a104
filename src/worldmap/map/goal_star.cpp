/*
 * Keeps the star in a loop of tricks: perform() tweens it out and back, then rest() waits a random
 * time, picks the next trick and calls perform() again. A touch goes to poke(), which breaks into
 * the loop, emits poked and starts a trick at once. trick_ holds the current trick until rest()
 * replaces it.
 */
#include "worldmap/map/goal_star.hpp"

#include "core/core.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"

namespace pellvane {
namespace {

constexpr Ms kMoveTime = 1000ms;
constexpr double kSwollen = 1.5;
constexpr double kTilt = 15;
constexpr double kHop = 15;
constexpr int kShortestRest = 1000;
constexpr int kLongestRest = 8000;
constexpr Ms kPokeInterval = 2000ms;
constexpr double kShoutSize = 30;
constexpr double kShoutGrowth = 5;
constexpr Ms kShoutTime = 2000ms;

}  // namespace

GoalStar::GoalStar(Group& parent, Kit& kit, Point at)
    : Picture(parent, map_gfx + "winnipeg.png"), resting_place(at), kit_(kit) {
    place({.at = at, .name = "goal-star"});
    on_touch([this](const TouchEvent& event) {
        if (event.began()) poke();
        return true;
    });
    perform();
}

std::pair<Tween, Tween> GoalStar::moves() const {
    switch (trick_) {
        case Trick::spin: return {{.rotation = 360, .scale = kSwollen}, {.rotation = 0, .scale = 1}};
        case Trick::swell: return {{.scale = kSwollen}, {.scale = 1}};
        case Trick::tilt_left: return {{.rotation = -kTilt}, {.rotation = 0}};
        case Trick::tilt_right: return {{.rotation = kTilt}, {.rotation = 0}};
        case Trick::hop: return {{.y = -kHop, .delta = true}, {.y = kHop, .delta = true}};
        case Trick::cheer: break;
    }
    // Cheering moves to absolute heights around the resting place, unlike the hop, which moves by
    // -15 and then +15 from wherever the star is.
    return {{.y = resting_place.y - kHop}, {.y = resting_place.y}};
}

void GoalStar::perform() {
    if (trick_ == Trick::cheer) {
        shout();
        kit_.sound.play("dollars-out");
    }
    auto [out, back] = moves();
    out.time = back.time = kMoveTime;
    out.easing = back.easing = out.y ? ease::in_out_back : ease::in_out_cubic;
    back.on_complete = [this] { rest(); };
    // Copies the way back, so its time, easing and on_complete must all be set before this.
    out.on_complete = [this, way_back = back] { tween(way_back); };
    tween(out);
}

void GoalStar::rest() {
    // A poke in mid-hop leaves the relative moves starting from a displaced star, and this puts it
    // back exactly.
    place({.at = resting_place, .rotation = 0});
    Random& rnd = kit_.core.rnd;
    wait_ = after(Ms{rnd(kShortestRest, kLongestRest)}, [this] { perform(); });
    // The last trick's number is the upper limit of the draw, so cheer must stay last in the enum.
    trick_ = static_cast<Trick>(rnd(static_cast<int>(Trick::cheer)));
}

void GoalStar::poke() {
    if (engine().now() < next_poke_) return;
    next_poke_ = engine().now() + kPokeInterval;
    poked.emit();
    // The trick and the wait must both stop, or the old loop would go on beside the new one. A
    // trick cut short is performed again whole, so a star caught half swollen still ends at scale
    // 1.
    cancel_tweens();
    wait_.cancel();
    perform();
    kit_.sound.play("winnipeg");
    shout();
}

void GoalStar::shout() {
    // Added to the parent, so the star's own turning and swelling do not distort it.
    Text& text = *parent()->add_text(
        {.text = "WINNIPEG!", .font = game_font, .fontSize = kShoutSize, .emboss = Emboss{}}, {.at = position()});
    text.tween({.scale = kShoutGrowth, .alpha = 0, .time = kShoutTime, .on_complete = [&text] { text.remove(); }});
}

}  // namespace pellvane
