/*
 * Builds small trees of display objects and checks geometry, removal, input routing, scenes,
 * physics and sound channels. Input is fed by hand and handlers record their calls in marks, so
 * the order of the marks shows the path an event took. Scene changes, physics and sound are read
 * after the engine has been stepped. Objects are centred on their position unless an anchor says
 * otherwise, which many of the expected coordinates rely on.
 */
#include "fixture.hpp"

namespace pellvane::test {

using Tree = BareEngine;

TEST_F(Tree, AnchorsMoveObjectsButNotTheirOwnCoordinates) {
    const Ref<Group> group = root.add_group({.x = 100, .y = 100, .anchorX = 0, .xScale = -2});
    const Ref<Rectangle> box = group->add_rect({20, 10}, {.x = 10, .anchorX = 0, .anchorY = 1});
    EXPECT_EQ(box->width(), 20);
    // In the group the box spans x 10 to 30 and y -10 to 0. Scaling x by -2 from 100 swaps the
    // sides: 100 - 60 = 40 and 100 - 20 = 80.
    EXPECT_EQ(box->content_bounds(), (Bounds{40, 90, 80, 100}));
    // The local origin is the box's centre whatever its anchors: group x 20 gives 100 - 40 = 60,
    // and y -5 gives 95.
    EXPECT_EQ(box->local_to_content(), Point(60, 95));
    EXPECT_EQ(box->content_to_local({60, 95}), Point(0, 0));

    group->add_rect({2, 2}, {.x = 99, .visible = false});
    group->add_group({.x = -500});
    // The hidden rectangle counts, reaching to 100, and the empty group does not: 100 - 10 = 90,
    // before the group's own scale.
    EXPECT_EQ(group->width(), 90);
    group->anchorChildren = true;
    // The children's left edge, 10, now sits on the group's x, and the mirrored scale makes that
    // the right edge.
    EXPECT_EQ(group->content_bounds().xMax, 100);
}

TEST_F(Tree, ARemovedBranchIsInertAndThenFreed) {
    const std::size_t before = engine.display.object_count();
    Ref<Group> branch = root.add_group();
    Ref<Rectangle> leaf = branch->add_rect({1, 1});
    const Weak<Rectangle> watcher = leaf;
    leaf->on_finalize([&, leaf] {
        marks.push_back("finalize");
        // Inserting the leaf in the middle of its own removal must not bring it back.
        root.insert(*leaf);
    });
    branch->remove();
    // Already removed along with its branch, so this must not run the finalizer again.
    leaf->remove();
    leaf->x = 5;
    EXPECT_TRUE(leaf->removed());
    // A Weak reads as empty once its object is removed, even though leaf still holds it.
    EXPECT_FALSE(watcher);
    EXPECT_TRUE(branch->add_group()->removed());
    EXPECT_EQ(marks, Marks{"finalize"});
    // The finalizer's own Ref to the leaf must be gone too, or the count below would stay too
    // high.
    branch = nullptr, leaf = nullptr;
    engine.step();
    EXPECT_EQ(engine.display.object_count(), before);
}

class Touches : public BareEngine {
protected:
    void listen(DisplayObject& object, std::string label, bool claims) {
        // Copies the label and the claim, since the handler outlives this call; marks is reached
        // through the fixture.
        object.on_touch([=, this](const TouchEvent& touch) {
            marks.push_back(touch.began() ? label : label + (touch.moved() ? " moved" : " over"));
            return claims;
        });
    }

    Marks press_at(Point at) {
        // Releases and moves first, then clears the marks those caused, so the result holds only
        // what the press did.
        engine.input.feed_mouse_button(false);
        engine.input.feed_mouse_move(at);
        marks.clear();
        engine.input.feed_mouse_button(true);
        return marks;
    }
};

TEST_F(Touches, GoFrontToBackAndUpUntilClaimed) {
    listen(*root.add_rect({500, 500}), "floor", true);
    const Ref<Container> window = root.add_container({100, 100});
    listen(*window, "window", false);
    listen(*window->add_rect({400, 400}), "back", false);
    listen(*window->add_rect({400, 400}, {.alpha = 0}), "clear", true);
    const Ref<Rectangle> hidden = window->add_rect({400, 400}, {.visible = false});
    hidden->isHitTestable = true;
    listen(*hidden, "marked", false);
    root.add_rect({900, 900});
    scope.listen(engine.input.touched, [&](const TouchEvent&) { return marks.push_back("screen"), true; });

    // The front rectangle has no listener, and the clear one is skipped for its alpha. The hidden
    // one is hit because it is marked testable. The window, as parent, hears after its children,
    // and the floor's claim keeps the press from the screen.
    EXPECT_EQ(press_at({10, 10}), (Marks{"marked", "back", "window", "floor"}));
    // The window's children reach 200, but its 100 by 100 area cuts them off here.
    EXPECT_EQ(press_at({100, 10}), Marks{"floor"});
    EXPECT_EQ(press_at({300, 10}), Marks{"screen"});
}

TEST_F(Touches, OnlyFocusCapturesAndRemovalGivesItUp) {
    listen(*root.add_rect({900, 900}), "floor", true);
    const Ref<Rectangle> knob = root.add_rect({20, 20});
    listen(*knob, "knob", true);
    press_at({0, 0});
    // Claiming the press does not capture the touch: off the knob, which ends at 10, the move goes
    // to the floor.
    engine.input.feed_mouse_move({100, 0});
    engine.input.set_focus(*knob);
    engine.input.feed_mouse_move({110, 0});
    knob->remove();
    // With the focused knob gone, the end of the touch falls to what lies under the pointer.
    engine.input.cancel_all();
    EXPECT_EQ(marks, (Marks{"knob", "floor moved", "knob moved", "floor over"}));
}

TEST_F(Touches, TapsTravelByThemselvesAndNotAfterADrag) {
    root.add_rect({900, 900})->on_tap([&](const TapEvent&) { return marks.push_back("tap"), true; });
    // In front and claiming the touch, yet the tap still gets to the rectangle behind.
    root.add_rect({900, 900})->on_touch([](const TouchEvent&) { return true; });
    click(engine, {5, 5});
    EXPECT_EQ(marks, Marks{"tap"});
    press_at({5, 5});
    engine.input.feed_mouse_move({200, 5});
    engine.input.feed_mouse_button(false);
    EXPECT_TRUE(marks.empty());
}

TEST_F(Touches, SecondFingersAndKeyRepeatsAreDropped) {
    listen(*root.add_rect({900, 900}), "finger", true);
    scope.listen(engine.input.key, [&](const KeyEvent& key) { marks.push_back(key.name); });
    engine.input.feed_touch(TouchPhase::began, {1, 1}, 1);
    // Dropped, as multitouch is still off; finger 3 is accepted once it is on.
    engine.input.feed_touch(TouchPhase::began, {1, 1}, 2);
    engine.input.feed_key({.name = "w"});
    engine.input.feed_key({.name = "w"});
    engine.input.multitouch = true;
    engine.input.feed_touch(TouchPhase::began, {1, 1}, 3);
    EXPECT_EQ(marks, (Marks{"finger", "w", "finger"}));
}

class TellingScene : public Scene {
public:
    TellingScene(Group& view, std::vector<std::string>& marks) : Scene(view), marks_(marks) {
        tell("made");
        // Leaves the tap unclaimed, so only the overlay being modal keeps the scene below from
        // hearing it.
        view.add_rect({50, 50})->on_tap([this](const TapEvent&) { return tell("tapped"), false; });
    }

    void will_show(const SceneParams& params) override { tell("will show" + params.get<std::string>()); }
    void did_show(const SceneParams&) override { tell("did show"); }
    void will_hide() override { tell("will hide"); }
    void did_hide() override { tell("did hide"); }

private:
    void tell(const std::string& what) { marks_.push_back(view().name + " " + what); }

    std::vector<std::string>& marks_;
};

TEST_F(Tree, ScenesSwitchInOrderAndOverlaysAreModal) {
    for (const char* name : {"a", "b", "menu"}) {
        engine.scenes.add(name, [&](Group& view) { return std::make_unique<TellingScene>(view, marks); });
    }
    engine.scenes.go_to("a");
    engine.scenes.show_overlay("menu");
    engine.step();
    marks.clear();
    click(engine, {1, 1});
    engine.scenes.go_to("b", std::string(" with this"));
    engine.step();
    // The overlay goes before the scene it covers, and the old scene is fully hidden before the
    // new one is made.
    EXPECT_EQ(marks, (Marks{"menu tapped", "menu will hide", "menu did hide", "a will hide", "a did hide", "b made",
                            "b will show with this", "b did show"}));
    marks.clear();
    engine.scenes.go_to("nowhere");
    // The parameter is an int where the scene asks for a string, which reads as empty. The scene
    // was kept from its first visit, so there is no second "made".
    engine.scenes.go_to("a", 7);
    engine.step();
    click(engine, {1, 1});
    EXPECT_EQ(marks, (Marks{"b will hide", "b did hide", "a will show", "a did show", "a tapped"}));
    EXPECT_EQ(engine.log.error_count(), 1);
}

using Bodies = BareEngine;

TEST_F(Bodies, FallLandAndReportAfterTheStep) {
    engine.physics.start();
    const Ref<Group> floor = root.add_group();
    floor->add_body({.type = BodyType::fixed, .bounce = 0, .shape = {{-99, 147}, {-99, 157}, {99, 157}, {99, 147}}});
    // Anchored at the bottom, so its y is the edge that comes to rest on the floor's top at 147.
    const Ref<Rectangle> crate = root.add_rect({20, 20}, {.anchorY = 1});
    crate->add_body({.bounce = 0});
    const Ref<Rectangle> ghost = root.add_rect({20, 20});
    // Shares no filter bits with the others, so it falls through, and 30 a second for 2 s takes it
    // to x 60.
    ghost->add_body({.filter = {.categoryBits = 2, .maskBits = 2}})->set_velocity({30, 0});
    scope.listen(engine.physics.collision, [&](const CollisionEvent&) { marks.push_back("landed"); });

    engine.advance(950ms);
    EXPECT_TRUE(marks.empty());
    engine.advance(1050ms);
    EXPECT_EQ(marks, Marks{"landed"});
    EXPECT_NEAR(crate->y, 147, 1);
    EXPECT_NEAR(ghost->x, 60, 0.01);
    EXPECT_EQ(engine.physics.query_region({50, 150, 52, 152}), std::vector<Ref<DisplayObject>>{floor});

    // Moving the object has to move its body as well. The floor ends at 99, so the crate, at rest
    // until now, must start falling again.
    crate->x = 500;
    engine.advance(500ms);
    EXPECT_GT(crate->y, 170);
    engine.physics.stop();
    EXPECT_EQ(crate->body(), nullptr);
}

TEST_F(Bodies, DegenerateShapesAreRefused) {
    engine.physics.start();
    // Refused in turn: a group with no size, a sliver, three points in a line and a circle without
    // radius.
    EXPECT_EQ(root.add_group()->add_body({}), nullptr);
    EXPECT_EQ(root.add_rect({50, 0.01})->add_body({}), nullptr);
    EXPECT_EQ(root.add_group()->add_body({.shape = {{0, 0}, {5, 5}, {10, 10}}}), nullptr);
    EXPECT_EQ(root.add_group()->add_body({.radius = 0}), nullptr);
}

/// Half a second of 8-bit silence at 8000 Hz.
std::string half_second_wav() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the header; a plain literal would end at the first one.
    return "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\xa0\x0f\0\0"s +
           std::string(4000, '\x80');
}

using Channels = BareEngine;

TEST_F(Channels, CompleteOnlyAtANaturalEnd) {
    sandbox.write_asset("hum.wav", half_second_wav());
    Audio& audio = engine.audio;
    const SoundRef hum = audio.load_sound("hum.wav");
    audio.reserve_channels(8);
    // With 8 channels reserved, automatic choice starts at 9. One loop means one repeat, so this
    // lasts 1 s.
    ASSERT_EQ(audio.play(hum, {.loops = 1}), 9);
    ASSERT_EQ(audio.play(hum), 10);
    ASSERT_EQ(audio.play(hum, {.channel = 1, .loops = -1}), 1);
    // A busy channel is refused with 0, and what it plays goes on.
    EXPECT_EQ(audio.play(hum, {.channel = 1}), 0);
    for (const int channel : {1, 9, 10}) audio.on_complete(scope, channel, mark(std::to_string(channel)));
    audio.stop(10);
    // The new sound ends naturally, but the listener belonged to the one that was stopped, so 10
    // leaves no mark.
    audio.play(hum, {.channel = 10});
    audio.pause(9);
    engine.advance(2s);
    audio.resume(9);
    // The 2 s pause does not count: 900 ms of the 1 s are played here, and the next 200 ms pass
    // its end.
    engine.advance(900ms);
    EXPECT_TRUE(marks.empty());
    audio.fade_out(1, 100ms);
    engine.advance(200ms);
    EXPECT_EQ(marks, Marks{"9"});
    EXPECT_FALSE(audio.active(1));
}

TEST_F(Channels, ABadFileIsOneErrorAndSilence) {
    sandbox.write_asset("bad.wav", "RIFF and nothing else");
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(engine.audio.play(engine.audio.load_sound("bad.wav")), 0);
    // The failure is remembered, so the second load adds no line to the log.
    EXPECT_EQ(sandbox.logged("bad.wav"), 1);
}

}  // namespace pellvane::test
