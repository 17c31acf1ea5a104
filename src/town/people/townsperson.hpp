#pragma once

#include "engine/display/group.hpp"
#include "engine/display/sprite.hpp"
#include "kit/messages/speech_bubble.hpp"
#include "kitchen/customers/roster.hpp"
#include "town/people/waypoints.hpp"

namespace pellvane {
struct Kit;
struct TownServices;
}  // namespace pellvane

namespace pellvane::town {

class Storefront;

/// Sets the pace of every walk, and how long the pauses between strolls are.
enum class Mood { normal, restless, running };

enum class Facing { left = -1, right = 1 };

struct BarkOptions {
    Callback onDone;  ///< When the bubble has gone.
    double fontSize = 40;
    Ms read_time = speech_bubble_time;
};

/// A customer as seen in the street: idles, strolls, runs, shivers, cheers and says short lines. Its origin is the
/// middle of the figure, and every group that it is put in lies at the canvas's origin.
class Townsperson : public Group {
public:
    /// As a count of turns or shivers: until stopped.
    static constexpr int kEndless = -1;

    /// Its speech bubbles go into `speech`, clear of the depth order, and leave the store's signs in sight.
    Townsperson(Group& parent, TownServices& services, const CustomerRecord& record, Waypoints& waypoints,
                Group& speech, const Storefront& store);

    const CustomerRecord& data;
    const Ref<Sprite> sprite;
    Mood mood = Mood::normal;
    /// Each is called once, when that motion of `stopAndShiver` has ended.
    Callback onShiverPlaybackDone;
    Callback onParanoidPlaybackDone;

    Point feet() const { return position() + root_offset(); }
    /// From its middle to its feet.
    Point root_offset() const { return {0, sprite->height() / 2}; }
    void face(Facing side);

    void stand_on(const Waypoint& waypoint);
    /// Walks straight to a foot point.
    void go_to(Point target, Callback on_complete = {});
    /// Without `onDone` these two end in wandering.
    void customPath(Path path, Callback onDone = {});
    void moveToWaypoint(int number, Callback onDone = {});
    /// Strolls from waypoint to waypoint from now on, and can be startled by a tap.
    void startWander();
    void removeWanderTap() { wander_tap_.cancel(); }

    /// Idles, out of step with the others.
    void setupIdle();
    /// Calms down and idles where it is.
    void settle(Facing side);
    /// Ends every motion, and leaves the animation as it is.
    void stop();
    void stopAndCelebrate();
    void stopAndLookAtTruck();
    /// Looks to and fro, and trembles.
    void stopAndShiver(int turns, int shivers);

    /// Says a random line of a list.
    void bark(const std::string& lines_id, BarkOptions options = {});
    void removeBark();

private:
    void play_at_pace(std::string_view sequence);
    void walk(Point target, Callback on_complete);
    Facing side_of(Point target) const { return target.x < x ? Facing::left : Facing::right; }
    void walk_to(const Waypoint& target, Callback onDone);
    void doShiverTransition(int count, double offset);
    void beParanoid(int count);
    void onTapped();
    /// Keeps the bubble to the side of the figure that has room for it, and below the store's signs; a bubble on show
    /// glides there.
    void keepBubbleOnScreen(bool at_once);
    /// The side of the figure, as the bubble's x, that keeps the bubble on the screen.
    double side_on_screen(const SpeechBubble& bubble) const;
    /// Where the bubble stands on that side, lowered as far as it must be to leave the signs in sight.
    Point below_the_signs(const SpeechBubble& bubble, double side) const;
    void on_removed() override;

    TownServices& services_;
    Kit& kit_;
    Waypoints& waypoints_;
    const Storefront& store_;
    const Waypoint* currWaypoint_ = nullptr;  ///< Where it stands, or is heading.
    Ref<Group> bubbleGroup_;
    std::optional<Point> shiver_anchor_;  ///< Holds the bubble steady.
    Point bubble_place_;                  ///< Where the bubble stands beside the figure, or is gliding to.
    double spoken_y_ = 0;                 ///< The bubble's height over the figure, where no sign is in its way.
    Handle wander_tap_;
    Handle idle_timer_;
    Handle turn_;
    Scope motion_;
};

}  // namespace pellvane::town
