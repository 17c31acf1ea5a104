/*
 * Picks which customer reviews a visit, then a review text to match a mood. Each mood has its own
 * pool of unused text numbers, which shrinks with each review and is refilled once empty.
 */
#include "kitchen/builder/reviews.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr int kGoodPerformance = 50;
constexpr int kMostRedraws = 30;

}  // namespace

Outcome choose_reviewer(const KitchenSummary& summary, Random& rnd) {
    const bool wants_angry = summary.performance() < kGoodPerformance;
    Outcome reviewer = rnd.pick(summary.moods);
    // With 49 normal customers and one angry, performance is 49, so the angry one is wanted; 30
    // redraws may still miss them, and then the last draw stands.
    for (int redraw = 0; redraw < kMostRedraws && (reviewer.mood == Mood::angry) != wants_angry; ++redraw) {
        reviewer = rnd.pick(summary.moods);
    }
    return reviewer;
}

std::string Reviews::get_random_review(Mood mood) {
    const std::string list = "#" + std::string(name_of(mood)) + "_reviews";
    const int count = kit_.strings.count(list);
    std::vector<int>& unused = unused_[mood];
    // Another language may have a shorter list.
    std::erase_if(unused, [count](int index) { return index > count; });
    if (unused.empty()) {
        // Texts are numbered from 1. A count of 0 still yields the number 1, so the pick below has
        // something to draw.
        for (int index = 1; index <= std::max(count, 1); ++index) unused.push_back(index);
    }
    const int index = kit_.core.rnd.pick(unused);
    std::erase(unused, index);
    return kit_.strings.getindex(list, index);
}

}  // namespace pellvane::kitchen
