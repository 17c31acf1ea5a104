/*
 * Leads a new player through the lessons one at a time. begin_step records the step, replaces the
 * spawners, freezes or thaws the road and shows the bubble; a matching action then goes through
 * doStepAction and advance to the next step. Actions come in two ways, through the callback set on
 * the stage's run and from the deaths of marked targets. Timers and death listeners live in
 * scope_, which leaving the state clears. After the last lesson the record is marked complete and
 * the normal state takes over.
 */
#include "road/run/states/tutorial_state.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "kit/kit.hpp"
#include "road/creatures/billboard.hpp"
#include "road/run/road_sign.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

struct Lesson {
    std::string_view action;
    int text;            ///< Its entry in the tutorial's list of texts...
    int full_auto_text;  ///< ...and the one for players whose guns are automatic.
    bool at_bottom = false;
};

constexpr std::string_view kCowKilled = "on_roadside_kill";
constexpr std::string_view kSignKilled = "on_roadsign_kill";

// The order is that of the Step numbers, because lesson_of finds an entry by position: collect is
// step 4 and reads index 3, "on_bit_collect". Only the gun lesson has a separate text for
// automatic guns.
constexpr std::array<Lesson, 6> kLessons{{
    {"do_lane_change", 1, 1},
    {"do_fire_gun", 2, 3},
    {"on_monster_kill", 4, 4},
    {"on_bit_collect", 5, 5},
    {kCowKilled, 6, 6},
    {kSignKilled, 7, 7, true},
}};

// Steps count from one, the array from zero. Step::done would ask for index 6 and make at() throw,
// so callers rule it out first.
const Lesson& lesson_of(auto step) {
    return kLessons.at(static_cast<std::size_t>(step) - 1);
}

constexpr Ms kStepChangeDelay = 10ms;
constexpr Ms kCreatureInterval = 4000ms;
constexpr Ms kSignInterval = 7000ms;
constexpr int kMonsterLane = 5;
constexpr std::array kCowLanes{7, 8, 9};

constexpr Size kCoverSize{1420, 1420};
constexpr Size kInputBlockSize{2048, 2048};
constexpr Color kDimming = Color::grey(0, 0.6);
/// Keeps the shots that the player is still firing from collecting the drop unseen.
constexpr Ms kInputBlockTime = 1000ms;
constexpr double kDropMargin = 60;

}  // namespace

void TutorialState::on_transition_to(const StateChange& change) {
    // A transition without begin leaves everything as it stands, just as on_transition_away does
    // for a pause.
    if (!change.begin) return;
    run_.stage->run.doStepAction = [this](std::string_view action) { doStepAction(action); };
    holder_ = run_.view->add_group({.at = run_.core.env.centre(), .name = "tutorial"});
    const Step first = step_to_start_at(run_.core.inv.ensure<ActionFtue>()->current_step);
    run_.core.log.info(fmt::format("Starting on current step: {}", static_cast<int>(first)));
    begin_step(first);
}

void TutorialState::on_transition_away(const StateChange& change) {
    if (change.pause) return;
    run_.core.log.info("Leaving the Action FTUE State");
    run_.stage->run.doStepAction = nullptr;
    // Needed when the state is left during the collect step, or the road would stay frozen for the
    // next state.
    thaw();
    holder_ = nullptr;
    scope_.clear();
}

TutorialState::Step TutorialState::step_to_start_at(int saved_step) const {
    const auto step = static_cast<Step>(saved_step);
    if (step < Step::change_lanes || step >= Step::done) {
        // A tutorial that refused to start would leave the truck on a road that never ends.
        run_.core.log.error("Attempting to start the tutorial on a nonexistent step!");
        return Step::change_lanes;
    }
    // The drop that was to be collected is gone.
    return step == Step::collect ? Step::kill : step;
}

void TutorialState::begin_step(Step step) {
    step_ = step;
    // step_to_start_at reads this record when the tutorial next begins, so it is written before
    // anything of the step is set up.
    run_.core.inv.ensure<ActionFtue>()->current_step = static_cast<int>(step);
    // Ends the previous step's spawning. It has to come before the calls below, since hunt starts
    // two spawners that run side by side.
    spawners_.clear();
    step == Step::collect ? freeze() : thaw();
    if (step == Step::done) return finish();

    if (step == Step::kill || step == Step::hunt) keep_spawning(kCreatureInterval, &TutorialState::spawn_monster);
    if (step == Step::hunt) keep_spawning(kCreatureInterval, &TutorialState::spawn_cow);
    if (step == Step::shoot_sign) keep_spawning(kSignInterval, &TutorialState::spawn_sign);
    show_bubble();
}

void TutorialState::show_bubble() {
    const Lesson& lesson = lesson_of(step_);
    const char* list = mobile_or_desktop<const char*>("#action_tutorial_mobile", "#action_tutorial_desktop");
    const int entry = run_.core.settings.full_auto ? lesson.full_auto_text : lesson.text;
    // holder_ lies at the canvas's centre, so this is an offset from there: down for the sign
    // lesson, up by the same amount for the others.
    const double from_centre = run_.core.env.YC - kTipInset;
    run_.kit.ui.dialog(
        *holder_, road_tip(run_.kit.strings.getindex(list, entry), {0, lesson.at_bottom ? from_centre : -from_centre}));
}

void TutorialState::doStepAction(std::string_view action) {
    // Until advance() runs, step_ is still the old step and a second shot would match it again;
    // the active() test keeps one lesson from being counted twice.
    if (step_ == Step::done || step_change_.active() || action != lesson_of(step_).action) return;
    // The action is reported from the middle of the stage's update, which is no time to freeze it.
    step_change_ = scope_.after(kStepChangeDelay, [this] { advance(); });
}

void TutorialState::advance() {
    // Without a drop the step stays at kill. Its spawner goes on bringing monsters, and the next
    // kill tries again.
    if (step_ == Step::kill && !bring_drops_into_view()) return;
    begin_step(static_cast<Step>(static_cast<int>(step_) + 1));
}

void TutorialState::finish() {
    run_.core.inv.ensure<ActionFtue>()->isComplete = true;
    run_.states.set_state(StateId::normal, {.complete = true});
    if (const auto board = spawn_billboard(run_, kSignLane)) {
        board->init_garage_tutorial_sign(run_.kit.strings.getString("#action-supplimental-garage"));
    }
}

bool TutorialState::bring_drops_into_view() {
    const Environment& env = run_.core.env;
    const auto drops = run_.stage->drops.waiting();
    // On a frozen road a drop outside the canvas would stay out of reach. With the margin of 60,
    // one at x = -20 is moved to 60.
    for (const Ref<DisplayObject>& drop : drops) {
        drop->x = std::clamp(drop->x, kDropMargin, env.W - kDropMargin);
        drop->y = std::clamp(drop->y, kDropMargin, env.H - kDropMargin);
    }
    return !drops.empty();
}

void TutorialState::freeze() {
    const Point centre = run_.core.env.centre();
    run_.driving.freeze_road();
    dimming_ = run_.stage->foreground->add_rect(kCoverSize, {.at = centre, .fill = kDimming});
    dimming_->to_back();

    // Not drawn, yet part of hit tests, so that touches stop here. It hangs on holder_ and goes
    // with it if the state is left before the timer fires.
    const auto block = holder_->add_rect(kInputBlockSize, {.visible = false});
    block->isHitTestable = true;
    block->block_input();
    scope_.after(kInputBlockTime, [block] { block->remove(); });
}

void TutorialState::thaw() {
    // dimming_ doubles as the mark of a frozen road, so begin_step can call this for any step and
    // thaw_road follows only a freeze_road.
    if (!dimming_) return;
    dimming_ = nullptr;
    run_.driving.thaw_road();
}

// Spawns once immediately and then at the interval: monsters at 0, 4000 and 8000 ms, for instance,
// until begin_step clears the spawners.
void TutorialState::keep_spawning(Ms interval, void (TutorialState::*spawn)()) {
    (this->*spawn)();
    spawners_.every(interval, [this, spawn] { (this->*spawn)(); });
}

void TutorialState::spawn_monster() {
    const char* id = run_.core.rnd() > 0.5 ? "entity_catfish" : "entity_speeter";
    if (const auto monster = run_.stage->entities.spawn_entity(id, kMonsterLane)) monster->drop_chance = 1;
}

void TutorialState::spawn_cow() {
    mark_target(run_.stage->entities.spawn_entity("entity_cow", run_.core.rnd.pick(kCowLanes)), kCowKilled);
}

void TutorialState::spawn_sign() {
    mark_target(spawn_road_sign(run_, kSignLane), kSignKilled);
}

void TutorialState::mark_target(const Ref<Entity>& target, std::string_view action) {
    if (!target) return;
    // The arrow sits in the foreground, not in the target, so it must be removed when the target
    // is finalised, killed or not. Only dying reports the action.
    const auto arrow = create_tutorial_arrow(*run_.stage->foreground, *target, {.offset = {0, -target->height()}});
    arrow->listen(target->finalize(), [arrow] { arrow->remove(); });
    scope_.listen(target->dying, [this, action] { doStepAction(action); });
}

}  // namespace pellvane
