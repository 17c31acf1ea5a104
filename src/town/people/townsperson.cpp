/*
 * Moves one street figure and its speech bubble. Walks, turns, pauses and shivers all run in
 * motion_, so stop() can end them together, and a new walk or shiver begins with it. Wandering is
 * a loop: startWander waits and claims a waypoint, walk_to frees the old one, and customPath walks
 * the legs and calls startWander again. The mood is read when a motion starts, so it has to be set
 * beforehand. Bubbles live in a separate group, which is moved after the figure on each frame.
 */
#include "town/people/townsperson.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kit/messages/clear_place.hpp"
#include "town/services.hpp"
#include "town/street/storefront.hpp"

namespace pellvane::town {
namespace {

struct Pace {
    Ms timePerPixel;
    double animTimeScale = 1;
    Ms shortest_idle{0};
    Ms longest_idle{0};
};

// Running leaves both idle times at zero, so a runner who wanders sets off again without a pause.
constexpr Pace pace_of(Mood mood) {
    if (mood == Mood::running) return {3ms, 2.5};
    if (mood == Mood::restless) return {5ms, 2, 500ms, 1000ms};
    return {10ms, 1, 5s, 20s};
}

constexpr double kTimeJitter = 300;  ///< Ms either way, so that no two townsfolk move in step.
constexpr Ms kTurnTime = 100ms;
constexpr Ms kShiverStep = 20ms;
constexpr Ms kTapCoolDown = 5s;
constexpr double kBubbleWidth = 500;
// From the figure's width to the middle of a bubble: at first, and once it has had to dodge an edge of the screen.
constexpr double kBubbleReach = 250;
constexpr double kDodgedReach = 140;
/// A bubble that must change sides to keep on the screen glides there, rather than jump.
constexpr Ms kDodgeTime = 400ms;
constexpr char kDodge[] = "dodge";

// Works on its own copy, so the roster's record keeps its timing. A sequence must last longer than
// 300 ms for its time to stay positive.
AnimationRecord out_of_step(AnimationRecord record, Random& rnd) {
    for (Sequence& sequence : record.animations) sequence.time += Ms{rnd(-kTimeJitter, kTimeJitter)};
    return record;
}

/// What is left of a count of repeats after one more; 0 when that was the last.
int counted_down(int count) {
    // A negative count such as kEndless comes back unchanged and so never reaches 0.
    return count > 0 ? count - 1 : count;
}

void call_once(Callback& hook) {
    // The hook is emptied before the call, so that the callback can set a new one without losing
    // it.
    if (const Callback call = std::exchange(hook, nullptr)) call();
}

}  // namespace

// `record`, `waypoints` and `store` are held by reference and must outlive the figure.
Townsperson::Townsperson(Group& parent, TownServices& services, const CustomerRecord& record, Waypoints& waypoints,
                         Group& speech, const Storefront& store)
    : Group(parent),
      data(record),
      sprite(add_sprite(out_of_step(record.animations, services.stage.core.rnd))),
      services_(services),
      kit_(services.stage.kit),
      waypoints_(waypoints),
      store_(store),
      bubbleGroup_(speech.add_group()),
      motion_(parent.engine()) {
    name = "townsperson-" + record.id;
    each_frame([this] { keepBubbleOnScreen(false); });
}

void Townsperson::on_removed() {
    motion_.clear();
    // The group hangs under the speech layer, not under this figure, so it has to be removed by
    // hand.
    bubbleGroup_->remove();
    onShiverPlaybackDone = onParanoidPlaybackDone = nullptr;
}

void Townsperson::face(Facing side) {
    // A turn still under way would go on overwriting xScale.
    turn_.cancel();
    xScale = static_cast<int>(side);
}

// Walking.

void Townsperson::stand_on(const Waypoint& waypoint) {
    stop();
    currWaypoint_ = &waypoint;
    // Waypoints are foot points, while a position is the figure's middle. With a sprite 200 high,
    // feet at y 600 put the middle at 500.
    set_position(waypoint.worldPosition - root_offset());
}

void Townsperson::go_to(Point target, Callback on_complete) {
    removeWanderTap();
    walk(target, std::move(on_complete));
    // Has to follow `walk`, whose stop() clears motion_ and would end the turn at once.
    turn_ = motion_.tween(*this, {.xScale = static_cast<int>(side_of(target)), .time = kTurnTime});
}

void Townsperson::walk(Point target, Callback on_complete) {
    stop();
    play_at_pace("walk");
    const Point end = target - root_offset();
    // Time grows with distance, which keeps the speed even: 300 pixels take 3 s in normal mood and
    // 0.9 s when running.
    const Ms time = (end - position()).length() * pace_of(mood).timePerPixel;
    motion_.tween(*this, {.x = end.x, .y = end.y, .time = time, .on_complete = std::move(on_complete)});
}

void Townsperson::customPath(Path path, Callback onDone) {
    if (path.empty()) {
        if (onDone) return onDone();
        sprite->play("idle");
        return startWander();
    }
    // Set as each leg begins, so a walk that is cut short is later routed from the point it was
    // heading for. The path {6, 8} leads to 6, then recurses with {8}, and then with an empty path
    // that ends the walk.
    currWaypoint_ = path.front();
    path.erase(path.begin());
    face(side_of(currWaypoint_->worldPosition));
    walk(currWaypoint_->worldPosition, [this, path, onDone] { customPath(path, onDone); });
}

void Townsperson::moveToWaypoint(int number, Callback onDone) {
    const Waypoint* target = waypoints_.getWaypoint(number);
    if (!target) return;
    // Without a callback the walk goes ahead even so, because customPath is what ends it in
    // wandering.
    if (target == currWaypoint_ && onDone) return onDone();
    walk_to(*target, std::move(onDone));
}

void Townsperson::walk_to(const Waypoint& target, Callback onDone) {
    // Needs a current waypoint, so stand_on or a path must have come first.
    waypoints_.unclaimWaypoint(*currWaypoint_);
    customPath(waypoints_.route(*currWaypoint_, target), std::move(onDone));
}

void Townsperson::startWander() {
    removeWanderTap();
    wander_tap_ = sprite->on_touch([this](const TouchEvent& event) {
        if (event.began()) onTapped();
        return true;
    });
    if (idle_timer_.active()) engine().log.error("We are about to leak an idle timer!");
    idle_timer_.cancel();
    const Pace pace = pace_of(mood);
    idle_timer_ = motion_.after(Ms{kit_.core.rnd(pace.shortest_idle.count(), pace.longest_idle.count())}, [this] {
        // The new spot is claimed before walk_to frees the old one, so a stroll does not pick the
        // spot that its own claim still holds. When all nine are taken, the figure just stays
        // where it is.
        if (const Waypoint* target = waypoints_.claimNextOpenWaypoint()) walk_to(*target, {});
    });
}

// Standing.

void Townsperson::play_at_pace(std::string_view sequence) {
    sprite->timeScale = pace_of(mood).animTimeScale;
    sprite->play(sequence);
}

void Townsperson::setupIdle() {
    play_at_pace("idle");
    sprite->show_frame(kit_.core.rnd(sprite->frame_count()));
}

void Townsperson::settle(Facing side) {
    // Comes first, since setupIdle takes the animation speed from the mood.
    mood = Mood::normal;
    setupIdle();
    face(side);
}

void Townsperson::stop() {
    motion_.clear();
    shiver_anchor_.reset();
    // Not left paper-thin in the middle of a turn.
    face(xScale < 0 ? Facing::left : Facing::right);
}

void Townsperson::stopAndCelebrate() {
    removeWanderTap();
    stop();
    play_at_pace("celebrate");
}

void Townsperson::stopAndLookAtTruck() {
    removeWanderTap();
    stop();
    sprite->play("idle");
    face(Facing::left);
}

// Fear.

void Townsperson::stopAndShiver(int turns, int shivers) {
    stop();
    sprite->play("idle");
    // Set after stop(), which resets it, and before the first shiver step, which reads it.
    shiver_anchor_ = position();
    doShiverTransition(shivers, 1);
    face(kit_.core.rnd(2) == 1 ? Facing::left : Facing::right);
    beParanoid(turns);
}

// Swings to either side of the anchor and ends exactly on it. From x 400 a count of 3 goes to 401,
// 399 and 401 in 60 ms, then back to 400.
void Townsperson::doShiverTransition(int count, double offset) {
    const auto next = [this, left = counted_down(count), offset] {
        if (left != 0) return doShiverTransition(left, -offset);
        x = shiver_anchor_->x;
        call_once(onShiverPlaybackDone);
    };
    motion_.tween(*this, {.x = shiver_anchor_->x + offset, .time = kShiverStep, .on_complete = next});
}

void Townsperson::beParanoid(int count) {
    motion_.after(Ms{kit_.core.rnd(300, 500)}, [this, left = counted_down(count)] {
        xScale = -xScale;
        left != 0 ? beParanoid(left) : call_once(onParanoidPlaybackDone);
    });
}

void Townsperson::onTapped() {
    if (engine().now() < services_.next_tap_reaction) return;
    // The cool-down sits in the shared services, so one tap quiets the whole street for 5 s, even
    // if the person tapped is in no mood to react.
    services_.next_tap_reaction = engine().now() + kTapCoolDown;
    if (mood != Mood::normal) return;
    onParanoidPlaybackDone = [this] {
        // Not if something has meanwhile given it other things to do.
        if (wander_tap_.active()) startWander();
    };
    // Three turns take at least 900 ms and 30 shivers about 600 ms, so the end of the turns marks
    // the end of the fright. The tap handler stays on meanwhile, which is what the hook checks.
    stopAndShiver(3, 30);
    bark("#scared_customer_barks");
}

// Speech.

void Townsperson::bark(const std::string& lines_id, BarkOptions options) {
    const auto bubble = kit_.ui.dialog(*bubbleGroup_, {.speechText = kit_.strings.getRandomString(lines_id),
                                                       .position = {sprite->width() + kBubbleReach, 0},
                                                       .width = kBubbleWidth,
                                                       .fontSize = options.fontSize,
                                                       .dismissible = true,
                                                       .eat_clicks = true,
                                                       .customReadTime = options.read_time,
                                                       .onDone = std::move(options.onDone)});
    // Negative is up: a sprite 200 high and a bubble 100 high give -130, measured from the
    // figure's middle.
    spoken_y_ = -root_offset().y - 0.3 * bubble->height();
    bubble->y = spoken_y_;
    bubble_place_ = bubble->position();
    bubbleGroup_->to_front();
    keepBubbleOnScreen(true);
}

void Townsperson::removeBark() {
    kit_.ui.dismiss_dialog(*bubbleGroup_);
}

void Townsperson::keepBubbleOnScreen(bool at_once) {
    bubbleGroup_->set_position(shiver_anchor_.value_or(position()));
    const auto bubble = Bubbles::speechBubbleGroup(*bubbleGroup_);
    if (!bubble) return;
    const double side = side_on_screen(*bubble);
    bubble->setBubbleDirection(side > 0 ? 1 : -1);
    const Point place = below_the_signs(*bubble, side);
    // An unchanged target leaves a glide alone; restarting it on each frame would keep it from
    // getting anywhere.
    if (place == std::exchange(bubble_place_, place)) return;
    bubble->cancel_tweens(kDodge);
    if (at_once) {
        bubble->set_position(place);
    } else {
        bubble->tween({.x = place.x, .y = place.y, .time = kDodgeTime, .easing = ease::out_sine, .tag = kDodge});
    }
}

// Judged by where the bubble stands, or is gliding to.
double Townsperson::side_on_screen(const SpeechBubble& bubble) const {
    // The bubble keeps its side until it meets an edge there, so it does not flicker between the
    // two. Beside a sprite 100 wide it starts at 350, and after a dodge stands at -240 or 240.
    const double centre = bubbleGroup_->x + bubble_place_.x;
    const double half = bubble.bubble->width() / 2;
    // It keeps the margin from the edges that every bubble keeps.
    if (centre + half > kit_.core.env.W - bubble_clearance) return -(sprite->width() + kDodgedReach);
    if (centre - half < bubble_clearance) return sprite->width() + kDodgedReach;
    return bubble_place_.x;
}

// The signs hang above the street, and the bubble comes down under them rather than aside, away from whoever says it.
Point Townsperson::below_the_signs(const SpeechBubble& bubble, double side) const {
    const Point spoken{side, spoken_y_};
    const Bounds box = full_size_box(bubble).moved(spoken - bubble.position());
    // As wide as the bubble and open down to the bottom of the screen, so a box kept inside it can
    // only move down.
    const Bounds column{box.xMin, box.yMin, box.xMax, kit_.core.env.H};
    const std::optional<Point> drop = least_clearing_move(box, column, store_.signs());
    return drop ? spoken + *drop : spoken;
}

}  // namespace pellvane::town
