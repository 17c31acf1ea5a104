#pragma once

#include <set>
#include <string>

namespace pellvane {

class Engine;

/// Draws numbered variants in passes: none twice in a pass, and none twice in a row.
class NonRepeatSet {
public:
    explicit NonRepeatSet(std::string name = "<no name>") : name_(std::move(name)) {}

    /// A number from 1 to `n`.
    int non_repeat(Engine& engine, int n);

private:
    std::string name_;
    std::set<int> used_;
    int last_chosen_ = 0;
};

}  // namespace pellvane
