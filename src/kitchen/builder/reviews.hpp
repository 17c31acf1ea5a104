#pragma once

#include <map>

#include "core/random.hpp"
#include "kitchen/builder/summary.hpp"

namespace pellvane::kitchen {

/// Who reviews the visit: somebody whose mood fits how it went, if a fair search finds one. It had a customer.
Outcome choose_reviewer(const KitchenSummary& summary, Random& rnd);

/// The customers' write-ups. None is repeated until its mood has run out of them, for as long as the game runs.
class Reviews {
public:
    explicit Reviews(Kit& kit) : kit_(kit) {}

    std::string get_random_review(Mood mood);

private:
    Kit& kit_;
    std::map<Mood, std::vector<int>> unused_;
};

}  // namespace pellvane::kitchen
