/*
 * Runs the town's crowd on three lists: figures_ holds whoever was generated, living_ the
 * residents among them, and skeletons_ the dead by grave index. The constructor fills them from
 * the census, and join, leave and crush_skeletons change list and census together, so that the
 * record matches the street. Crowd scenes such as line_up or flee set each person's mood and leave
 * the motion to Townsperson. Crushed figures stay in figures_ until sortTown sweeps them out, so
 * loops over that list must allow for dead ones.
 */
#include "town/people/townsfolk.hpp"

#include <algorithm>

#include "core/collision.hpp"
#include "progress/progress.hpp"
#include "town/layout.hpp"
#include "town/people/gore.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

/// The feet of the first in line.
constexpr Point kHeadOfLine{-150, -60};
constexpr double kLineSpacing = 50;
constexpr double kLineJitter = 5;
/// Someone whose feet are less than this behind a lane's baseline is already in front of it.
constexpr double kDepthMargin = 20;

Group& lane_of(const Stage& stage, const Townsperson& person) {
    // Stops at the first lane whose baseline is more than 20 below the feet, or at the last lane.
    // With feet at y 600, a baseline at 620 is passed over and one at 621 is taken.
    int lane = 1;
    while (lane < stage.lane_count() && stage.lane(lane).y <= person.feet().y + kDepthMargin) ++lane;
    return *stage.lane(lane).group;
}

}  // namespace

Townsfolk::Townsfolk(Visit& visit, Mood mood)
    : waypoints(visit.core.env, visit.core.rnd), visit_(visit), cheering_(visit.engine) {
    lay_skeletons();
    place_living(mood);
}

void Townsfolk::lay_skeletons() {
    for (const Census::Grave& grave : visit_.census.graves()) {
        // Relies on each grave having a waypoint from 1 to 9, since getWaypoint gives null for
        // other numbers.
        const Point at = waypoints.getWaypoint(grave.waypoint)->worldPosition;
        skeletons_.push_back(
            visit_.stage.floor->add_picture(find_customer(grave.key)->skeleton_img, {.at = at, .name = "skeleton"}));
    }
    // A copy is sorted, because skeletons_ itself must keep the order of the graves for
    // crush_skeletons. Raising them by growing y leaves the nearest on top.
    auto by_depth = skeletons_;
    std::ranges::stable_sort(by_depth, {}, [](const Ref<Picture>& skeleton) { return skeleton->y; });
    for (const Ref<Picture>& skeleton : by_depth) skeleton->to_front();
    if (!skeletons_.empty()) visit_.progress.rewards.do_decal_unlock("skull-coodee");
}

void Townsfolk::place_living(Mood mood) {
    std::vector<int> graves;
    for (const Census::Grave& grave : visit_.census.graves()) graves.push_back(grave.waypoint);
    const std::vector<std::string> keys = visit_.census.living();
    for (const Waypoint* place : waypoints.claim_places(static_cast<int>(keys.size()), graves)) {
        // living_ grows by one in each pass, so its size is the index of the next key: the third
        // pass reads keys[2].
        const Ref<Townsperson> person = generate_customer(*find_customer(keys[living_.size()]));
        living_.push_back(person);
        // Must come before setupIdle and startWander, which take their speed and pause from the
        // mood.
        person->mood = mood;
        person->stand_on(*place);
        person->face(visit_.core.rnd(2) == 1 ? Facing::left : Facing::right);
        person->setupIdle();
        person->startWander();
    }
}

// Who lives here.

Ref<Townsperson> Townsfolk::find(const std::string& key) const {
    const auto found = std::ranges::find(living_, key, [](const Ref<Townsperson>& person) { return person->data.id; });
    return found == living_.end() ? nullptr : *found;
}

Crowd Townsfolk::voices() const {
    Crowd crowd;
    for (const Ref<Townsperson>& person : living_) crowd.push_back(person->data.gender);
    return crowd;
}

// Enters the figure in figures_ alone; `join` makes it a resident. It starts in lane 1 whatever
// its depth, until sortTown moves it.
Ref<Townsperson> Townsfolk::generate_customer(const CustomerRecord& record) {
    Group& lane = *visit_.stage.lane(1).group;
    return figures_.emplace_back(
        lane.add<Townsperson>(visit_.services, record, waypoints, *visit_.speech, *visit_.storefront));
}

void Townsfolk::join(Townsperson& person) {
    living_.emplace_back(&person);
    visit_.census.add_living(person.data.id);
    changed.emit();
}

void Townsfolk::leave(Townsperson& person) {
    // Someone passing through is not in living_, so crushing them neither touches the census nor
    // emits `changed`.
    if (std::erase(living_, &person) == 0) return;
    visit_.census.remove_living(person.data.id);
    changed.emit();
}

// The crowd.

Point Townsfolk::line_place(std::size_t place) {
    // Place 2 is 100 to the left of the head of the line. The height is drawn anew at each call,
    // so asking twice gives slightly different points.
    const Point along{-kLineSpacing * static_cast<double>(place), visit_.core.rnd(-kLineJitter, kLineJitter)};
    return street_point(visit_.core.env, kHeadOfLine) + along;
}

void Townsfolk::line_up(Facing facing, Callback when_all_there) {
    // Shared by the callbacks, as they run after this function has returned. With three people it
    // goes 3, 2, 1, 0, and the last to arrive reports. With nobody there is no arrival to do so,
    // hence the direct call at the end.
    const auto still_running = std::make_shared<std::size_t>(living_.size());
    for (std::size_t place = 0; place < living_.size(); ++place) {
        Townsperson& person = *living_[place];
        person.mood = Mood::running;
        person.go_to(line_place(place), [&person, facing, still_running, when_all_there] {
            person.settle(facing);
            if (--*still_running == 0 && when_all_there) when_all_there();
        });
    }
    if (living_.empty() && when_all_there) when_all_there();
}

void Townsfolk::look_at_truck() {
    for (const Ref<Townsperson>& person : living_) person->stopAndLookAtTruck();
}

void Townsfolk::cheer_the_truck() {
    for (const Ref<Townsperson>& person : living_) person->stopAndCelebrate();
    if (living_.size() == 1) visit_.kit.sound.person_says_yeah(living_.front()->data.gender);
    if (living_.size() <= 1) return;
    cheering_.after(visit_.kit.sound.town_cheers(), [this] {
        for (const Ref<Townsperson>& person : living_) {
            // Whoever has been given something else to do during the cheer is left to it.
            if (person->sprite->sequence() == "celebrate") person->setupIdle();
        }
    });
}

void Townsfolk::cheer_for_tacos() {
    // Drops a pending return to idle from cheer_the_truck, which would cut this celebration short.
    cheering_.clear();
    for (const Ref<Townsperson>& person : living_) {
        cheering_.after(Ms{visit_.core.rnd(200, 400)}, [person] {
            if (person.alive()) person->stopAndCelebrate();
        });
    }
    visit_.kit.sound.play_crowdyeah(voices());
}

void Townsfolk::say_farewell() {
    const int tacos = visit_.world.taco_count(visit_.world.location());
    const bool happy = tacos >= tacos_minimum_served;
    bool spoken = false;
    for (const Ref<Townsperson>& person : living_) {
        person->removeWanderTap();
        if (!happy) person->stopAndShiver(Townsperson::kEndless, Townsperson::kEndless);
        // At most one person speaks, and each gets an even chance until somebody has. Of three
        // people, all stay silent one time in eight.
        if (spoken || visit_.core.rnd(2) == 1) continue;
        spoken = true;
        visit_.kill_bubbles();
        person->bark(happy ? "#customer_happy" : "#customer_scared");
    }
    if (!empty()) visit_.kit.sound.leave_town(tacos, voices());
}

void Townsfolk::flee() {
    for (const Ref<Townsperson>& person : living_) {
        person->face(Facing::left);
        person->mood = Mood::running;
        person->removeBark();
        person->go_to({-kOutOfSight, person->feet().y});
    }
}

void Townsfolk::remove_barks() {
    for (const Ref<Townsperson>& person : figures_) person->removeBark();
}

void Townsfolk::start_impatience() {
    // The interval is drawn once and then repeats. People may leave while it runs, so grumble
    // checks again for an empty town.
    if (!empty()) impatience_ = visit_.idle_timers.every(Ms{visit_.core.rnd(30'000, 45'000)}, [this] { grumble(); });
}

void Townsfolk::grumble() {
    if (empty()) return;
    const Ref<Townsperson> person = visit_.core.rnd.pick(living_);
    person->stopAndShiver(4, 50);
    visit_.kill_bubbles();
    person->bark("#customer-impatient");
}

// Accidents.

void Townsfolk::crush(Townsperson& person) {
    flatten(visit_.stage, person.position(), person.feet());
    leave(person);
    person.remove();
}

void Townsfolk::crush_living() {
    // Walks a copy, because crush takes each person out of living_ by way of `leave`.
    for (const Ref<Townsperson>& person : People(living_)) crush(*person);
}

void Townsfolk::crush_skeletons(const Bounds& box) {
    // Goes backwards, so that an erased entry shifts only those already checked, and `i` still
    // names the same grave in the census.
    for (std::size_t i = skeletons_.size(); i-- > 0;) {
        if (!doAABBsOverlap(box, skeletons_[i]->content_bounds())) continue;
        shatter_skeleton(visit_.stage, skeletons_[i]->position());
        skeletons_[i]->remove();
        skeletons_.erase(skeletons_.begin() + static_cast<std::ptrdiff_t>(i));
        visit_.census.remove_grave(i);
    }
}

void Townsfolk::run_over(const Bounds& box) {
    crush_skeletons(box);
    // Walks a copy, because crush emits `changed` in mid-loop and a listener that sorted or
    // generated figures would upset the iteration.
    for (const Ref<Townsperson>& person : People(figures_)) {
        if (!person.alive() || !doAABBsOverlap(box, person->content_bounds())) continue;
        crush(*person);
        visit_.kit.sound.play("car-bang");
    }
}

void Townsfolk::sortTown() {
    std::erase_if(figures_, [](const Ref<Townsperson>& person) { return !person.alive(); });
    // Inserting in order of the feet puts people who share a lane in there from back to front.
    std::ranges::stable_sort(figures_, {}, [](const Ref<Townsperson>& person) { return person->feet().y; });
    for (const Ref<Townsperson>& person : figures_) lane_of(visit_.stage, *person).insert(*person);
    visit_.truck.vehicle->to_front();
}

}  // namespace pellvane::town
