/*
 * Steps a headless engine by hand and checks when timers, tweens and signal listeners run, wait or
 * end. Callbacks leave marks or change properties, advance and step move the clock, and the
 * expectations read what was left. The expected counts fit 60 steps a second, so a step is about
 * 16.7 ms and several results depend on which step a moment falls in. The last test changes the
 * tree at random from inside callbacks and then counts what remains.
 */
#include "fixture.hpp"

namespace pellvane::test {

using Motion = BareEngine;

TEST_F(Motion, TimersFireInDueOrderAndNeverInsideTheCallThatMadeThem) {
    scope.after(10ms, mark("later"));
    // Made second but due first, so it marks before the 10 ms timer although both run in the first
    // step. The nested timer is due at once, yet waits for the next step.
    scope.after(0ms, [&] {
        marks.push_back("sooner");
        scope.after(0ms, mark("nested"));
    });
    EXPECT_TRUE(marks.empty());
    engine.step();
    EXPECT_EQ(marks, (Marks{"sooner", "later"}));
    engine.step();
    EXPECT_EQ(marks.back(), "nested");
}

TEST_F(Motion, RepeatingTimersDoNotDriftAndFireAtMostOnceAStep) {
    int slow = 0, fast = 0, limited = 0;
    scope.every(25ms, [&](int count) { slow = count; });
    scope.every(1ms, [&] { ++fast; });
    const Handle three = scope.every(
        25ms, [&] { ++limited; }, 3);
    engine.advance(10s);
    // 10 s holds 400 periods of 25 ms, reached only if each due time follows from the one before.
    // Counted from the step that fired it, the timer would run every second step, 33.3 ms, and
    // reach 300.
    EXPECT_EQ(slow, 400);
    // Due about 16 times a step, but run once in each of the 600 steps.
    EXPECT_EQ(fast, 600);
    EXPECT_EQ(limited, 3);
    EXPECT_FALSE(three.active());
    three.cancel();
}

TEST_F(Motion, PausingAScopeHoldsWhatItAndItsChildrenOwn) {
    const Ref<Group> box = root.add_group();
    Scope child(scope);
    const Handle timer = child.after(1s, mark("timer"));
    scope.tween(*box, {.x = 100, .time = 1s});
    engine.advance(500ms);
    scope.pause();
    // Cancelled while the scope is held, so no frame mark may turn up after the resume.
    scope.each_frame(mark("frame")).cancel();
    scope.after(0ms, mark("made while paused"));
    engine.advance(5s);
    EXPECT_NEAR(box->x, 50, 1e-6);
    EXPECT_NEAR(timer.remaining().count(), 500, 1e-6);
    EXPECT_TRUE(marks.empty());
    scope.resume();
    engine.advance(500ms);
    EXPECT_EQ(box->x, 100);
    // The zero-delay timer runs as soon as steps count again, the other when its remaining 500 ms
    // are up.
    EXPECT_EQ(marks, (Marks{"made while paused", "timer"}));
}

TEST_F(Motion, FreezingAGroupHoldsEverythingBelowIt) {
    const Ref<Group> outer = root.add_group();
    const Ref<Group> inner = outer->add_group();
    inner->each_frame(mark("frame"));
    // The scope that owns this tween is not frozen; the tween is held because its target lies
    // below the frozen group.
    scope.tween(*inner, {.x = 10, .time = 100ms});
    outer->freeze();
    engine.advance(1s);
    EXPECT_EQ(inner->x, 0);
    EXPECT_TRUE(marks.empty());
    // Out of the frozen branch the tween goes on, with its whole 100 ms still to run.
    root.insert(*inner);
    engine.advance(100ms);
    EXPECT_EQ(inner->x, 10);
}

TEST_F(Motion, TweensReadTheirStartAfterTheDelayAndTheLaterOneWins) {
    const Ref<Group> box = root.add_group();
    box->tween({.x = 0.1, .delta = true, .time = 100ms, .delay = 100ms, .easing = ease::out_bounce});
    box->tween({.y = 100, .time = 200ms});
    box->tween({.y = -7, .time = 200ms});
    engine.advance(50ms);
    // Set during the delay, so the relative tween runs from 40 to 40.1. A start read when the
    // tween was made would give 0.1.
    box->x = 40;
    engine.advance(150ms);
    EXPECT_EQ(box->position(), Point(40.1, -7));
}

TEST_F(Motion, AChainOfShortTweensTakesItsTotalTime) {
    const Ref<Group> box = root.add_group();
    Callback segment = [&] {
        if (box->x < 40) box->tween({.x = 1, .delta = true, .time = 7ms, .on_complete = segment});
    };
    segment();
    // 40 segments of 7 ms take 280 ms, which the 16th step (266.7 ms) does not reach and the 17th
    // (283.3 ms) does. Time left over from one segment must carry into the next, or the chain
    // would need a step for each.
    engine.advance(266ms);
    EXPECT_LT(box->x, 40);
    engine.step();
    EXPECT_EQ(box->x, 40);
}

TEST_F(Motion, InstantTweensCompleteOneAStep) {
    const Ref<Group> box = root.add_group();
    // A negative time acts as instant. Completion waits for a step, so a tween that restarts
    // itself adds 1 a step instead of looping forever within one.
    Callback again = [&] { box->tween({.x = 1, .delta = true, .time = -5ms, .on_complete = again}); };
    again();
    engine.advance(3 * kStep);
    EXPECT_EQ(box->x, 3);
}

TEST_F(Motion, CancellingNeverCompletes) {
    const Ref<Group> box = root.add_group();
    const Ref<Group> doomed = root.add_group();
    box->tween({.x = 1, .tag = "walk", .on_complete = mark("tagged")});
    box->tween({.y = 1, .on_complete = mark("kept")});
    box->tween({.alpha = 0, .on_complete = mark("by handle")}).cancel();
    scope.tween(*doomed, {.x = 1, .on_complete = mark("target removed")});
    // The temporary Scope dies at the end of this statement and takes its tween with it.
    Scope(engine).tween(*box, {.rotation = 1, .on_complete = mark("owner gone")});
    box->cancel_tweens("walk");
    doomed->remove();
    doomed->after(0ms, mark("made after removal"));
    engine.advance(1s);
    EXPECT_EQ(marks, Marks{"kept"});
    EXPECT_EQ(engine.scheduler.task_count(), 0U);
}

TEST_F(Motion, WhatIsSlidingOrFadingInIsFoundWhereItComesToRest) {
    const Ref<Group> panel = root.add_group({.y = -100});
    panel->tween({.y = 0, .time = 300ms, .easing = ease::out_back});
    const Ref<Rectangle> plate = panel->add_rect({20, 10}, {.x = 50, .alpha = 0});
    plate->tween({.alpha = 1, .time = 400ms});
    plate->tween({.x = 70, .time = 1s});
    plate->tween({.x = 10, .delta = true, .time = 100ms, .delay = 50ms});    // Lands first: the one above wins.
    plate->tween({.x = 20, .delta = true, .time = 100ms, .delay = 1100ms});  // Starts from where that lands.
    plate->tween({.rotation = 90, .time = 100ms}).cancel();
    const Ref<Rectangle> bobbing = root.add_rect({4, 4});
    bobbing->tween({.y = 30, .time = 1s, .iterations = kForever});
    const Ref<Rectangle> leaving = root.add_rect({5, 5});
    leaving->tween({.alpha = 0, .time = 100ms});

    // x reaches 70 at 1000 ms, overriding the landing at 150 ms, then goes 20 further to 90 at
    // 1200 ms. The plate is 20 by 10 about its centre, hence 80 to 100 across and -5 to 5 around
    // the panel's final y of 0.
    const Bounds rest{80, -5, 100, 5};
    EXPECT_EQ(plate->content_bounds(), Bounds(40, -105, 60, -95));
    EXPECT_EQ(plate->resting_content_bounds(), rest);
    EXPECT_TRUE(!plate->shown() && plate->rests_shown());
    EXPECT_TRUE(leaving->shown() && !leaving->rests_shown());
    engine.advance(250ms);
    // An endless tween has no resting place, so the current bounds are given.
    EXPECT_EQ(bobbing->resting_content_bounds(), bobbing->content_bounds());
    engine.advance(1s);
    EXPECT_EQ(plate->content_bounds(), rest);
    EXPECT_EQ(plate->resting_content_bounds(), rest);
    EXPECT_TRUE(plate->shown() && !leaving->shown());
}

TEST(Easings, StartAtZeroAndEndAtOne) {
    using namespace ease;
    for (const Easing curve : {in_out_sine, in_out_quad, out_cubic, in_quart, out_quint, in_out_expo, in_out_circ,
                               in_out_back, out_back, in_out_bounce, out_bounce, out_elastic}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
    }
    EXPECT_GT(out_back(0.7), 1);
    EXPECT_DOUBLE_EQ(out_quad(0.5), 0.75);
}

TEST_F(Motion, DispatchSurvivesChange) {
    // Held by pointer so that a listener can destroy the signal while it is still emitting round
    // 3.
    auto signal = std::make_unique<Signal<int>>();
    Handle second;
    scope.listen(*signal, [&](int round) {
        second.cancel();
        // A listener added during a round first hears the next one: round 1's marks in round 2,
        // and round 3 ends with the signal before it is reached again.
        scope.listen(*signal, [&](int) { marks.push_back("added"); });
        if (round == 3) signal.reset();
    });
    second = scope.listen(*signal, [&](int) { marks.push_back("cancelled"); });
    signal->emit(1);
    EXPECT_TRUE(marks.empty());
    signal->emit(2);
    signal->emit(3);
    EXPECT_EQ(marks, Marks{"added"});
}

/// Removes, re-parents and cancels at random from inside every kind of callback.
class Chaos {
public:
    explicit Chaos(Engine& engine) : engine_(engine), scope_(engine) {
        scope_.listen(engine.physics.collision, [this](const CollisionEvent&) { act(); });
        scope_.listen(engine.input.key, [this](const KeyEvent&) { act(); });
    }
    // Callbacks set off while the members are destroyed then find no budget and leave the lists
    // alone.
    ~Chaos() { budget_ = 0; }

    void frame() {
        // Actions can set off further callbacks that act again, so the budget ends the recursion
        // after 40 actions a frame.
        budget_ = 40;
        spawn();
        engine_.input.feed_mouse_button(roll(2) == 0);
        engine_.input.feed_mouse_move({roll(8), roll(8)});
        press_key(engine_, "a");
        engine_.step();
    }

    void finish() {
        budget_ = 0;
        // With no budget, finalizers cannot spawn or erase groups, which would invalidate this
        // loop's iterators.
        for (const Ref<Group>& group : groups_) group->remove();
        groups_.clear();
    }

private:
    int roll(std::size_t sides) { return engine_.random.whole(0, static_cast<int>(sides) - 1); }
    Ref<Group> any() { return groups_[static_cast<std::size_t>(roll(groups_.size()))]; }

    void spawn() {
        Group& parent = groups_.empty() || roll(2) == 0 ? engine_.display.root() : *any();
        const Ref<Group> group = parent.add_group();
        // The callback holds a Ref to the group that stores it, a cycle that removal has to break
        // for the object count to come back down.
        const Callback meddle = [this, group] { act(), group->x += 0.01; };
        group->add_rect({40, 40});
        group->add_body({});
        group->on_finalize(meddle);
        group->on_touch([this, meddle](const TouchEvent&) { return meddle(), roll(2) == 0; });
        group->on_tap([meddle](const TapEvent&) { return meddle(), false; });
        handles_.push_back(group->every(Ms{roll(90)}, meddle));
        handles_.push_back(group->each_frame(meddle));
        handles_.push_back(
            scope_.tween(*group, {.y = 0, .time = Ms{roll(60)}, .on_start = meddle, .on_complete = meddle}));
        groups_.push_back(group);
        if (groups_.size() > 30) groups_.front().discard(), groups_.erase(groups_.begin());
    }

    void act() {
        // Finalizers may run while spawn discards the oldest group, so an emptied front Ref also
        // stops the action.
        if (budget_ <= 0 || groups_.empty() || !groups_.front()) return;
        --budget_;
        // A copy of the Ref, because the action may erase the group's entry from the list while
        // the group is still in use.
        const Ref<Group> one = any();
        // Rolls 9 to 15 do nothing, so 7 calls in 16 leave the tree as it is.
        switch (roll(16)) {
            case 0: return one->remove();
            case 1: return engine_.display.root().insert(*one);
            case 2: return any()->insert(*one);
            case 3: return handles_[static_cast<std::size_t>(roll(handles_.size()))].cancel();
            case 4: return one->cancel_tweens();
            case 5: return engine_.input.set_focus(*one);
            case 6: return one->remove_body();
            case 7: return one->to_back();
            case 8: return spawn();
            default: return;
        }
    }

    Engine& engine_;
    std::vector<Ref<Group>> groups_;
    std::vector<Handle> handles_;
    int budget_ = 0;
    Scope scope_;
};

TEST_F(Motion, MeddlingFromEveryKindOfCallbackLeavesNothingBehind) {
    engine.physics.start();
    const std::size_t before = engine.display.object_count();
    Chaos chaos(engine);
    for (int frame = 0; frame < 2000; ++frame) chaos.frame();
    chaos.finish();
    // Removed objects are counted out by a later step, not by the removal itself.
    engine.step();
    EXPECT_EQ(engine.display.object_count(), before);
    EXPECT_EQ(engine.physics.body_count(), 0U);
    EXPECT_EQ(engine.scheduler.task_count(), 0U);
}

}  // namespace pellvane::test
