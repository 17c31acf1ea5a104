#include "road/bosses/devil_corpses.hpp"

#include "core/core.hpp"
#include "engine/particles/emitter.hpp"
#include "kit/kit.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr char kDeathCry[] = "devilchicken-death";
constexpr Ms kSpasmInterval = 1000ms;
constexpr int kGibsPerShower = 8;

/// On the chicken, in the order in which they open. All stop bleeding five seconds after the death.
constexpr Point kWounds[] = {{-32, 25}, {18, 40}, {-20, -20}};
constexpr double kBleedingSeconds = 5;
constexpr Ms kChickenHangs = 4000ms;
constexpr Ms kChickenFalls = 750ms;

/// The least and the most height of the son's body at each spasm.
constexpr std::pair<double, double> kSonStretches[] = {{1.3, 1.5}, {0.5, 0.9}, {1.5, 2}, {0.3, 0.6}};
constexpr Point kSonBursts[] = {{0, -200}, {200, 0}, {-200, 0}, {200, -200}, {-200, -200}};

}  // namespace

// The frame takes on the devil's scale and facing. It is placed half a picture above the devil's
// y, so that the corpse turns about its middle and not its feet. The lane is the truck's at the
// moment of death and does not change afterwards.
DevilCorpse::DevilCorpse(Group& lane_group, ScriptedBoss& devil, std::string_view frame)
    : Group(lane_group),
      devil_(&devil),
      stage_(devil.stage()),
      lane_(devil.truck().current_lane),
      body_(add_frame(devil.definition.animation, frame,
                      {.xScale = devil.xScale * devil.image->xScale, .yScale = devil.image->yScale})) {
    set_position({devil.x, devil.y - devil.image->content_height() / 2});
    devil.stop_fighting();
    devil.isVisible = false;
}

void DevilCorpse::shower(int count, Point at, Point velocity, bool scatter) const {
    spawn_gibshower(stage_, {.images = devil_->definition.gibs,
                             .count = count,
                             .lane = lane_,
                             .at = at,
                             .velocity = velocity,
                             .scatter = scatter});
}

// Spasms come at one, two and three seconds. The fall begins at four seconds and ends in the crash
// at 4750ms.
ChickenCorpse::ChickenCorpse(Group& lane_group, ScriptedBoss& chicken, std::function<void(Point)> on_crash)
    : DevilCorpse(lane_group, chicken, "devilchicken_airhit"), facing_(chicken.xScale), on_crash_(std::move(on_crash)) {
    bleed(0);
    every(
        kSpasmInterval, [this](int count) { convulse(count); }, 3);
    after(kChickenHangs, [this] { fall(); });
}

// The spurt is added to the corpse's parent, not to the corpse, so it has to be moved to the wound
// in each frame and removed when the corpse is finalized. The crash comes before the five seconds
// of bleeding are over, so that removal does happen.
void ChickenCorpse::bleed(int wound) {
    const Point on_body{kWounds[wound].x * facing_, kWounds[wound].y};
    const Ref<Emitter> spurt = stage_.services.effects.blood_spurt(*parent(), local_to_content(on_body));
    // Three spurts in front of it would hide it altogether.
    to_front();
    spurt->params.duration = kBleedingSeconds - wound;
    spurt->each_frame([this, on_body, &spurt = *spurt] { spurt.set_position(local_to_content(on_body)); });
    spurt->listen(finalize(), [&spurt = *spurt] { spurt.remove(); });
}

// Counts run from 1 to 3. The first wound is opened by the constructor, so counts 1 and 2 open the
// other two and count 3 opens none. The jerks go right, left, right by 50 to 150, with the body
// tilted the opposite way.
void ChickenCorpse::convulse(int count) {
    Random& rnd = stage_.services.core.rnd;
    devil_->play_sound(kDeathCry);
    if (count < std::ssize(kWounds)) bleed(count);
    if (count > 1) spill(true);
    const int side = count % 2 == 1 ? 1 : -1;
    x += 100 * side + rnd(-50, 50);
    rotation = -side * rnd(45, 60);
    if (count == 1) spill(false);
}

// Throws eight gibs from the belly, or sixteen when a second shower goes the opposite way.
void ChickenCorpse::spill(bool both_ways) const {
    const Point belly = position() + Point{kWounds[1].x * facing_, kWounds[1].y};
    const Point velocity{300 * facing_, 300};
    if (both_ways) shower(kGibsPerShower, belly, -velocity);
    shower(kGibsPerShower, belly, velocity);
}

void ChickenCorpse::fall() {
    spill(true);
    Truck& truck = *truck_of(stage_);
    // Lane changes are barred before the lane is read, so the truck is still in that lane when the
    // corpse lands 750ms later.
    truck.no_lane_changes = true;
    // Its pieces have to land on the lane that it crashes into.
    devil_->lane = truck.current_lane;
    tween({.x = devil_->perch().x, .time = kChickenFalls, .easing = ease::in_quad});
    tween({.rotation = stage_.services.core.rnd(270, 540), .delta = true, .time = kChickenFalls});
    // y gathers speed much later than x, so the body drifts over first and then plunges.
    tween(
        {.y = devil_->baseline(), .time = kChickenFalls, .easing = ease::in_quint, .on_complete = [this] { crash(); }});
}

void ChickenCorpse::crash() {
    shower(12, position(), {0, -400}, false);
    spawn_bit_explosion(*devil_, position());
    remove();
    on_crash_(position());
}

// The rise takes 6000ms and the shrinking 400ms, so the implosion comes at 6400ms. The last piece
// shakes from 7400ms, drops from 7500ms and crashes at 8000ms. The drop is timed from the start,
// not chained, so a change to the earlier times must leave room for it.
SonCorpse::SonCorpse(Group& lane_group, ScriptedBoss& son, Callback on_over)
    : DevilCorpse(lane_group, son, "devilson_airhit"), on_over_(std::move(on_over)) {
    stage_.services.kit.sound.gib();
    every(
        kSpasmInterval, [this](int count) { writhe(count); }, std::size(kSonStretches));
    const auto shrink = [this] {
        body_->tween({.scale = 0.3, .time = 400ms, .easing = ease::in_back, .on_complete = [this] { implode(); }});
    };
    tween({.y = -200, .delta = true, .time = 6000ms, .easing = ease::out_quad, .on_complete = shrink});
    tween({.y = stage_.lane(lane_).y, .time = 500ms, .delay = 7500ms, .easing = ease::in_back, .on_complete = [this] {
               crash();
           }});
}

// The spasm count starts at 1 and stops at the size of the table, which keeps the index in range.
// At the second spasm a roll of 0.5 gives a height of 0.7, halfway from 0.5 to 0.9.
void SonCorpse::writhe(int count) {
    Random& rnd = stage_.services.core.rnd;
    const auto [least, most] = kSonStretches[count - 1];
    body_->yScale = std::lerp(least, most, rnd());
    body_->rotation = (count % 2 == 1 ? -1 : 1) * rnd(30, 60);
    devil_->play_sound(kDeathCry);
    stage_.services.kit.sound.gib();
}

void SonCorpse::implode() {
    body_->remove();
    // The piece takes over body_, so that crash() removes it and not the body that is already
    // gone.
    body_ = add_picture(mutant_file("devilson/devilson_piece_2.png"), {.rotation = 15});
    stage_.services.kit.sound.gib();
    for (const Point velocity : kSonBursts) shower(kGibsPerShower, position(), velocity);
    after(1000ms, [this] { do_shake_object(*this, {.count = 6}); });
}

void SonCorpse::crash() {
    shower(18, position(), {0, -600});
    shower(kGibsPerShower, position(), {0, -300});
    stage_.services.kit.sound.gib();
    devil_->play_sound("vulture-bomb");
    stage_.entities.spawn_entity(kPitId, lane_, x, y + 10);
    // Only the piece goes now. The group stays for another second because it carries the timer
    // that ends the scene.
    body_->remove();
    after(1000ms, [this] {
        remove();
        on_over_();
    });
}

}  // namespace pellvane
