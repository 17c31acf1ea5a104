/*
 * Tests modal alerts, banners and speech bubbles by feeding the engine touches, keys and steps of
 * time. The fixtures give each message callbacks that leave marks in one shared list, so a single
 * comparison at the end shows which callbacks ran, in what order and how often. Time is moved on
 * with engine.advance, and a pair of advances often brackets the moment at which something must
 * happen. The canvas test builds engines of its own, since it needs another screen shape in each
 * round.
 */
#include "kit/fixture.hpp"
#include "kit/messages/clear_place.hpp"
#include "kit/messages/lost_progress.hpp"

namespace pellvane::test {
namespace {

// The screen's back handler is registered before an alert opens. A "screen" mark therefore means
// that the back key got past the alert, and its absence means that the alert kept the key.
class Alert : public KitTest {
protected:
    Alert() { core.back_key.register_hwback_function(scope, mark("screen")); }

    // Returns 600 ms after the alert was shown, so a test that times the alert must count those
    // 600 ms in.
    Ref<ModalAlert> open(const AlertOptions& options) {
        auto alert = kit.message_notification.display_alert(options);
        engine.advance(600ms);
        return alert;
    }
    void back() { press_key(engine, "escape"); }
};

TEST_F(Alert, TakesOnePressAndBlocksAllBeneathIt) {
    watch_below();
    const auto alert = open({.text = "Well?", .buttons = {{"A", mark("a")}, {"B", mark("b")}}});
    // A touch in the corner, away from the buttons. Had it passed through the alert it would have
    // left "below", which the list at the end does not hold.
    click(engine, {5, 5});
    click_on(*alert->find("alert-button-2"));
    // The second button was pressed first, so this press comes too late and must not add "a".
    click_on(*alert->find("alert-button-1"));
    engine.advance(450ms);
    EXPECT_TRUE(alert->removed());
    back();
    EXPECT_EQ(marks, (Marks{"b", "screen"}));
}

TEST_F(Alert, AManualOneStaysAndMayLeaveTheBackKeyAlone) {
    // The button is a rectangle instead of a text. With manual_dismiss a press runs the callback
    // but leaves the alert up, and with no_back_function the key still reaches the screen's
    // handler.
    const auto alert =
        open({.buttons = {{root.add_rect({90, 40}), mark("pay")}}, .manual_dismiss = true, .no_back_function = true});
    click_on(*alert->find("alert-button-1"));
    back();
    EXPECT_FALSE(alert->dismissing());
    EXPECT_EQ(marks, (Marks{"pay", "screen"}));
}

TEST_F(Alert, TheBackKeyClosesItWithoutACallback) {
    const auto alert = open({.text = "Well?", .buttons = {{"A", mark("a")}}});
    back();
    EXPECT_TRUE(alert->dismissing());
    // Empty means two things here: the back key did not stand in for pressing "A", and it did not
    // reach the screen beneath either.
    EXPECT_EQ(marks, Marks{});
}

TEST_F(Alert, NeverPutsBackTheHandlerOfAScreenThatHasGone) {
    open({.text = "Brief", .duration = 1s});
    // The new handler takes the key while the alert is still up. An alert that put back the
    // handler it found on opening would revive "screen" here.
    core.back_key.register_hwback_function(scope, mark("next screen"));
    // With the 600 ms spent in open, 1.6 s have passed, beyond the alert's 1 s. The second alert
    // goes by a plain remove() instead, and must leave the handler alone just the same.
    engine.advance(1s);
    back();
    open({.text = "Removed"})->remove();
    back();
    EXPECT_EQ(marks, (Marks{"next screen", "next screen"}));
}

TEST_F(Alert, StackedOnesHandTheKeyBackInAnyOrder) {
    const auto lower = open({.text = "Lower"});
    const auto upper = open({.text = "Upper"});
    // The lower alert leaves first. If it simply restored the handler it had found, the next back
    // press would mark "screen" and the upper alert would stay open.
    lower->dismiss_message();
    engine.advance(1s);
    back();
    EXPECT_TRUE(upper->dismissing());
    back();
    EXPECT_EQ(marks, Marks{"screen"});
}

TEST_F(Alert, ALongMessageAndAWideRowAreFittedToTheScreen) {
    // The loop adds 15 characters at a time and stops after 60 rounds, at exactly 900.
    std::string text;
    while (text.size() < 900) text += "tacos and more ";
    const auto alert = open({.text = text, .buttons = {{"Blow me up"}, {"Send mutants"}, {"Just end it"}}});
    // The parent of one button is the whole row, so these bounds span all three buttons.
    const Bounds row = alert->find("alert-button-1")->parent()->content_bounds();
    EXPECT_NEAR(row.width(), 900, 0.01);
    EXPECT_NEAR(row.centre().x, core.env.XC, 0.01);
    EXPECT_LE(row.yMax, core.env.H);
}

TEST_F(Alert, ItsFrameRisesAboveARowAndCentresOnABareMessage) {
    for (const bool with_row : {true, false}) {
        AlertOptions options{.text = "Well?"};
        if (with_row) options.buttons = {{"A"}};
        const auto alert = open(options);
        const auto frame = alert->find("alert-frame");
        // Starts unset, because uniting with a default box would stretch the result towards that
        // box. Parts without width are left out for the same reason.
        std::optional<Bounds> held;
        for (const auto& part : frame->parent()->children()) {
            const Bounds box = part->content_bounds();
            if (part != frame && box.width() > 0) held = held ? held->united(box) : box;
        }
        // Y grows downwards, so subtracting 10 means higher. If the contents are centred at 300,
        // the frame is centred at 290 with a row and at 300 without one.
        EXPECT_NEAR(frame->content_bounds().centre().y, held->centre().y - (with_row ? 10 : 0), 0.01) << with_row;
        alert->remove();
    }
}

/// The kit on a canvas of its own shape.
struct KitOnCanvas {
    // Engine, core and kit are built in the order of their declaration, each from the one before,
    // so that order must stay. The destructor shuts the engine down while all three still exist.
    KitOnCanvas(Sandbox& sandbox, Size canvas) : engine(on_canvas(sandbox, canvas)) {}
    ~KitOnCanvas() { engine.shut_down(); }

    static EngineOptions on_canvas(Sandbox& sandbox, Size canvas) {
        EngineOptions options = sandbox.options();
        options.screen = canvas;
        // Ignores the size it is given, so the canvas keeps the shape under test. The canvas is
        // captured by value because the function outlives this call.
        options.canvas_for = [canvas](Size) { return canvas; };
        return options;
    }

    Engine engine;
    Core core{engine};
    Kit kit{core};
};

// The union grows as soon as the inner box sticks out. With an outer box from 0 to 100 and an
// inner one from 90 to 110 it reaches 110 and differs, while a shared edge still counts as inside.
bool inside(const Bounds& outer, const Bounds& inner) {
    return outer.united(inner) == outer;
}

// Unites the ink of all lines after moving each from the text's own coordinates to those of
// content_bounds, so the two can be compared. A text without lines gives nullopt.
std::optional<Bounds> ink_of(const Text& text) {
    std::optional<Bounds> all;
    for (const Bounds& line : text.ink()) {
        const Bounds shown = text.content_transform().apply(line);
        all = all ? all->united(shown) : shown;
    }
    return all;
}

// At a width of 1136, 4:3 gives a height of 852 and 5:4 gives 908.8, rounded to 909. The very long
// path makes the message hard to fit, and each height is tried in three languages.
TEST(AlertOnEveryCanvas, KeepsTheWholeSaveFolderMessageInsideItsFrame) {
    Sandbox sandbox;
    const UnwritableFolder unwritable{
        "/dev/null/pellvane-saves/player-one-profile/long-folder-name-for-testing/another-deeply-nested-folder/saves",
        "Not a directory: /dev/null"};
    // Desktops at 16:9, 4:3 and 5:4, and the wide phone, whose canvas is the lowest.
    for (const double height : {640.0, 852.0, 909.0, 524.0}) {
        for (const char* language : {en_US, en_CA, en_GA}) {
            KitOnCanvas on(sandbox, {1136, height});
            on.kit.strings.setLanguage(language);
            tell_of_lost_progress(on.kit, unwritable);
            on.engine.advance(600ms);
            const auto frame = on.engine.display.root().find("alert-frame");
            const Bounds box = frame->content_bounds();
            const Bounds canvas{0, 0, 1136, height};
            EXPECT_TRUE(inside(canvas, box)) << language << " " << height;
            for (const auto& part : frame->parent()->children()) {
                const auto* text = dynamic_cast<const Text*>(part.get());
                if (text) {
                    EXPECT_TRUE(inside(box, *ink_of(*text))) << language << " " << height;
                }
            }
        }
    }
}

using Banner = KitTest;

TEST_F(Banner, ReplacesTheOneBeforeAndLeavesOnTime) {
    kit.message_notification.display_notification({.text = "First"});
    // Both banners go by the same name, so the first is held by reference before the second is
    // shown.
    const auto first = root.find("banner");
    kit.message_notification.display_notification({.text = "Second", .duration = 2s});
    engine.advance(300ms);
    EXPECT_TRUE(first->removed());
    // Now 2950 ms after the second banner was shown, and 3050 ms after the next step. Its 2 s of
    // duration thus come with about one more second for arriving and leaving.
    engine.advance(2650ms);
    EXPECT_TRUE(root.find("banner"));
    engine.advance(100ms);
    EXPECT_FALSE(root.find("banner"));
}

class Bubble : public KitTest {
protected:
    // Overwrites the text, the width and both callbacks, whatever the caller passed; the other
    // options are kept.
    Ref<SpeechBubble> say(DialogOptions options = {}) {
        options.speechText = "Hello";
        options.width = 200;
        options.onShown = mark("shown");
        options.onDone = mark("done");
        return kit.ui.dialog(*host, std::move(options));
    }
    void kill_bubbles() { core.messages.send_message<msg::KillBubbles>(); }

    Ref<Group> host = root.add_group({.x = 300, .y = 300});
};

TEST_F(Bubble, PopsInIsReadAndFadesOnce) {
    say();
    // Replaces the first bubble on the same host. The first leaves no mark of its own, or "shown"
    // would be there twice.
    say({.customReadTime = 2500ms});
    EXPECT_EQ(host->children().size(), 1u);
    engine.advance(3650ms);
    EXPECT_EQ(take_marks(), Marks{"shown"});
    engine.advance(100ms);
    // Sent 3750 ms in, after "shown" and before the last wait. Being killed and running out of
    // time must together give one "done".
    kill_bubbles();
    engine.advance(6s);
    EXPECT_EQ(marks, Marks{"done"});
}

TEST_F(Bubble, PopsInWithAClickUnlessTheTapThatOpenedItClickedAlready) {
    const auto clicks = [&] { return std::ranges::count(heard, "click"); };
    // This sound stands for the tap's own click. The bubble opened right after it adds none, while
    // the one opened 100 ms later does.
    kit.sound.play("click");
    say();
    EXPECT_EQ(clicks(), 1);
    engine.advance(100ms);
    say();
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Bubble, KeptClearItKeepsAMarginFromTheEdgeAndStaysWithinItsReach) {
    const Bounds canvas{0, 0, core.env.W, core.env.H};
    auto bubble = say();
    engine.advance(600ms);
    // Half off the right edge, it comes back on, as far from the edge as from anything else.
    bubble->x = core.env.W - host->x;
    keep_clear(*bubble, canvas, {});
    EXPECT_NEAR(bubble->content_bounds().xMax, canvas.xMax - bubble_clearance, 4);
    // Where what it must clear lies wider than its reach, it stays by its place.
    const Point place = bubble->position();
    // A negative inset enlarges the box, here by 300 on each side. No place within a reach of 120
    // can clear it, so the bubble may move at most 120 along each axis.
    const Bounds wide = bubble->content_bounds().inset(-300);
    keep_clear(*bubble, canvas, std::vector{wide}, {}, 0ms, 120.0);
    EXPECT_LE(std::abs(bubble->x - place.x), 120);
    EXPECT_LE(std::abs(bubble->y - place.y), 120);
}

TEST_F(Bubble, IsAsHighAsItIsToldUnlessItsTextNeedsMore) {
    const Ref<SpeechBubble> bubble = say({.height = 125});
    // The box is the text area plus 20 each way: 200 becomes 220 and 125 becomes 145. It is
    // centred on its origin, so its bottom edge lies at 145 / 2 = 72.5.
    EXPECT_EQ(bubble->bubble->width(), 220);
    EXPECT_EQ(bubble->bubble->height(), 145);
    EXPECT_EQ(bubble->bubbleback->height(), 145);
    EXPECT_EQ(bubble->tail->y, 72.5) << "on the box's bottom edge";
    EXPECT_EQ(bubble->bubbleText->y, 0);

    bubble->update_text(
        "A text long enough to wrap onto more lines than a box of that height can hold, so that the "
        "box must grow for it, and then grow some more.");
    EXPECT_GT(bubble->bubbleText->height(), 125);
    EXPECT_EQ(bubble->bubble->height(), bubble->bubbleText->height() + 20);
    // Takes the first bubble's place on the host, yet the reference keeps that one usable for the
    // measurements below.
    const Ref<SpeechBubble> fitted = say();
    EXPECT_LT(fitted->bubble->height(), 145);
    EXPECT_EQ(fitted->bubble->height(), fitted->bubbleText->height() + 20);

    // Wrapped narrower, it grows taller.
    const double high = bubble->bubble->height();
    bubble->set_text_width(120);
    EXPECT_EQ(bubble->bubble->width(), 140);
    EXPECT_GT(bubble->bubble->height(), high);
    EXPECT_EQ(bubble->bubbleback->height(), bubble->bubble->height());
}

TEST_F(Bubble, TellsHowClearItCanKeepWithoutMoving) {
    const Bounds canvas{0, 0, core.env.W, core.env.H};
    // The two halves fill the canvas between them, so whatever is listed as both of them cannot be
    // avoided anywhere.
    const Bounds left{0, 0, canvas.xMax / 2, canvas.yMax}, right{canvas.xMax / 2, 0, canvas.xMax, canvas.yMax};
    const Bounds corner{0, 0, 100, 100};
    struct Case {
        const char* what;
        std::vector<Bounds> must;
        Sights sights;
        Clearance clearance;
    };
    const Case cases[] = {
        {"nothing in the way", {corner}, {}, Clearance::clear},
        {"controls everywhere", {}, {.controls = {left, right}}, Clearance::over_controls},
        {"texts everywhere", {corner}, {.texts = {left, right}, .controls = {corner}}, Clearance::over_texts},
        {"what it must clear everywhere", {left, right}, {}, Clearance::over_must},
    };
    const auto bubble = say();
    engine.advance(600ms);
    const Point place = bubble->position();
    for (const Case& one : cases) {
        const ClearPlace found = find_clear_place(*bubble, canvas, one.must, one.sights);
        EXPECT_EQ(found.clearance, one.clearance) << one.what;
        // The covered amount is reported for controls and texts only; it stays at zero when the
        // place is clear and when it lies over what must be cleared.
        EXPECT_EQ(found.covered > 0,
                  one.clearance == Clearance::over_controls || one.clearance == Clearance::over_texts)
            << one.what;
        EXPECT_EQ(bubble->position(), place) << one.what;
    }
    // Covering less is keeping clearer, but covering nothing of what it must not is clearer still.
    const ClearPlace over_a_little{.clearance = Clearance::over_controls, .covered = 10};
    EXPECT_TRUE(over_a_little.better_than({.clearance = Clearance::over_controls, .covered = 20}));
    // The kind of clearance is compared before the amount, so 10 over controls beats even 1 over
    // texts.
    EXPECT_TRUE(over_a_little.better_than({.clearance = Clearance::over_texts, .covered = 1}));
    EXPECT_FALSE(over_a_little.better_than({.clearance = Clearance::clear}));
}

TEST_F(Bubble, MayBeSparedOrDismissedWhileItPopsIn) {
    say({.persistent = true, .check_before_killing = [] { return false; }});
    kill_bubbles();
    engine.advance(10s);
    EXPECT_EQ(take_marks(), Marks{"shown"});

    // Clicked before any time is advanced. It goes without ever marking "shown".
    click_on(*say({.dismissible = true}));
    engine.advance(350ms);
    EXPECT_EQ(marks, Marks{"done"});
}

TEST_F(Bubble, TapsOnOneThatIsGoingDoNotHoldItBack) {
    const Ref<SpeechBubble> bubble = say({.dismissible = true});
    engine.advance(1s);
    take_marks();
    // Six taps in 600 ms. If each tap restarted the fade, "done" would still be missing at the
    // end.
    for (int tap = 0; tap < 6; ++tap) {
        click_on(*host);
        engine.advance(100ms);
    }
    EXPECT_EQ(marks, Marks{"done"});
}

TEST_F(Bubble, RemovedUnderTheFingerItGivesUpTheFocus) {
    watch_below();
    say({.eat_clicks = true});
    click_on(*host);
    touch(TouchPhase::began, host->position());
    // The bubble goes between the two halves of one touch. The end must then reach the listener
    // below, giving the single mark; the earlier full click was swallowed and left none.
    kit.ui.remove_bubble(*host);
    touch(TouchPhase::ended, host->position());
    engine.advance(7s);
    EXPECT_FALSE(engine.input.has_focus(*host));
    EXPECT_EQ(marks, Marks{"below"});
}

TEST_F(Bubble, ASimpleOnePointsWhereItIsToldAndGoesOnce) {
    const auto bubble = kit.ui.simple_speechbubble(
        root, {.text = "Halt!", .width = 400, .side = TailSide::right, .duration = 2s, .on_dismiss = [this] {
                   marks.push_back("gone");
                   // Sends the kill message from inside the dismissal, which must not run the
                   // callback a second time.
                   kill_bubbles();
               }});
    bubble->point_at({600, 400});
    engine.advance(1s);
    // The box is 420 wide, 400 for the text plus 20, so 210 is half of it. The result is 600 - 152
    // = 448.
    EXPECT_EQ(bubble->x, 600 - (210 - 25 - 33));
    EXPECT_EQ(bubble->bubble->content_bounds().yMax, 400 - 36);
    click_on(*bubble->bubble);
    engine.advance(2s);
    EXPECT_TRUE(bubble->removed());
    EXPECT_EQ(marks, Marks{"gone"});
}

}  // namespace
}  // namespace pellvane::test
