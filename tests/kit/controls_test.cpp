/*
 * Builds the kit's controls on a test root, drives them with touches, clicks and engine time, and
 * compares positions, sizes and callbacks. Callbacks leave their names in marks, so one comparison
 * shows what fired, how often and in what order. The scrolling tests share a fixture in which open
 * comes first, drag leaves the finger down, and lift then ends the touch.
 */
#include "kit/controls/framed_plate.hpp"
#include "kit/controls/scroll_view.hpp"
#include "kit/controls/waving_flag.hpp"
#include "kit/fixture.hpp"

namespace pellvane::test {
namespace {

using enum TouchPhase;
using Controls = KitTest;

const std::string kUnchecked = ui_gfx + "menubutton_checkbox_off.png";
const std::string kChecked = ui_gfx + "menubutton_checkbox_on.png";

TEST_F(Controls, AFramedPlateIsTheSizeItIsGivenRimAndAllAndAWidthTweenStretchesIt) {
    const auto plate = add_framed_plate(root, {200, 90}, {.at = Point{400, 300}});
    // The position is the centre: 400 ± 100 across and 300 ± 45 down. At a width of 120 the sides
    // move to 400 ± 60.
    EXPECT_EQ(plate->content_bounds(), (Bounds{300, 255, 500, 345}));
    plate->tween({.width = 120, .time = 100ms});
    engine.advance(200ms);
    EXPECT_EQ(plate->content_bounds(), (Bounds{340, 255, 460, 345}));
    // Smaller than its rims, it is no smaller than they are, and still centred.
    plate->set_size({});
    const Bounds rims = plate->content_bounds();
    EXPECT_GT(rims.width(), 0);
    EXPECT_EQ(rims.centre(), (Point{400, 300}));
}

TEST_F(Controls, AMenuBarFitsItsLabelAndFiresWhenATouchEndsOnIt) {
    const auto bar = kit.widgets.button(root, orange_bar({.x = 300, .y = 300, .text = "A", .click = mark("click")}));
    // What the bar adds beyond 1.2 times its label must be the same for a short label and a long
    // one.
    const double caps = bar->width() - 1.2 * bar->text->width();
    bar->setText("Something longer");
    EXPECT_NEAR(bar->width(), 1.2 * bar->text->width() + caps, 1e-6);

    // A cancelled touch must not fire, while one that began elsewhere and ends on the bar must;
    // hence a single click.
    touch(began, bar->position());
    touch(cancelled, bar->position());
    touch(began, {5, 5});
    touch(ended, bar->position());
    EXPECT_EQ(marks, Marks{"click"});
}

TEST_F(Controls, TheBackButtonWorksOnceAndOnlyWhenAllowed) {
    watch_below();
    bool allowed = false;
    // Without automatic removal the button is still there for the third click, which can then show
    // that it works once. The refused first click goes through to what lies below; the third marks
    // nothing.
    const auto back = kit.widgets.back(
        root, "town", {.can_click = [&] { return allowed; }, .dont_auto_remove = true, .back_callback = mark("back")});
    for (const bool now_allowed : {false, true, true}) {
        allowed = now_allowed;
        click_on(*back);
    }
    EXPECT_EQ(marks, (Marks{"below", "back"}));
}

class PressButton : public KitTest {
protected:
    PressButton() {
        watch_below();
        button->set_position(centre);
        button->setTapHandler(mark("tap"));
        button->setTouchReleaseHandler(mark("release"));
    }

    const Point centre{100, 100};
    Ref<Button> button = kit.widgets.press_button(root, *root.add_rect({48, 48}));
};

TEST_F(PressButton, TapsOnlyStrictlyInsideItsHitbox) {
    // The offset puts the hitbox's middle at x = 92, so its 64 reach from 60 to 124. A touch that
    // ends at 61 is a tap, one on the edge at 60 is not, and a release is reported in each case.
    button->setHitbox({64, 64}, {-8, 8});
    const std::pair<double, Marks> cases[]{{61, {"tap", "release"}}, {60, {"release"}}, {500, {"release"}}};
    for (const auto& [x, expected] : cases) {
        touch(began, centre);
        // The image shifts by this much while the button is held.
        EXPECT_EQ(button->upImage->position(), Point(1, 2));
        touch(ended, {x, 100});
        EXPECT_EQ(take_marks(), expected) << x;
    }
}

TEST_F(PressButton, BlockedInMidPressItLeavesNothingBehind) {
    touch(began, centre);
    // The blocker starts between press and release, so the button must undo its pressed look and
    // give up the touch focus without a normal release.
    const Handle blocking = scope.listen(kit.widgets.contextInputBlocker, [] { return true; });
    touch(ended, centre);
    EXPECT_EQ(button->upImage->position(), Point());
    EXPECT_EQ(button->fill, colors::white);
    EXPECT_FALSE(engine.input.has_focus(*button->upImage));
    marks.clear();
    // The blocked click reaches what lies below; after the cancel the button takes the next one
    // again.
    click(engine, centre);
    blocking.cancel();
    click(engine, centre);
    EXPECT_EQ(marks, (Marks{"below", "tap", "release"}));
}

TEST_F(Controls, ASliderJumpsToATouchAndStopsAtItsEnds) {
    std::vector<double> values;
    const auto slider = kit.widgets.slider(root, {.x = 300,
                                                  .y = 100,
                                                  .slider = ui_gfx + "menubutton_slider_horizontal.png",
                                                  .handle = ui_gfx + "menubutton_slider_handle_horizontal.png",
                                                  .start = -104,
                                                  .final = 104,
                                                  .xScale = 0.5,
                                                  .on_update = [&](double value) { values.push_back(value); },
                                                  .on_release = mark("released")});
    // At a scale of 0.5 the handle's range is 52 on screen to each side of x = 300. At 326 it
    // stands at 26 / 0.5 = 52, and (52 + 104) / 208 = 0.75; 360 is past the end and gives 1.
    // set_value clamps too, so -3 reports 0.
    touch(began, {300, 100});
    touch(moved, {326, 104});
    touch(moved, {360, 100});
    touch(ended, {360, 100});
    slider->set_value(-3);
    EXPECT_EQ(values, (std::vector{0.5, 0.75, 1.0, 0.0}));
    EXPECT_EQ(marks, Marks{"released"});
}

TEST_F(Controls, ACheckboxTogglesWhileItIsEnabled) {
    const auto box = kit.widgets.checkbox_button(
        root, {.x = 99, .y = 99, .back = kUnchecked, .check = kChecked, .on_update = [this](bool on) {
                   marks.push_back(on ? "on" : "off");
               }});
    click_on(*box);
    // Setting the state it already has is still reported, which gives the second "on"; the false
    // passed as second argument below keeps that change silent.
    box->set_state(true);
    box->set_state(false, false);
    box->enabled = false;
    click_on(*box);
    EXPECT_EQ(marks, (Marks{"on", "on"}));
    // No checkbox is made when an image is missing.
    EXPECT_FALSE(kit.widgets.checkbox_button(root, {.back = kUnchecked, .check = "_gfx/none.png"}));
}

TEST_F(Controls, ARadioGroupKeepsExactlyOneChecked) {
    const auto group = kit.widgets.radio_group(root, {.x = 99,
                                                      .y = 99,
                                                      .elements = {{"en", "English"}, {"it", "Italiano"}},
                                                      .active = kChecked,
                                                      .inactive = kUnchecked,
                                                      .spacing = 80,
                                                      .default_index = 2,
                                                      .on_select = [this](const auto& id) { marks.push_back(id); }});
    // default_index counts from 1, so 2 has already chosen "it" and this click changes nothing. A
    // click on a label counts like one on its button, and repeating it reports nothing more.
    click_on(*group->buttons()[1].button);
    click_on(*group->buttons()[0].text);
    click_on(*group->buttons()[0].text);
    EXPECT_EQ(marks, Marks{"en"});
    EXPECT_FALSE(group->buttons()[1].button->get_state());
}

TEST_F(Controls, AGridCentresItsColumnsAndAddsSpacing) {
    const auto grid = kit.widgets.gridview(root, {.width = 250});
    // Two columns of 100 centred in 250 leave 25 at each side, so their middles are 75 and 175.
    // The third cell opens a new row: 50 + 100 + two spacings of 40 = 230. The negative spacing
    // adds nothing.
    for (const Point expected : {Point(75, 50), Point(175, 90), Point(75, 230)}) {
        const auto cell = root.add_rect({10, 10});
        grid->add_element(*cell);
        EXPECT_EQ(cell->position(), expected);
        grid->insert_spacing(40);
        grid->insert_spacing(-5);
    }
}

TEST_F(Controls, AScrollingGridReachesItsLastRowAndShrinksWhenCleared) {
    const auto grid = kit.widgets.scrolling_gridview(root, {.width = 250, .height = 200});
    for (int i = 0; i < 7; ++i) grid->add_element(*root.add_rect({100, 100}));
    engine.step();
    // Seven cells in two columns need four rows of 100. Once cleared, the content is as high as
    // the view, 200, and not 0.
    EXPECT_EQ(grid->scrollHeight(), 400);
    grid->clear();
    engine.step();
    EXPECT_EQ(grid->scrollHeight(), 200);
}

TEST_F(Controls, TheFlagsRippleTravelsAwayFromThePole) {
    const auto flag = root.add<WavingFlag>("_gfx/flags/canada.png");
    flag->begin_animation();
    std::vector<double> before;
    for (const auto& strip : flag->children()) before.push_back(strip->y);
    engine.advance(90ms);
    // After 90 ms each strip stands where its neighbour nearer the pole stood before.
    for (std::size_t strip = 2; strip < 23; ++strip) EXPECT_EQ(flag->children()[strip]->y, before[strip - 1]);
}

/// A view 400 high at the top left of the screen, on a list 2000 high.
class Scrolling : public KitTest {
protected:
    void open(bool bounce) {
        view = root.add<ScrollView>(ScrollViewOptions{.width = 400,
                                                      .height = 400,
                                                      .listener =
                                                          [this](const ScrollEvent& event) {
                                                              if (event.limitReached) marks.push_back("limit");
                                                          },
                                                      .horizontalScrollDisabled = true,
                                                      .momentum = {.isBounceEnabled = bounce}});
        view->insert(*list);
        engine.step();
    }

    /// Moves a finger 50 a step, in the direction of the sign.
    void drag(int steps, double direction) {
        Point finger{200, 200};
        touch(began, finger);
        for (int i = 0; i < steps; ++i) {
            // A step before each move lets time pass between them, so that the drag has a speed.
            engine.step();
            touch(moved, finger = finger + Point(0, 50 * direction));
        }
        // The finger is captured by value, since the local is gone when the test calls lift.
        lift = [this, finger] { touch(ended, finger); };
    }

    double offset() const { return view->getContentPosition().y; }

    Ref<DisplayObject> list = root.add_rect({400, 2000}, {.anchorX = 0, .anchorY = 0});
    Ref<ScrollView> view;
    Callback lift;
};

TEST_F(Scrolling, AQuickDragFlingsToTheLimitAndASlowOneStays) {
    open(false);
    drag(16, -1);
    lift();
    engine.advance(1s);
    // Sixteen moves of 50 make 800, and the content stays there after the lift.
    EXPECT_EQ(offset(), -800);

    drag(3, -1);
    lift();
    engine.step();
    // Three more moves reach -950, and the fling adds 1.5 for each millisecond of the step.
    EXPECT_NEAR(offset(), -950 - 1.5 * kStep.count(), 1e-6);
    engine.advance(3s);
    // The list's bottom edge comes to rest on the view's, and the limit is reported once for the
    // whole fling.
    EXPECT_EQ(list->content_bounds().yMax, 400);
    EXPECT_EQ(marks, Marks{"limit"});
}

TEST_F(Scrolling, PulledPastTheTopItSpringsBack) {
    open(true);
    drag(3, 1);
    EXPECT_GT(offset(), 0);
    lift();
    engine.advance(1s);
    EXPECT_EQ(offset(), 0);
}

TEST_F(Scrolling, ChangingTheContentStopsAFlingAndIsMeasuredNextStep) {
    open(false);
    drag(3, -1);
    lift();
    view->insert(*root.add_rect({10, 10}, {.x = 50, .y = 95}));
    engine.advance(1s);
    // Just the drag of 3 * 50 remains: the insertion ended the fling before it moved anything.
    EXPECT_EQ(offset(), -150);
    view->scrollToPosition({.y = -700, .time = 0ms});
    EXPECT_EQ(offset(), -700);

    list->remove();
    // The old height holds until the next step measures the content. What is left ends at y = 100,
    // so the height falls to the view's own 400, the content goes back to the origin and the
    // scroll bar hides.
    EXPECT_EQ(view->scrollHeight(), 2000);
    engine.advance(1s);
    EXPECT_EQ(view->scrollHeight(), 400);
    EXPECT_EQ(view->content().local_to_content(), Point());
    EXPECT_FALSE(view->find("scroll-bar")->isVisible);
}

}  // namespace
}  // namespace pellvane::test
