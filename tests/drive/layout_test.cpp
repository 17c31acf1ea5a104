/*
 * Lays out small screens of texts, buttons and plates by hand, and compares the faults that the
 * layout check finds with the exact list expected. Later additions are drawn in front, so the
 * order in which a test adds its parts often decides the result. Most tests read faults(), which
 * turns the findings into lines of kinds and names. Parts that should be let off stand beside the
 * faulty ones, and would show up as extra lines.
 */
#include "drive/layout.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/game.hpp"
#include "core/display/texts.hpp"
#include "drive/complaint.hpp"
#include "drive/driver.hpp"
#include "engine/display/shapes.hpp"
#include "kit/controls/framed_plate.hpp"
#include "kit/controls/scroll_view.hpp"
#include "kit/messages/simple_bubble.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

/// A bare canvas of 1136 x 640, on which each test lays out a screen of its own.
class Layouts : public testing::Test {
protected:
    static constexpr const char* kFont = "minipixel.ttf";

    Ref<Text> text(Group& parent, const std::string& name, Point at, const std::string& reads = "Tacos") {
        return parent.add_text({.text = reads, .font = kFont, .fontSize = 30}, {.at = at, .name = name});
    }

    Ref<Rectangle> button(Group& parent, const std::string& name, Point at, Size size = {120, 60}) {
        const auto control = parent.add_rect(size, {.at = at, .name = name});
        // The handler is there to make a plain rectangle something that can be tapped.
        control->on_tap([](const TapEvent&) { return true; });
        return control;
    }

    /// Each fault as "cut NAME" or "overlap NAME NAME", back to front.
    std::vector<std::string> faults() const {
        std::vector<std::string> found;
        for (const LayoutFault& fault : LayoutCheck(driver.pilot()).faults()) {
            std::string line(name_of(fault.kind));
            for (const LayoutPart& part : fault.parts) line += " " + label_of(*part.object);
            found.push_back(line);
        }
        return found;
    }

    static std::string label_of(const DisplayObject& object) {
        // An unnamed part goes by its parent's name, as the slices of a framed plate do. A part
        // without a parent keeps its own name, even an empty one.
        return object.name.empty() && object.parent() ? object.parent()->name : object.name;
    }

    std::string run(const std::string& script) { return complaint_about(driver, script); }

    Sandbox sandbox;
    std::ostringstream out;
    Driver driver{{.engine = sandbox.options(), .open_first_scene = false}, out};
    Group& root = driver.engine().display.root();
};

TEST_F(Layouts, FindTextsAndControlsThatTheCanvasOrAContainerCuts) {
    // Centred 6 short of the right edge at 1136, so nearly half of the word falls outside.
    text(root, "past-the-right", {1130, 100});
    text(root, "whole", {568, 100});
    const auto panel = root.add_container({200, 100}, {.x = 300, .y = 400});
    text(*panel, "in-the-panel", {0, 0});
    // The panel reaches 50 below its middle, so its lower edge runs through this text.
    text(*panel, "cut-by-the-panel", {0, 50});
    // Being 60 high around y 10, it runs from -20 to 40.
    button(root, "above-the-top", {568, 10});
    button(root, "counter", {40, 400});  // Runs off the left edge on purpose, with the room.
    button(root, "hidden-off-the-left", {0, 300})->isVisible = false;
    EXPECT_EQ(faults(), (std::vector<std::string>{"cut past-the-right", "cut cut-by-the-panel", "cut above-the-top"}));
}

TEST_F(Layouts, FindBoxesBehindTextsThatTheCanvasCuts) {
    const auto plate = [&](Group& parent, const std::string& name, Point at, bool with_text) {
        // At 600 wide, a plate around 852 ends at 1152, 16 past the canvas, while one around 568
        // runs from 268 to 868 and fits.
        parent.add_rounded_rect({600, 120}, 10, {.at = at, .alpha = 0.5, .fill = colors::black, .name = name});
        if (with_text) text(parent, name + "-text", at, "A fact about the city");
    };
    plate(root, "past-the-right", {852, 300}, true);  // As the fact stood in a town, from 548 to 1152.
    plate(root, "whole", {568, 500}, true);
    plate(root, "bare-past-the-left", {100, 100}, false);
    // Reaches from 550 to 670, past the bottom at 640, and is expected to pass all the same.
    plate(*root.add_group({.x = 568, .y = 640, .name = "score"}), "hanging", {0, -30}, true);
    // Runs from -50 to 250. The text at 180 is whole itself, but the plate behind it is cut.
    add_framed_plate(root, {300, 80}, {.at = Point{100, 300}, .name = "framed-past-the-left"});
    text(root, "framed-text", {180, 300}, "Scrap");
    EXPECT_EQ(faults(), (std::vector<std::string>{"cut past-the-right", "cut framed-past-the-left"}));
}

TEST_F(Layouts, FindTextsThatOverlapTextsOrControls) {
    text(root, "first", {300, 100}, "Tacos al pastor");
    text(root, "second", {360, 110}, "Nachos");
    text(root, "apart", {800, 100});
    // The text is added first, so the button lies over it. A text added after its button, as in
    // the next test, passes as its label.
    text(root, "under-a-button", {300, 300});
    button(root, "covering", {330, 300});
    // Starts at 390, just where the button before it ends.
    button(root, "beside-a-button", {450, 300});  // Controls may touch controls.
    // Stands on the text named apart, but at alpha 0 there is nothing to see.
    text(root, "faded", {800, 110})->alpha = 0;
    EXPECT_EQ(faults(), (std::vector<std::string>{"overlap first second", "overlap under-a-button covering"}));
}

TEST_F(Layouts, LeaveAloneWhatIsMeantToBeSo) {
    button(root, "with-a-label", {200, 100});
    text(root, "its-label", {200, 100});
    const auto held = root.add_group({.x = 500, .y = 100, .name = "holding-its-label"});
    held->on_tap([](const TapEvent&) { return true; });
    held->add_rect({100, 40});
    // Runs past the 100 of the rectangle, but belongs to the group that takes the tap.
    text(*held, "held", {0, 0}, "A long label that runs out of it");
    create_shadowed_text(root, {.text = "Shadowed", .font = kFont, .fontSize = 30}, {.at = Point{800, 100}});
    const auto rows = root.add<ScrollView>(ScrollViewOptions{.x = 300, .y = 400, .width = 200, .height = 100});
    rows->insert(*root.add_text({.text = "A row out of sight", .font = kFont, .fontSize = 30}, {.x = 100, .y = 90}));
    // Spans 68 to 1068 by 200 to 600, so the text at 568, 500 lies well within it.
    const auto panel = root.add_rect({1000, 400}, {.x = 568, .y = 400, .name = "surface"});
    panel->on_tap([](const TapEvent&) { return true; });
    text(root, "on-the-surface", {568, 500});
    // A label across the seam of a framed plate's slices lies on the one plate.
    const auto shade = add_framed_plate(root, {200, 100}, {.at = Point{900, 250}, .name = "shade"});
    shade->block_input();
    text(root, "across-its-rim", {900, 290}, "x3");
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

TEST_F(Layouts, FindControlsWhoseMiddleAnotherInFrontTakesTheTapsOf) {
    button(root, "behind", {300, 300});
    // Spans 280 to 320 by 250 to 350, and so covers the middle of the button behind it at 300,
    // 300.
    button(root, "in-front", {300, 300}, {40, 100});
    button(root, "edge-covered", {600, 300});
    button(root, "over-its-edge", {650, 320}, {40, 40});  // Its middle is still its own.
    const auto held = root.add_group({.x = 300, .y = 500, .name = "holding-a-button"});
    held->on_tap([](const TapEvent&) { return true; });
    button(*held, "held-button", {0, 0});
    button(root, "shade", {600, 500}, {300, 100});  // A backing, under what it holds.
    button(root, "on-the-shade", {600, 500}, {40, 40});
    button(root, "copy", {800, 500});  // Copies of one good, stacked alike.
    button(root, "copy", {800, 500});
    button(root, "keeper", {950, 300});  // Behind his counter, which takes the same taps.
    button(root, "counter", {950, 330}, {200, 100});
    EXPECT_EQ(faults(), std::vector<std::string>{"unreachable behind in-front"});
}

TEST_F(Layouts, FindPriceSignsInFrontOfTheGoodsThatTheyPrice) {
    button(root, "good-rocket", {300, 300}, {96, 100});
    // Its lower edge at 265 reaches over the good's top at 250 but not its middle at 300, so the
    // fault is the sign's place in front and not an unreachable good.
    button(root, "price-rocket", {300, 230}, {74, 70});
    button(root, "price-shield", {600, 230}, {74, 70});  // Behind its good, as the stores hang them.
    button(root, "good-shield", {600, 300}, {96, 100});
    button(root, "price-rocket", {800, 230}, {74, 70});
    button(root, "good-toolkit", {800, 300}, {96, 100});  // Another good's sign is no matter.
    // In front of the toolkit and over it from 325 to 350, but named for another good.
    button(root, "price-beans", {800, 360}, {74, 70});
    EXPECT_EQ(faults(), std::vector<std::string>{"sign-in-front good-rocket price-rocket"});
}

TEST_F(Layouts, LeaveOutWhatLiesUnderAModalCover) {
    text(root, "cut-underneath", {1130, 100});
    // Not drawn, but set to take hits all the same, this rectangle covers the whole canvas. The
    // cut text added before it is left out, and the one added after it is reported.
    const auto cover = root.add_rect({1136, 640}, {.x = 568, .y = 320, .visible = false});
    cover->isHitTestable = true;
    cover->block_input();
    text(root, "cut-on-top", {0, 100});
    EXPECT_EQ(faults(), std::vector<std::string>{"cut cut-on-top"});
}

TEST_F(Layouts, FindWhatTheEdgeOfACardDrawnOverItCuts) {
    // Under a question's cover: the options that stand round its card are cut; what lies under the shutter is unseen.
    text(root, "under-the-shutter", {568, 150});
    root.add_rect({1136, 640}, {.x = 568, .y = 320, .fill = colors::black, .name = "shutter"});
    // The card spans 218 to 918 by 220 to 420, and its top edge runs through this text at 210. The
    // text is reported although it lies under the modal cover as well.
    text(root, "half-under", {300, 210}, "Piñata mode (no gore)");
    // In the middle of the card and hidden whole, so no edge cuts it.
    text(root, "wholly-under", {568, 320});
    button(root, "clear-of-it", {568, 560});
    text(root, "behind-a-faint-card", {900, 120});
    // Its lower edge at 120 crosses the text, but at half alpha the text shows through.
    root.add_rect({200, 40}, {.x = 900, .y = 100, .alpha = 0.5, .fill = colors::black});
    const auto cover = root.add_rect({1136, 640}, {.x = 568, .y = 320, .visible = false});
    cover->isHitTestable = true;
    cover->block_input();
    add_framed_plate(root, {700, 200}, {.at = Point{568, 320}, .name = "card"});
    text(root, "on-the-card", {568, 300}, "Quit?");
    EXPECT_EQ(faults(), std::vector<std::string>{"under-card half-under card"});
}

TEST_F(Layouts, FindHudElementsThatABoxLiesOnOrUnder) {
    const auto element = [&](const std::string& name, Point at) {
        const auto group = root.add_group({.x = at.x, .y = at.y, .name = name});
        // The square ends at 85 for the cash, above the fact's top at 108. It is the amount,
        // centred at 105, that reaches into the plate.
        group->add_rect({80, 80}, {.fill = colors::white});
        group->add_text({.text = "$ 20", .font = kFont, .fontSize = 40}, {.y = 60});
        return group;
    };
    // The fact is drawn first and the cash over it, as the HUD holds both.
    add_framed_plate(root, {600, 124}, {.at = Point{836, 170}, .name = "fact"});
    element("hud-cash", {850, 45});
    // Sent behind the square and the amount of its own group: a box that belongs to the element is
    // no fault.
    add_framed_plate(*element("hud-scrap", {280, 45}), {70, 40}, {.at = Point{0, 60}, .name = "its-own-plate"})
        ->to_back();
    root.add_rect({200, 100}, {.x = 300, .y = 400, .fill = colors::black, .name = "far-below"});
    EXPECT_EQ(faults(), std::vector<std::string>{"hud-under-box hud-cash fact"});
}

TEST_F(Layouts, FindBubblesWrappedIntoAColumn) {
    Core& core = driver.game().core;
    const std::string lesson = "Tap the truck you want, then tap the sign to buy it and drive it away today";
    for (const auto& [name, width, x] : {std::tuple{"column", 150.0, 150.0}, {"row", 600.0, 568.0}}) {
        const auto bubble = root.add<SimpleBubble>(core, SimpleBubbleOptions{.text = lesson, .width = width});
        bubble->name = name;
        bubble->set_position({x, 300});
    }
    // Not much wider than the column, but two words are too few to make one.
    const auto short_one = root.add<SimpleBubble>(core, SimpleBubbleOptions{.text = "Hello there!", .width = 200});
    short_one->set_position({950, 550});
    driver.pilot().wait(600ms);
    // Read directly and not through faults(), since the name is on the bubble, the parent of the
    // part that is reported.
    const std::vector<LayoutFault> found = LayoutCheck(driver.pilot()).faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(name_of(found[0].kind), "narrow-bubble");
    EXPECT_EQ(found[0].parts[0].object->parent()->name, "column");
}

TEST_F(Layouts, AreCheckedAtEveryShotAndFailTheScript) {
    text(root, "past-the-right", {1130, 100});
    const std::string shot = (sandbox.saves() / "screen.png").string();
    // The cut text is found once at the shot and again by the layout command, which makes 2.
    // Faults do not stop the script where they are found; the complaint comes after its last line
    // and names no line.
    EXPECT_EQ(run("layout every-shot\nshot " + shot + "\nlayout\n"), "the layout has 2 faults");
    const std::string printed = out.str();
    // The path goes into the expected JSON as it stands, which holds while it has no character
    // that JSON escapes.
    EXPECT_NE(printed.find(R"({"at":")" + shot + R"(","layout":"cut","objects":[{"bounds":[)"), printed.npos);
    EXPECT_NE(printed.find(R"("name":"past-the-right","text":"Tacos"}])"), printed.npos) << printed;
}

}  // namespace
}  // namespace pellvane::test
