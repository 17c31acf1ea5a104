#pragma once

#include <gtest/gtest.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {

/// The kit on the baked assets, with a record of the sounds that start and a list for callbacks to leave marks in.
class KitTest : public ::testing::Test {
protected:
    using Marks = std::vector<std::string>;

    KitTest() {
        kit.strings.setLanguage(en_US);
        scope.listen(engine.audio.started,
                     [this](const std::string& path) { heard.push_back(std::filesystem::path(path).stem()); });
    }
    ~KitTest() override { engine.shut_down(); }

    Callback mark(std::string text) {
        return [this, text = std::move(text)] { marks.push_back(text); };
    }
    Marks take_marks() { return std::exchange(marks, {}); }
    void touch(TouchPhase phase, Point at) { engine.input.feed_touch(phase, at, 0); }
    void click_on(const DisplayObject& object) { click(engine, object.content_bounds().centre()); }
    /// Marks every touch that ends unclaimed with "below".
    void watch_below() {
        scope.listen(engine.input.touched, [this](const TouchEvent& event) {
            if (event.ended()) marks.push_back("below");
            return true;
        });
    }

    Sandbox sandbox;
    Marks marks;
    Marks heard;
    Engine engine{sandbox.options()};
    Core core{engine};
    Kit kit{core};
    Group& root = engine.display.root();
    Scope scope{engine};
};

}  // namespace pellvane::test
