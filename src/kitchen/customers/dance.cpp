/*
 * Keeps an object swaying: each tween, on completing, starts its mirror image, so rocking and
 * bobbing run side by side, a full rock taking 800 ms and a full bob 400 ms.
 */
#include "kitchen/customers/dance.hpp"

#include <cmath>

namespace pellvane::kitchen {
namespace {

constexpr double kHop = 10;

void rock(Owner& owner, DisplayObject& dancer, double degrees) {
    const auto rock_back = [&owner, &dancer, degrees] { rock(owner, dancer, -degrees); };
    owner.tween(dancer, {.rotation = degrees, .time = 400ms, .on_complete = rock_back});
}

void bob(Owner& owner, DisplayObject& dancer, double rest_y, double offset) {
    const auto bob_back = [&owner, &dancer, rest_y, offset] { bob(owner, dancer, rest_y, -offset); };
    owner.tween(dancer, {.y = rest_y + offset, .time = 200ms, .on_complete = bob_back});
}

}  // namespace

double zigzag(double cycles) {
    // A quarter of a cycle gives 1 - |1 - 0.5| = 0.5, half a cycle gives 1, and 1.25 gives 0.5
    // again.
    return 1 - std::abs(1 - 2 * (cycles - std::floor(cycles)));
}

void dance(Owner& owner, DisplayObject& dancer, double degrees, double rest_y) {
    rock(owner, dancer, degrees);
    bob(owner, dancer, rest_y, kHop);
}

}  // namespace pellvane::kitchen
