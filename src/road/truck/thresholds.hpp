#pragma once

#include <vector>

#include "engine/motion/task.hpp"

namespace pellvane {

/// Calls back as a falling stat passes shares of its maximum: each once, the highest first.
class ThresholdEvents {
public:
    double max = 0;

    /// Events of the same share fire in the order added.
    void add(double amt, Callback func);
    void fire(double value);
    /// Lets all of them fire again.
    void rewind() { next_ = 0; }

private:
    struct Event {
        double amt;
        Callback func;
    };

    std::vector<Event> events_;
    std::size_t next_ = 0;
};

}  // namespace pellvane
