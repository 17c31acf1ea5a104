/*
 * Runs a loop on the calling thread and on as many helpers as a shared budget of threads allows.
 * All of them draw indices from one atomic counter until it passes the count, and the caller looks
 * for spare budget again before each job of its own. Exceptions are kept by index and rethrown
 * once the helpers are joined.
 */
#include "bake/workers.hpp"

#include <exception>
#include <thread>

namespace pellvane::bake {
namespace {

/// Hands out the indices of a loop, each once, and keeps what their jobs throw.
class Loop {
public:
    Loop(std::size_t count, const std::function<void(std::size_t)>& job) : job_(job), failures_(count) {}

    bool has_several_left() const { return next_ + 1 < failures_.size(); }

    bool run_one() {
        const std::size_t index = next_++;
        if (index >= failures_.size()) return false;
        try {
            job_(index);
        } catch (...) {
            failures_[index] = std::current_exception();
        }
        return true;
    }

    void rethrow() const {
        for (const std::exception_ptr& failure : failures_)
            if (failure) std::rethrow_exception(failure);
    }

private:
    const std::function<void(std::size_t)>& job_;
    std::vector<std::exception_ptr> failures_;
    std::atomic<std::size_t> next_ = 0;
};

}  // namespace

bool Workers::take_spare() {
    int spare = spare_;
    while (spare > 0)
        if (spare_.compare_exchange_weak(spare, spare - 1)) return true;
    return false;
}

void Workers::for_each(std::size_t count, const std::function<void(std::size_t)>& job) {
    Loop loop(count, job);
    const auto work = [&] {
        while (loop.run_one()) continue;
        ++spare_;
    };
    std::vector<std::jthread> threads;
    do {
        while (loop.has_several_left() && take_spare()) threads.emplace_back(work);
    } while (loop.run_one());
    // While this thread only waits, another may work in its place.
    ++spare_;
    threads.clear();
    // If another loop took the lent place, the count can drop to -1 here until that work ends, so
    // take_spare asks for more than zero.
    --spare_;
    loop.rethrow();
}

}  // namespace pellvane::bake
