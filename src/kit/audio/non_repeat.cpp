/*
 * Redraws until a number is new to the pass; a full pass restarts holding just its last number,
 * which prevents an immediate repeat.
 */
#include "kit/audio/non_repeat.hpp"

#include "engine/engine.hpp"

namespace pellvane {

int NonRepeatSet::non_repeat(Engine& engine, int n) {
    if (n < 2) return 1;
    if (std::ssize(used_) >= n) {
        engine.log.info("NON-REPEAT: " + name_ + " just filled up. emptying to start over.");
        used_ = {last_chosen_};
    }
    do {
        last_chosen_ = engine.random.whole(1, n);
    } while (!used_.insert(last_chosen_).second);
    return last_chosen_;
}

}  // namespace pellvane
