/*
 * Runs a small particle simulation on timers that start with the group. Two timers add bits to
 * `streamer_bits_`, and each frame `move_bits` passes every bit to `fly`, which moves it and
 * decides whether it stays in the list. Confetti leaves the list on landing and fades where it
 * lies, while a firework leaves it when its fuse runs out and is replaced by a burst of new
 * confetti.
 */
#include "worldmap/victory/confetti.hpp"

#include <numbers>

#include "core/core.hpp"
#include "engine/particles/emitter.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"

namespace pellvane {
namespace {

constexpr char kFolder[] = "_gfx/entities/baby_mode/";
constexpr std::array kPieces{"confetti_purple.png", "confetti_red.png", "confetti_green.png", "confetti_yellow.png"};
constexpr std::array kFireworks{"kittykat.png", "puppydog.png", "chick.png",  "bunny.png",
                                "elephant.png", "piggy.png",    "donkey.png", "panda.png"};

// Heights are above the bottom of the canvas.
constexpr double kLaneSpacing = 36;
constexpr double kThrowHeight = 500;
constexpr double kLaunchHeight = 72;
constexpr double kLaunchMargin = 50;

constexpr double kGravity = 0.005;  ///< Per millisecond squared.
constexpr Ms kThrowInterval = 100ms;
constexpr int kPiecesPerThrow = 2;
constexpr Ms kFireworkInterval = 1500ms;
constexpr Ms kFuse = 500ms;
constexpr int kPiecesPerBurst = 20;
constexpr Ms kGlitzTime = 1000ms;
constexpr Ms kLyingTime = 3000ms;
constexpr Ms kFadeTime = 500ms;

/// Drawn per second, given per millisecond.
double speed_between(Random& rnd, int slowest, int fastest) {
    return rnd(slowest, fastest) / 1000.0;
}

// The object removes itself when the tween ends, after `delay` and `time` together, so the caller
// need not keep track of it.
void fade_and_remove(DisplayObject& object, Ms time, Ms delay = 0ms) {
    object.tween({.alpha = 0, .time = time, .delay = delay, .on_complete = [&object] { object.remove(); }});
}

}  // namespace

Confetti::Confetti(Group& parent, StageServices& services) : Group(parent), services_(services) {
    for (Ref<Group>& each : lanes_) each = add_group();
    every(kThrowInterval, [this] {
        throw_from_side(0, 1);
        throw_from_side(services_.core.env.W, -1);
    });
    every(kFireworkInterval, [this] { launch_firework(); });
    each_frame([this] { move_bits(); });
}

double Confetti::lane_y(int number) const {
    // Lane 5 lies 36 above the bottom of the canvas and lane 1 lies 180 above it, so lanes further
    // back are higher up.
    return services_.core.env.H - kLaneSpacing * (kLaneCount + 1 - number);
}

Ref<Picture> Confetti::add_tumbled(int lane_number, const char* file, Point at) {
    return lane(lane_number).add_picture(std::string(kFolder) + file, {.at = at, .rotation = services_.core.rnd(360)});
}

void Confetti::throw_piece(int lane_number, Point from, Point velocity) {
    const char* file = services_.core.rnd.pick(kPieces);
    streamer_bits_.push_back(
        {.picture = add_tumbled(lane_number, file, from), .velocity = velocity, .tgt_y = lane_y(lane_number)});
}

void Confetti::throw_from_side(double edge_x, int direction) {
    Random& rnd = services_.core.rnd;
    // The lane is drawn once, so both pieces of a throw land at the same height.
    const int lane_number = rnd(kLaneCount);
    for (int piece = 0; piece < kPiecesPerThrow; ++piece) {
        const double across = speed_between(rnd, 100, 900);
        // At 0.8 to 0.9 per millisecond against a gravity of 0.005, a piece climbs roughly 64 to
        // 81 before it falls.
        const double up = speed_between(rnd, 800, 900);
        throw_piece(lane_number, {edge_x, services_.core.env.H - kThrowHeight}, {direction * across, -up});
    }
}

void Confetti::launch_firework() {
    Random& rnd = services_.core.rnd;
    const Environment& env = services_.core.env;
    const char* file = rnd.pick(kFireworks);
    const bool from_left = rnd(2) == 1;
    const double across = speed_between(rnd, 900, 1100);
    // At a speed of 2.0 the 500 ms fuse allows a climb of about 1000 - 625 = 375, so the toy
    // bursts some 447 above the bottom. The burst has to happen well above the lanes for its
    // confetti to have somewhere to fall.
    const double up = speed_between(rnd, 1700, 2200);
    const Point from{from_left ? -kLaunchMargin : env.W + kLaunchMargin, env.H - kLaunchHeight};
    streamer_bits_.push_back({.picture = add_tumbled(kLaneCount, file, from),
                              .velocity = {from_left ? across : -across, -up},
                              .fuse = kFuse});
}

void Confetti::burst(Picture& firework) {
    Random& rnd = services_.core.rnd;
    fade_and_remove(*services_.effects.glitz(lane(kLaneCount), firework.position()), kGlitzTime);
    services_.kit.sound.play("pinata-" + std::to_string(rnd(4, 5)));
    for (int piece = 0; piece < kPiecesPerBurst; ++piece) {
        const int lane_number = rnd(kLaneCount);
        // Angles cover the full circle, so some pieces start downwards and land sooner.
        const double angle = 2 * std::numbers::pi * rnd();
        const double speed = speed_between(rnd, 600, 1000);
        throw_piece(lane_number, firework.position(), Point{std::cos(angle), std::sin(angle)} * speed);
    }
    // The removal comes last because the glitz and each piece take their starting point from the
    // firework's position.
    firework.remove();
}

void Confetti::move_bits() {
    // A burst adds to the list, so the pass is over the bits that there were before it.
    for (Bit& bit : std::exchange(streamer_bits_, {})) {
        // Bits still flying go back into the list behind any confetti that a burst has just added.
        // That new confetti makes its first move in the next pass.
        if (fly(bit)) streamer_bits_.push_back(std::move(bit));
    }
}

bool Confetti::fly(Bit& bit) {
    // The move uses the velocity from before this step's gravity. Both are scaled by the fixed
    // `kStep`, as speeds are per millisecond.
    bit.picture->translate(bit.velocity * kStep.count());
    bit.velocity.y += kGravity * kStep.count();
    if (!bit.fuse) {
        // Values of y grow downwards, so a smaller y is still above the lane. A landed piece lies
        // for 3000 ms and then fades for 500 ms, no longer moved by this class.
        if (bit.picture->y < bit.tgt_y) return true;
        fade_and_remove(*bit.picture, kFadeTime, kLyingTime);
        return false;
    }
    // The fuse is tested before it is shortened, so the burst comes on the step after the one that
    // used it up.
    if (*bit.fuse <= 0ms) {
        burst(*bit.picture);
        return false;
    }
    *bit.fuse -= kStep;
    return true;
}

}  // namespace pellvane
