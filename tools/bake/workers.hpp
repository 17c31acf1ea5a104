#pragma once

#include <atomic>
#include <functional>
#include <type_traits>
#include <vector>

namespace pellvane::bake {

/// A budget of threads for parallel loops. Loops may nest: an inner one takes up threads as the outer one runs dry.
class Workers {
public:
    explicit Workers(int threads) : spare_(threads - 1) {}

    /// Runs `job` for every index. If any throw, all still run, and the exception of the lowest index is passed on.
    void for_each(std::size_t count, const std::function<void(std::size_t)>& job);

    /// The results of `job` for every item, in their order.
    template <class Item, class Job>
    auto map(const std::vector<Item>& items, Job job) {
        std::vector<std::invoke_result_t<Job, const Item&>> results(items.size());
        for_each(items.size(), [&](std::size_t i) { results[i] = job(items[i]); });
        return results;
    }

private:
    bool take_spare();

    std::atomic<int> spare_;
};

}  // namespace pellvane::bake
