/*
 * Runs least_clearing_move over a table of boxes on one canvas and compares each move with the
 * expected one. The expected distances are built on bubble_clearance, so they follow a change of
 * that gap.
 */
#include <gtest/gtest.h>

#include "kit/messages/clear_place.hpp"

namespace pellvane::test {
namespace {

constexpr Bounds kCanvas{0, 0, 1000, 600};

struct Case {
    const char* what;
    Bounds box;
    std::vector<Bounds> must, rather;
    // Empty when no move will do, while {0, 0} says that the box may stay.
    std::optional<Point> move;
};

TEST(ClearPlace, MovesTheLeastThatClearsWhatItMustAndRather) {
    // In "just below what it covers", the obstacle ends at y 110 and the box starts at 100, so it
    // goes down by 10 plus the clearance.
    const Case cases[] = {
        {"clear already", {100, 100, 300, 200}, {{400, 100, 500, 200}}, {}, Point{0, 0}},
        {"off the top", {100, -50, 300, 50}, {}, {}, Point{0, 50}},
        {"off the right", {900, 100, 1100, 200}, {}, {}, Point{-100, 0}},
        {"just below what it covers", {100, 100, 300, 200}, {{90, 80, 310, 110}}, {}, Point{0, 10 + bubble_clearance}},
        {"aside, where that is nearer", {100, 100, 300, 200}, {{280, 0, 400, 600}}, {}, Point{-20 - bubble_clearance, 0}},
        {"round two at once", {100, 100, 300, 200}, {{90, 80, 310, 110}}, {{290, 100, 400, 300}},
         Point{-10 - bubble_clearance, 10 + bubble_clearance}},
        {"covering the least where nothing is clear", {0, 0, 1000, 100}, {}, {{0, 0, 500, 600}, {500, 0, 1000, 50}},
         Point{0, 50 + bubble_clearance}},
        {"none where it cannot clear what it must", {0, 0, 1000, 600}, {{10, 10, 20, 20}}, {}, std::nullopt},
    };
    for (const Case& one : cases) {
        const std::optional<Point> move = least_clearing_move(one.box, kCanvas, one.must, one.rather);
        // Stops the test on a mismatch, because the lines below dereference both moves.
        ASSERT_EQ(move.has_value(), one.move.has_value()) << one.what;
        if (!move) continue;
        EXPECT_NEAR(move->x, one.move->x, 1e-9) << one.what;
        EXPECT_NEAR(move->y, one.move->y, 1e-9) << one.what;
    }
}

}  // namespace
}  // namespace pellvane::test
