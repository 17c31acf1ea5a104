/*
 * Drives scene changes, the back key, messages, animations, text layout and debug aids through a
 * simulated engine, and compares what they leave in the display tree, the log or captured
 * variables with exact numbers. The usual path is to build objects under `root`, call a helper or
 * a `core` service, move the clock with `engine.advance` or `engine.step`, and then read the
 * result. Expected values therefore depend on how much time has passed since the start of the
 * test, so adding or reordering an advance shifts the later checks. Objects, listeners and
 * handlers can be tied to an owner such as `scope`, and several tests end that owner to prove that
 * the work stops with it.
 */
#include "core/debug/aids.hpp"
#include "core/debug/debug_tools.hpp"
#include "core/display/outlined_object.hpp"
#include "core/display/relative_insert.hpp"
#include "core/display/slices.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "fixture.hpp"

namespace pellvane::test {
namespace {

using OnScreen = BareCore;

// Tolerance for values computed in mid-animation. Where `EXPECT_EQ` is used on a position instead,
// the animation must put back the exact resting value, not one that is merely close.
constexpr double kClose = 1e-6;

/// An 80 x 60 picture.
const std::string& cheese() {
    return catalogue().at("cheese").img;
}

// Keeps the parameters of the latest showing, so that a test can read what the scene change handed
// over.
class Town : public Scene {
public:
    using Scene::Scene;
    void will_show(const SceneParams& params) override { received = params.get<TownParams>(); }
    TownParams received;
};

// The expected alpha of 2/3 after 100 ms corresponds to a fade of 150 ms each way. The scene must
// be in place by 170 ms, past the dark point at 150, and the cover must be gone by 320 ms, past
// the end at 300.
TEST_F(OnScreen, ASceneChangeSwitchesInTheDarkAndHandsOverItsParameters) {
    engine.scenes.add(scene_id::town, [](Group& view) { return std::make_unique<Town>(view); });
    core.scenes.change_scene(TownParams{.air_entry = true});
    engine.advance(100ms);
    EXPECT_EQ(core.scenes.current_scene_id(), "");
    EXPECT_NEAR(root.find("fade")->alpha, 2.0 / 3, 0.01);
    engine.advance(70ms);
    ASSERT_EQ(core.scenes.current_scene_id(), "town");
    const auto& town = static_cast<Town&>(*engine.scenes.current());
    EXPECT_TRUE(town.received.air_entry);
    engine.advance(150ms);
    EXPECT_FALSE(root.find("fade"));

    // Changes to the scene that is already showing. `town` is still read afterwards, so the same
    // object has to survive the change and merely receive new parameters.
    core.scenes.change_scene(scene_id::town, 0ms);
    engine.step();
    // With a time of zero the cover may or may not still exist after one step. Both are accepted,
    // as long as it cannot be seen.
    if (const auto cover = root.find("fade")) {
        EXPECT_EQ(cover->alpha, 0);
    }
    engine.advance(50ms);
    // The second change passed no `TownParams`, so the earlier `air_entry = true` must have been
    // replaced by the default and not carried over.
    EXPECT_FALSE(town.received.air_entry);
    EXPECT_FALSE(root.find("fade"));
}

TEST_F(OnScreen, AChangeWithoutATimeTakesHalfASecondEachWay) {
    engine.scenes.add(scene_id::town, [](Group& view) { return std::make_unique<Town>(view); });
    core.scenes.change_scene(scene_id::town);
    // Steps up to the last frame that does not pass `time`, counted on the engine's own clock and
    // not from the call. This lets the checks sit 10 ms on either side of the expected moments,
    // 500 ms and 1000 ms.
    const auto until = [this](Ms time) {
        while (engine.now() + kStep <= time) engine.step();
    };
    until(250ms);
    EXPECT_NEAR(root.find("fade")->alpha, 0.5, kClose);
    until(490ms);
    EXPECT_EQ(core.scenes.current_scene_id(), "");
    until(510ms);
    EXPECT_EQ(core.scenes.current_scene_id(), "town");
    EXPECT_FALSE(static_cast<Town&>(*engine.scenes.current()).received.air_entry);
    until(990ms);
    EXPECT_TRUE(root.find("fade"));
    until(1010ms);
    EXPECT_FALSE(root.find("fade"));
}

// Registering and then removing a handler must leave the slot as empty as it was at first.
// `answer_alert` returning false shows that no alert was waiting for an answer.
TEST_F(OnScreen, EscapeWithAnEmptySlotDoesNothingOnADesktop) {
    press_key(engine, "escape");
    press_key(engine, "back");
    core.back_key.register_hwback_function(scope, [] {});
    core.back_key.remove_hwback_function();
    EXPECT_FALSE(core.back_key.get_hwback_function());
    press_key(engine, "escape");
    engine.advance(50ms);
    EXPECT_FALSE(engine.platform.answer_alert(0));
}

TEST_F(OnScreen, TheBackKeyIsOneSlotThatCanBeBorrowed) {
    std::string heard;
    core.back_key.register_hwback_function(scope, [&] { heard += "screen "; });
    const BackKey::Handler lent = core.back_key.get_hwback_function();
    // This handler puts the lent one back while it is itself running and then still uses its
    // capture, so replacing the slot must not destroy the handler in the middle of its call.
    core.back_key.register_hwback_function(scope, [&] {
        core.back_key.restore_hwback_function(lent);
        heard += "alert ";
    });
    // The three presses add only two words, "alert " and then "screen ", so one of them must reach
    // no handler. The press after `scope.clear()` adds nothing, because the restored handler still
    // ends with its scope.
    for (const char* key : {"escape", "back", "escape"}) press_key(engine, key);
    scope.clear();
    press_key(engine, "escape");
    EXPECT_EQ(heard, "alert screen ");
}

TEST(BackKeyOnAndroid, OffersToQuitOnlyWhenTheSlotIsEmpty) {
    Sandbox sandbox;
    Engine engine(sandbox.options(DeviceProfile::android));
    Core core(engine);
    // Registering without a function still occupies the slot: the press is swallowed and no quit
    // alert appears.
    core.back_key.register_hwback_function();
    press_key(engine, "back");
    EXPECT_FALSE(engine.platform.answer_alert(1));

    core.back_key.remove_hwback_function();
    // Button 0 has to come first, so that `exit_requested()` is seen to stay false after a refusal
    // before button 1 sets it.
    for (const int button : {0, 1}) {
        press_key(engine, "back");
        EXPECT_TRUE(engine.platform.answer_alert(button));
        engine.advance(50ms);
        EXPECT_EQ(engine.exit_requested(), button == 1);
    }
}

// The lane listener sends a second message before recording its own value. The order {0, 3} proves
// that a nested send runs its listeners before it returns; queued delivery would give {3, 0}.
TEST_F(OnScreen, MessagesArriveAtOnceUntilTheirListenerEnds) {
    std::vector<int> heard;
    const Ref<Group> owner = root.add_group();
    core.messages.add_message<msg::TruckLaneChange>(*owner, [&](const msg::TruckLaneChange& change) {
        core.messages.send_message<msg::HudUpdate>();
        heard.push_back(change.lane);
    });
    core.messages.add_message<msg::HudUpdate>(scope, [&] { heard.push_back(0); });
    core.messages.send_message(msg::TruckLaneChange{.lane = 3});
    EXPECT_EQ(heard, (std::vector{0, 3}));

    owner->remove();
    EXPECT_EQ(core.messages.debug_get_listener_count<msg::TruckLaneChange>(), 0);
    // The listener is removed twice and the message is then sent to nobody. Across these three
    // calls the log line must appear exactly once, and none of them may fail.
    for (int i = 0; i < 2; ++i) core.messages.remove_message<msg::HudUpdate>();
    core.messages.send_message<msg::HudUpdate>();
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(sandbox.logged("no message registered to tag hud-update."), 1);
}

TEST(Curves, AreSampledEvenlyAndHeadingsRunClockwiseFromUp) {
    // Ten segments give eleven points, both ends included. Halfway along the cubic the weights are
    // 1, 3, 3, 1 over 8, so x is (3 * 8 + 8) / 8 = 4 and y is (3 * 8 + 3 * 8) / 8 = 6.
    const auto points = generate_curve(10, {{{0, 0}, {0, 8}, {8, 8}, {8, 0}}});
    ASSERT_EQ(points.size(), 11U);
    EXPECT_EQ(points[5], Point(4, 6));
    EXPECT_EQ(points[10], Point(8, 0));
    // On screen y grows downwards, so (0, -1) is up and has heading 0. Right, down and left follow
    // at 90, 180 and 270.
    for (double heading = 0; const Point to : {Point(0, -1), Point(1, 0), Point(0, 1), Point(-1, 0)}) {
        EXPECT_NEAR(angleBetween({}, to), heading, kClose);
        heading += 90;
    }
}

TEST_F(OnScreen, ACurveIsFollowedAtConstantSpeedInItsTime) {
    const Ref<Group> dot = root.add_group();
    int arrivals = 0;
    // The path is 30 + 90 = 120 long, so half the time covers 60: the whole first leg and 30 of
    // the second. Travel there is straight down, which gives a rotation of 90, while
    // `angleBetween` would give 180 for that direction.
    core.transition_curve(*dot, {{0, 0}, {30, 0}, {30, 90}},
                          {.time = 400ms, .rotate = true, .on_complete = [&] { ++arrivals; }});
    engine.advance(200ms);
    EXPECT_NEAR(dot->y, 30, kClose);
    EXPECT_NEAR(dot->rotation, 90, kClose);
    engine.advance(200ms);
    EXPECT_EQ(dot->position(), Point(30, 90));
    EXPECT_EQ(arrivals, 1);

    // Five equal points make a path of length zero. It must still finish and report completion
    // once, without dividing by its length.
    core.transition_curve(*dot, std::vector(5, dot->position()), {.time = 100ms, .on_complete = [&] { ++arrivals; }});
    engine.advance(100ms);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(OnScreen, ACurveEndsWithItsObjectOrItsParent) {
    core.switches.debug_curves = true;
    const std::size_t before = root.descendant_count();
    // The first pass has no parent and ends the curve by removing the dot; the second clears the
    // parent while the dot lives on. In both, `on_complete` must stay silent, since it is for
    // arrivals and not for interruptions.
    for (Owner* parent : std::initializer_list<Owner*>{nullptr, &scope}) {
        const Ref<Group> dot = root.add_group();
        core.transition_curve(*dot, {{0, 0}, {50, 0}, {99, 0}},
                              {.speed = 1, .parent = parent, .on_complete = [] { FAIL(); }});
        engine.advance(70ms);
        parent ? scope.clear() : dot->remove();
        engine.advance(100ms);
        dot->remove();
    }
    // Also catches anything that `debug_curves` may have added under `root` and that outlived its
    // curve.
    EXPECT_EQ(root.descendant_count(), before);
}

TEST_F(OnScreen, TheScreenShakesOnceAtATimeAndComesToRest) {
    core.shake_display(1);
    engine.advance(100ms);
    core.shake_display(1);
    engine.step();
    EXPECT_NEAR(root.x, 0, kClose);

    engine.advance(500ms);
    core.shake_display(20);
    engine.advance(520ms);
    EXPECT_NE(root.x, 0);
    // Called while the root is displaced, as the line before confirms. If a shake took the current
    // x as its resting place, the screen would stay shifted once everything has stopped.
    core.shake_display(1);
    engine.advance(2s);
    EXPECT_NEAR(root.x, 0, kClose);
}

TEST_F(OnScreen, ShakesSwingOutAndBackAndEndWhereTheyBegan) {
    const Ref<Group> panel = root.add_group({.x = 50});
    int done = 0;
    do_shake_object(*panel, {.count = 3, .on_complete = [&] { ++done; }});
    double lowest = 50;
    double highest = 50;
    while (engine.now() < 240ms) {
        engine.step();
        lowest = std::min(lowest, panel->x);
        highest = std::max(highest, panel->x);
    }
    // The default swing is 10 to either side of 50. The extremes get a margin of 2 because x is
    // sampled once a step and may miss the exact peak.
    EXPECT_TRUE(lowest >= 40 && lowest < 42 && highest <= 60 && highest > 58) << lowest << " " << highest;
    engine.step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panel->x, 50);

    // One swing in 200 ms peaks at +4 after a quarter, 50 ms, and at -4 after three quarters, 150
    // ms. The last check comes at 210 ms, just after the end.
    shake_object(*panel, Axis::y, 4, 200ms, [&] { ++done; });
    engine.advance(50ms);
    EXPECT_NEAR(panel->y, 4, kClose);
    engine.advance(100ms);
    EXPECT_NEAR(panel->y, -4, kClose);
    engine.advance(60ms);
    EXPECT_EQ(panel->y, 0);
    EXPECT_EQ(done, 2);
}

TEST_F(OnScreen, APopGrowsToTwiceTheSizeAndBack) {
    const Ref<Group> coin = root.add_group();
    // One axis is checked at the peak and the other at the end, so both scales have to follow the
    // same course.
    grow(*coin);
    engine.advance(200ms);
    EXPECT_NEAR(coin->xScale, 2, kClose);
    engine.advance(200ms);
    EXPECT_NEAR(coin->yScale, 1, kClose);
}

TEST_F(OnScreen, ASecondBounceStartsFromTheRestHeight) {
    const Ref<Group> button = root.add_group({.y = 100});
    bounce(*button);
    engine.advance(100ms);
    // The button is already off its rest height here. Its peak must still be 100 + 8 = 108;
    // starting from the displaced y would overshoot that and leave the button too low at the end.
    bounce(*button);
    engine.advance(200ms);
    EXPECT_NEAR(button->y, 108, kClose);
    engine.advance(200ms);
    EXPECT_EQ(button->y, 100);
    // Moved after the bounce has ended, so 5 is the new rest height. A remembered 100 must not be
    // written back when the next bounce starts.
    button->y = 5;
    bounce(*button);
    EXPECT_EQ(button->y, 5);
}

TEST_F(OnScreen, SlicesPutTheirBordersOutsideTheGivenSize) {
    // Each slice is 80 x 60. A middle of 160 spans -80 to 80, and a border of 80 on each side
    // extends it to -160 and 160.
    const SliceRow row{cheese(), cheese(), cheese()};
    EXPECT_EQ(create_three_slice(root, row, 160)->content_bounds(), (Bounds{-160, -30, 160, 30}));
    const auto frame = create_nine_slice(root, {160, 240}, {row, row, row});
    EXPECT_EQ(frame->tc->content_bounds(), (Bounds{-80, -180, 80, -120}));
    EXPECT_EQ(frame->mr->content_bounds(), (Bounds{80, -120, 160, 120}));
    EXPECT_EQ(frame->bl->content_bounds(), (Bounds{-160, 120, -80, 180}));
    // Only the stretched sides change: `tc` becomes 40 wide and `mr` 20 high. The corner `bl`
    // keeps its 80 x 60 and just moves in to the new inner edge at -20, 10.
    frame->set_inner({40, 20});
    EXPECT_EQ(frame->tc->content_bounds(), (Bounds{-20, -70, 20, -10}));
    EXPECT_EQ(frame->mr->content_bounds(), (Bounds{20, -10, 100, 10}));
    EXPECT_EQ(frame->bl->content_bounds(), (Bounds{-100, 10, -20, 70}));
}

TEST_F(OnScreen, AnOutlinedTextKeepsEveryDarkCopyWithItAndGrowsItsOutlineWithItsSize) {
    const auto outlined = create_outlined_text(root, {"$12!", game_font, 144}, {.at = Point{300, 200}, .anchorX = 0.0});
    // Collects the children afresh on each call: four shadows and the text itself. A child that is
    // not a `Text` becomes null and is caught by the assertion in the loop below.
    const auto copies = [&outlined] {
        std::vector<const Text*> texts;
        for (const auto& child : outlined->children()) texts.push_back(dynamic_cast<const Text*>(child.get()));
        return texts;
    };
    ASSERT_EQ(copies().size(), 5U);
    // At twice the size of a bounce text, the outline stands twice as far out.
    EXPECT_NEAR(outlined->shadow->x, -4, kClose);
    EXPECT_NEAR(outlined->content_bounds().xMin, outlined->text->content_bounds().xMin - 4, kClose);
    outlined->setText("NOU ADHESIU!");
    outlined->size(40);
    outlined->set_anchor(0.5, 0.5);
    outlined->setShadowColor(colors::black);
    for (const Text* copy : copies()) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->text(), "NOU ADHESIU!");
        EXPECT_EQ(copy->font_size(), 40);
        EXPECT_EQ(copy->anchorX, 0.5);
        if (copy != outlined->text.get()) {
            EXPECT_EQ(copy->fill, colors::black);
        }
    }
}

// The size falls in steps of 2 from the requested one and stops before going under 8, so 30 ends
// at 8 and 31 at 9. A height of 0 sets no limit.
TEST_F(OnScreen, FittedTextShrinksOnlyAsFarAsItMust) {
    const auto fitted = [this](double size, double width, double height) {
        return create_fitted_text(root, {"Tacos for the end of the world", game_font, size, width, height});
    };
    EXPECT_EQ(fitted(30, 2000, 0)->font_size(), 30);
    EXPECT_EQ(fitted(30, 1, 0)->font_size(), 8);
    EXPECT_EQ(fitted(31, 1, 0)->font_size(), 9);
    const auto wrapped = fitted(60, 200, 70);
    EXPECT_LE(wrapped->height(), 70);
    // Undoes the last shrinking step. The text must then be too high again, which proves that it
    // was not made smaller than needed.
    wrapped->set_font_size(wrapped->font_size() + 2);
    EXPECT_GT(wrapped->height(), 70);
}

TEST_F(OnScreen, BounceTextsKeepClearOfEachOtherAndOfTheEdges) {
    const auto first = core.display_bounce_text({500, 300}, "25");
    const auto second = core.display_bounce_text({500, 300}, "25");
    // The second text is asked for at the same spot and must end up directly to the left of the
    // first, edges touching.
    EXPECT_NEAR(second->content_bounds().xMax, first->content_bounds().xMin, kClose);
    EXPECT_NEAR(core.display_bounce_text({0, 0}, "25")->content_bounds().xMin, 0, kClose);
    EXPECT_NEAR(core.display_bounce_text({2000, 0}, "25")->content_bounds().xMax, core.env.W, kClose);
    // Near an edge, where jumping across the other would leave the screen, a text steps aside inwards.
    for (const double edge : {0.0, core.env.W}) {
        const double inwards = edge == 0 ? 1 : -1;
        const auto older = core.display_bounce_text({edge + 120 * inwards, 600}, "+3 Scrap");
        const Bounds a = older->content_bounds();
        // Asked for 20 further inwards than the older text, so the two would overlap. Either side
        // is accepted, provided that they do not overlap and the new text stays on screen.
        const Bounds b = core.display_bounce_text({edge + 140 * inwards, 600}, "+1 Speeter")->content_bounds();
        EXPECT_TRUE(b.xMax <= a.xMin + kClose || b.xMin >= a.xMax - kClose) << edge;
        EXPECT_TRUE(b.xMin >= 0 && b.xMax <= core.env.W) << edge;
    }
    engine.advance(1s);
    EXPECT_TRUE(first->removed());
    // The first text has gone by now, and a new one keeps exactly the x it was given.
    EXPECT_EQ(core.display_bounce_text({500, 200}, "25")->x, 500);
}

TEST_F(OnScreen, TheArrowBobsAlongItsAxisAndOutlivesItsTarget) {
    const Ref<Group> target = root.add_group({.x = 100})->add_group({.x = 20});
    const auto arrow =
        create_tutorial_arrow(root, *target, {.rotation = 90, .offset = {0, 7}, .arrow_mode = ArrowMode::content});
    // Moved after the arrow was made, so the arrow must follow: 100 + 30 gives x = 130, and the
    // offset adds 7 to y. After the target is removed the arrow keeps that place and its picture
    // goes on bobbing, from 10 back to 0.
    target->x = 30;
    engine.advance(500ms);
    EXPECT_NEAR(arrow->img->x, 10, kClose);
    target->remove();
    engine.advance(500ms);
    EXPECT_NEAR(arrow->img->x, 0, kClose);
    EXPECT_EQ(arrow->position(), Point(130, 7));
}

TEST_F(OnScreen, RelativeInsertDoesNotMoveAnAnchoredPicture) {
    const auto picture = root.add_group({.x = 40})->add_picture(cheese(), {.anchorX = 0, .anchorY = 1});
    const Bounds before = picture->content_bounds();
    // The new parent lies elsewhere, so the picture's own position has to change from (0, 0) to
    // (40, -300) for its bounds on screen to stay the same.
    relative_insert(*root.add_group({.y = 300}), *picture);
    EXPECT_EQ(picture->content_bounds(), before);
}

TEST_F(OnScreen, AnOutlinePulsesOutAndBackAndCanBeRestored) {
    const auto drop = create_outlined_object(root, cheese(), colors::white);
    // `std::get` throws if the effect is not an outline, so this is usable only while the outline
    // effect is in place.
    const auto step_x = [&] { return std::get<filter::Outline>(drop->effect->effect).step_x; };
    drop->pulse_outlined_object({.target = 8, .alpha = 0.5});
    engine.advance(1500ms);
    // The outline step is a fraction of the picture's width: 8 of 80 at the peak, and 2 of 80 once
    // restored.
    EXPECT_NEAR(step_x(), 8.0 / 80, kClose);
    EXPECT_NEAR(drop->effect->alpha, 0.5, kClose);
    drop->remove_outlined_pulse(true);
    // Time passes after the pulse is removed to show that nothing is left running that would
    // change the restored values.
    engine.advance(100ms);
    EXPECT_EQ(step_x(), 2.0 / 80);
    EXPECT_EQ(drop->effect->alpha, 1);
    drop->remove_object_outline();
    EXPECT_EQ(drop->children().size(), 1U);
}

TEST_F(OnScreen, AnOutlineWithoutItsEffectStillFadesButDoesNotSwell) {
    const auto drop = create_outlined_object(root, cheese(), colors::white);
    // Takes the outline away before the pulse starts. The pulse must report this once, not on
    // every frame, still animate the alpha, and never put an outline effect back.
    drop->effect->effect = std::monostate{};
    drop->pulse_outlined_object({.target = 8, .alpha = 0.5});
    engine.advance(500ms);
    EXPECT_EQ(engine.log.error_count(), 1);
    EXPECT_NEAR(drop->effect->alpha, 0.5, kClose);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(drop->effect->effect));
    drop->remove_outlined_pulse(true);
    EXPECT_EQ(drop->effect->alpha, 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(drop->effect->effect));
}

TEST_F(OnScreen, QaKeysSleepUntilTheirSwitchIsOn) {
    DebugTools tools(core);
    std::string banners;
    tools.qa_keys.hooks.show_banner = [&](const std::string& text, Ms) { banners += text; };
    press_key(engine, "t");
    core.set_switch("debug_qa_utilities", true);
    press_key(engine, "y");
    // `banners` collects all texts, so an exact match also proves that the "t" pressed before the
    // switch was on showed nothing.
    EXPECT_EQ(banners, "Set Scrap to 10000");
    press_key(engine, "o");
    EXPECT_EQ(core.inv.getAllItemsFromCategory(Category::taco_item).size(), 25U);
}

TEST_F(OnScreen, DebugOverlaysLeaveNothingBehind) {
    DebugTools tools(core);
    root.add_text({.text = "lunch", .font = game_font});
    // Counted after the tools and the text exist, so only what the overlays add or leave behind
    // can make a difference.
    const std::size_t before = root.descendant_count();
    for (const bool on : {true, false}) {
        for (const char* name : {"debug_draw_wireframe", "debug_log_text_width"})
            ASSERT_TRUE(core.set_switch(name, on));
        on ? tools.show_profiler() : tools.hide_profiler();
        engine.advance(100ms);
        EXPECT_EQ(root.descendant_count() > before, on);
    }
    // Logging stays on for 100 ms of frames, yet the width of an unchanged text may be logged only
    // once.
    EXPECT_EQ(sandbox.logged("lunch"), 1);
}

TEST_F(OnScreen, TheTreeDumpCountsAllDescendants) {
    const Ref<Group> top = root.add_group({.name = "top"});
    const Ref<Group> inner = top->add_group();
    // Two circles go into `inner` and one into `top`. The dump therefore says 4 for `top`, which
    // is `inner` plus three circles, and 2 for `inner`; counting direct children alone would give
    // 2 for both.
    for (Group* parent : {inner.get(), inner.get(), top.get()}) parent->add_circle(1);
    inner->id = "cow";
    const std::string dump = describe_tree(*top);
    EXPECT_TRUE(dump.starts_with("Type: Group\nName: top\nTag: nil\nId: nil\n"));
    EXPECT_NE(dump.find("\n\tType: Group\n\tName: nil\n\tTag: nil\n\tId: cow\n"), std::string::npos);
    EXPECT_NE(dump.find("\nChildren: 4\n\tType: Group"), std::string::npos);
    EXPECT_NE(dump.find("\n\tChildren: 2\n\t\tType: Display Object"), std::string::npos);
}

}  // namespace
}  // namespace pellvane::test
