/*
 * Places quests by trial: it draws a free city, walks two random roads from it and, if the far end
 * is free too, stores the quest on its starting city. Both ends then go into used_, which keeps
 * them out of later draws.
 */
#include "world/quest_placement.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/random.hpp"
#include "engine/base/log.hpp"

namespace pellvane {

namespace {

constexpr int kMaxAttempts = 1000;
constexpr int kHops = 2;
constexpr int kTriesPerHop = 6;
constexpr int kFugitivePercent = 50;
constexpr int kMinReward = 90;
constexpr int kMaxReward = 120;
constexpr int kFargo = 50;
constexpr int kIgnace = 64;

class QuestPlacer {
public:
    QuestPlacer(CityTable& cities, Random& rnd, Log& log) : cities_(cities), rnd_(rnd), log_(log) {}

    void place_all() {
        int placed = 0;
        std::optional<int> start = first_start();
        // A failed walk costs an attempt as well, so a crowded world ends the loop at
        // kMaxAttempts, or sooner when no free city is left.
        for (int attempt = 0; start && placed < kQuestsPerWorld && attempt < kMaxAttempts; ++attempt) {
            if (place_from(*start)) ++placed;
            start = free_city();
        }
        if (placed < kQuestsPerWorld) log_.warning(fmt::format("This world has room for {} quests only", placed));
    }

private:
    /// The first quest is tried next door, so that the player meets one early.
    std::optional<int> first_start() {
        const auto& links = cities_[starting_city].connect;
        return links.empty() ? free_city() : rnd_.pick(links).city;
    }

    std::optional<int> free_city() {
        std::vector<int> free;
        for (const CityRecord& city : cities_) {
            if (!city.destroyed && !city.connect.empty() && !used_.contains(city.index)) free.push_back(city.index);
        }
        return free.empty() ? std::nullopt : std::optional(rnd_.pick(free));
    }

    // A failure marks nothing as used, so the same start may be drawn again.
    bool place_from(int start) {
        const std::optional<int> end = walk_from(start);
        if (!end || used_.contains(*end)) {
            log_.info("Quest FAILED");
            return false;
        }
        used_.insert({start, *end});
        const auto quest = std::make_shared<QuestRecord>(make_quest(start, *end));
        // make_quest() may have swapped the ends, so the city is taken from the quest and not from
        // the start argument.
        cities_[quest->start].quest = quest;
        return true;
    }

    // The walk includes its start, so two hops end at three cities. The middle one is not marked
    // and can still belong to another quest.
    std::optional<int> walk_from(int start) {
        std::vector<int> walk{start};
        while (std::ssize(walk) <= kHops) {
            if (!hop(walk)) return std::nullopt;
        }
        return walk.back();
    }

    bool hop(std::vector<int>& walk) {
        const CityRecord& here = cities_[walk.back()];
        // A neighbour already on the walk uses up a try, so a city whose only road leads back
        // fails after six.
        for (int tries = 0; tries < kTriesPerHop && !here.connect.empty(); ++tries) {
            const int next = rnd_.pick(here.connect).city;
            if (std::ranges::find(walk, next) != walk.end()) continue;
            walk.push_back(next);
            return true;
        }
        log_.info("FAILURE: tried 6 times to find a way on from " + here.name);
        return false;
    }

    QuestRecord make_quest(int start, int end) {
        QuestRecord quest{.start = start, .destination = end};
        quest.kind = rnd_(100) <= kFugitivePercent ? QuestKind::fugitive : QuestKind::package;
        quest.reward = rnd_(kMinReward, kMaxReward);
        quest.reward_type = cities_[end].garage ? Currency::scrap : Currency::cash;
        // Deliveries lead north, the way that the player is going.
        if (cities_[end].xy.y > cities_[start].xy.y) std::swap(quest.start, quest.destination);
        quest.id = fmt::format("{}-{}", quest.start, quest.destination);
        return quest;
    }

    CityTable& cities_;
    Random& rnd_;
    Log& log_;
    // Listing these four from the outset keeps free_city() from drawing them and walks from ending
    // at them.
    std::set<int> used_{starting_city, winnipeg_city, kFargo, kIgnace};
};

}  // namespace

void place_quests(CityTable& cities, Random& rnd, Log& log) {
    QuestPlacer(cities, rnd, log).place_all();
}

}  // namespace pellvane
