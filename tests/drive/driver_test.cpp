/*
 * Checks the driver's script commands against a known panel of four labels, laid on a canvas with
 * no scene opened. A tap pushes the length of the label's text, and the fixture publishes that
 * list as state.clicked, so a script can check its own clicks. The tests play scripts through
 * complaint_about and look at what comes back, where an empty string means that the script ended
 * without a complaint.
 */
#include "drive/driver.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/complaint.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

/// The game, with a panel of its own laid over whatever is showing.
class Scripts : public testing::Test {
protected:
    Scripts() {
        const auto panel = driver.engine().display.root().add_container({200, 100}, {.x = 300, .y = 300});
        add_label(*panel, " Buy \"hot\"\nsauce ", {.y = -20});
        add_label(*panel, "Buy", {.y = 30, .name = "buy"});
        // The panel reaches 50 below its middle, so a label at 200 is clipped away.
        add_label(*panel, "Scrolled away", {.y = 200});
        add_label(*panel, "Hidden", {.visible = false});
        driver.add_state([this](Driver::Json& state) { state["clicked"] = clicked; });
    }

    void add_label(Group& panel, const std::string& text, const Place& place) {
        panel.add_text({.text = text, .font = "minipixel.ttf", .fontSize = 16}, place)
            ->on_tap([this, text](const TapEvent&) {
                // Sizes tell the labels apart: 3 for the short one and 17 for the long one, with
                // its outer spaces, quotes and line break counted.
                clicked.push_back(text.size());
                return true;
            });
    }

    std::string run(const std::string& script) { return complaint_about(driver, script); }

    Sandbox sandbox;
    std::ostringstream out;
    std::vector<std::size_t> clicked;
    // Declared last, as it is built from the sandbox and the stream and has to be destroyed before
    // them.
    Driver driver{{.engine = sandbox.options(), .open_first_scene = false}, out};
};

TEST_F(Scripts, FindClickAndCheckWhatIsOnScreen) {
    EXPECT_EQ(run(R"(
        # The exact text wins over one that contains it.
        click text "Buy"
        click text "Buy \"hot\" sauce"  # Line breaks make no difference.
        click name buy
        expect state.clicked [3,17,3]
        expect state.clicked.length >= 3
        expect state.clicked.9 null
        expect no text Hidden
        expect no text "Scrolled away"
        until state.time > 1000
        tree)"),
              "");
    const auto tree = Driver::Json::parse(out.str());
    const auto buy = std::ranges::find(tree, "buy", [](const auto& entry) { return entry.value("name", ""); });
    ASSERT_NE(buy, tree.end());
    // The label is centred on the panel's middle at 300, so a left edge at 288 means a width of
    // 24.
    EXPECT_EQ((*buy)["bounds"][0], 288);
}

TEST_F(Scripts, AFailureTellsItsLineAndWhy) {
    const std::pair<std::string, std::string> cases[]{{"dance", "no such command"},
                                                      {"wait soon", "not a number"},
                                                      {"click 5", "missing"},
                                                      {"release now", "too many"},
                                                      {"click text \"Buy", "not closed"},
                                                      {"click text Hidden", "no text on screen"},
                                                      {"scene nowhere", "no such scene"},
                                                      {"expect state.clicked.length 1", "it is 0"},
                                                      {"expect state.absent < 5", "is null"},
                                                      {"until name nobody within 100", "in vain"}};
    for (const auto& [line, reason] : cases) {
        const std::string complaint = run("\n" + line + "\nstate");
        EXPECT_TRUE(complaint.starts_with("line 2: " + line) && complaint.find(reason) != complaint.npos) << complaint;
    }
    EXPECT_EQ(out.str(), "");
}

TEST_F(Scripts, TakeADevicesOwnWay) {
    // The driver plays as a desktop here, so the ios click on a name that does not exist is
    // skipped, and stop ends the script before the unknown command.
    EXPECT_EQ(run("if device desktop then click name buy\nif device ios then click name nobody\nstop\ndance"), "");
    EXPECT_EQ(run("expect state.clicked [3]"), "");
    EXPECT_NE(run("if device phone then wait 1").find("there is no device \"phone\""), std::string::npos);
    EXPECT_NE(run("if device ios wait 1").find("\"then\""), std::string::npos);
}

}  // namespace
}  // namespace pellvane::test
