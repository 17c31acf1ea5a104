/*
 * Plays the cop's visit as a chain in which each stage starts the next through a timer or a
 * callback. The constructor sets the phase to fighting and leaves the car beyond the left edge,
 * and the approach timer sends it in. The end of its tween leads to the stop, the closing of the
 * dialog to the departure. Only the last callback sets the phase back to idle, so a stage that
 * never hands on would leave the town fighting.
 */
#include "town/events/cop_visit.hpp"

#include "town/layout.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr double kStartX = -400;
constexpr double kCarScale = 1.2;
constexpr Ms kApproachTime = 2000ms;
constexpr Ms kBrakeAfter = 600ms;
constexpr Ms kSirenAfterRev = 300ms;
constexpr double kThrowHeight = 400;
constexpr Point kBubbleFromCar{50, -150};

}  // namespace

CopVisit::CopVisit(Group& parent, Visit& visit, QuestKind offence) : Group(parent), visit_(visit), offence_(offence) {
    name = "cop-visit";
    visit.set_phase(Phase::fighting);
    sound_the_approach();
    add_car();
    after(kApproachTime, [this] { tear_in(); });
}

void CopVisit::sound_the_approach() {
    Sounds& sound = visit_.kit.sound;
    const bool fugitive = offence_ == QuestKind::fugitive;
    // For a fugitive the siren comes at 1700 + 300 = 2000 ms, just as tear_in() starts the car.
    // Otherwise it comes at 2800 ms, when the car is 800 ms into its run.
    const Ms rev_time = fugitive ? 1700ms : 2500ms;
    sound.play("cop-rev");
    after(rev_time, [this, &sound, fugitive] {
        sound.play("truckrev");
        if (fugitive && !visit_.townsfolk.empty()) sound.scream(visit_.townsfolk.voices().back());
    });
    after(rev_time + kSirenAfterRev, [&sound] { sound.play("cop-insane"); });
}

void CopVisit::add_car() {
    car_ = add_cop_car(visit_.stage, *visit_.stage.lane(kFrontLane).group);
    car_->lane = kFrontLane;
    body_ = car_->vehicle;
    body_->place({.x = kStartX, .y = visit_.core.env.H - 25, .scale = kCarScale});
    body_->current_lane = kFrontLane;
    body_->drive(1);
}

void CopVisit::tear_in() {
    // On a canvas 1000 wide, a car 300 wide stops at x 680.
    const double stop_x = visit_.core.env.W - body_->content_width() - 20;
    tween(*body_, {.x = stop_x, .time = 1000ms, .easing = ease::out_sine, .on_complete = [this] { pull_up(); }});
    // The car moves every frame, so its front is tested every frame. pull_up() cancels this, and
    // from then on the standing car runs nobody over.
    running_over_ = each_frame([this] { visit_.townsfolk.run_over(body_->get_hitbox().front()); });
    // The skid begins 600 ms into the 1000 ms tween and ends in pull_up(), so it lasts 400 ms.
    after(kBrakeAfter, [this] {
        body_->skid.start();
        body_->stop();
    });
}

void CopVisit::pull_up() {
    running_over_.cancel();
    body_->skid.stop();
    // seize_package() only starts its animations, so the dialog opens while the package is still
    // in the air.
    if (offence_ == QuestKind::package) seize_package();
    speak();
}

void CopVisit::seize_package() {
    const Truck& truck = *visit_.truck.vehicle;
    const Point from = truck.position() + Point{100, -truck.content_height() / 2};
    const Point to = body_->position() + Point{body_->content_width() / 2, -body_->content_height() / 2};
    const Point lift{0, -kThrowHeight};
    const auto package = add_picture(road_gfx + "contraband.png", {.at = from, .scale = 0.5, .alpha = 0});
    visit_.kit.sound.play("whoosh");
    package->tween({.alpha = 1, .time = 200ms});
    package->tween({.alpha = 0, .time = 200ms, .delay = 800ms});
    package->tween({.rotation = 720, .time = 950ms});
    // The flight takes as long as the two fades together: the picture is opaque from 200 to 800 ms
    // and invisible again at 1000 ms, when it is removed.
    visit_.core.transition_curve(
        *package, generate_curve(10, {from, from + lift, to + lift, to}),
        {.time = 1000ms, .easing = ease::in_out_sine, .on_complete = [package] { package->remove(); }});
}

void CopVisit::speak() {
    const char* lines = offence_ == QuestKind::package ? "#cop-quest-package" : "#cop-quest-fugitive";
    const auto bubble = visit_.kit.ui.dialog(*this, {.speechText = visit_.kit.strings.getRandomString(lines),
                                                     .position = body_->position() + kBubbleFromCar,
                                                     .width = 400,
                                                     .dismissible = true,
                                                     .onDone = [this] { drive_on(); }});
    bubble->setBubbleDirection(-1);
}

void CopVisit::drive_on() {
    visit_.kit.sound.play("truckrev");
    body_->drive(0);
    // The move is relative, so it starts from wherever the car has stopped. The second of delay is
    // spent at drive(0), until on_start sets it driving again.
    tween(*body_, {.x = 500,
                   .delta = true,
                   .time = 500ms,
                   .delay = 1000ms,
                   .easing = ease::in_sine,
                   .on_start = [this] { body_->drive(1); },
                   .on_complete =
                       [this] {
                           // The car was added to the front lane's group, not to this one, so it
                           // has to be removed separately.
                           car_->remove();
                           visit_.set_phase(Phase::idle);
                           remove();
                       }});
}

}  // namespace pellvane::town
