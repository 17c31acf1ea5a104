#pragma once

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace pellvane::test {

/// A headless engine with no assets, a scope, and a list for callbacks to leave their marks in.
class BareEngine : public ::testing::Test {
protected:
    using Marks = std::vector<std::string>;

    Callback mark(std::string text) {
        return [this, text = std::move(text)] { marks.push_back(text); };
    }

    Sandbox sandbox;
    Marks marks;
    Engine engine{sandbox.options_with_own_assets()};
    Group& root = engine.display.root();
    Scope scope{engine};
};

}  // namespace pellvane::test
