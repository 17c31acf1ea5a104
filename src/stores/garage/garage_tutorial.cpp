#include "stores/garage/garage_tutorial.hpp"

#include "core/core.hpp"

namespace pellvane::store {
namespace {

/// The copy of a good in the cart is about this large at rest.
constexpr Size kCartCopy{80, 80};
/// The last step's arrow comes onto the back button from the right, along the foot of the counter and clear of the
/// keeper's name plate above the button; where that runs off the screen, down from the right, as the corner leaves no
/// room to its left.
constexpr double kAlongTheCounter = 90;
constexpr double kDownOntoTheBackButton = 45;
/// The middle of the slot machine, where a tap on it lands: its reels and its name.
constexpr Size kMachineMiddle{100, 100};

}  // namespace

void GarageTutorial::begin(bool has_rocket) {
    go_to(has_rocket ? price : rovaz);
}

void GarageTutorial::track(Step tap) {
    if (tap != step_) return;
    Step next = static_cast<Step>(step_ + 1);
    if (next == truck && !shelves_.truck()) next = rovaz;
    if (next == rovaz) remove_tutorial_rocket();
    go_to(next);
    room_.core.inv.write();
}

void GarageTutorial::go_to(Step step) {
    // The last step's bubble goes first, so that the next one does not keep clear of it.
    shown_.discard();
    StepOptions options = layout_of(step);
    // Once the last step shows, the whole garage answers again, so its bubble keeps off the controls too.
    options.locks_the_rest = step != farewell;
    options.text = room_.kit.strings.getindex(
        mobile_or_desktop<const char*>("#garage_tutorial_mobile", "#garage_tutorial_desktop"), step);
    shown_ = show_tutorial_step(*room_.lesson, room_.kit, options, *room_.parent());

    GarageFtue& record = *room_.core.inv.ensure<GarageFtue>();
    record.index = step;
    record.completed = step == farewell;
    step_ = record.completed ? off : step;
    // The tap that ends the tutorial must not bring on a tip that would chase the last bubble away.
    if (record.completed) room_.stores.rovaz_hint.start(room_.engine(), 1000ms);
}

void GarageTutorial::remove_tutorial_rocket() {
    const int city = room_.stores.world.location();
    GarageStock& stock = room_.stores.garage;
    // The machine that stands in for a truck is saved along with the shelves.
    if (!shelves_.truck()) stock.record(city).decor.slotmachine = true;
    stock.remove_tutorial_rocket(city);
    shelves_.withdraw_first();
}

StepOptions GarageTutorial::layout_of(Step step) const {
    const Point centre = room_.core.env.centre();
    switch (step) {
        case price: {
            const Point tip = shelves_.goods().front().sign->position() + Point{-30, 60};
            return {.position = {centre.x + 100, tip.y - 15},
                    .point_at = tip,
                    .rotation = 230,
                    .about = shelves_.goods().front().sign->content_bounds()};
        }
        case item: {
            const Point tip = shelves_.goods().front().place + Point{-30, 25};
            return {.position = {centre.x + 100, tip.y - 25},
                    .point_at = tip,
                    .rotation = 270,
                    .about = shelves_.goods().front().picture->content_bounds()};
        }
        case cart:
            // The rocket's copy may still be on its way there.
            return {.position = {centre.x + 70, ftue_cart.y - 20},
                    .point_at = ftue_cart + Point{0, 10},
                    .rotation = 270,
                    .about = Bounds::around(ftue_cart - kCartCorner, kCartCopy)};
        case truck:
            return {.position = centre,
                    .point_at = shelves_.truck()->place,
                    .rotation = 270,
                    .about = shelves_.truck()->picture->content_bounds()};
        case rovaz:
            return {.position = centre,
                    .point_at = room_.keeper_place + Point{20, 0},
                    .rotation = 70,
                    .about = room_.keeper->content_bounds()};
        default: return farewell_layout();
    }
}

StepOptions GarageTutorial::farewell_layout() const {
    // The whole garage is the player's again: whatever else the bubble must cover, it leaves the goods, their signs,
    // the counter with the keeper's name and the middle of the slot machine in sight.
    std::vector<Bounds> spared = room_.kept_in_sight();
    spared.push_back(room_.counter->resting_content_bounds());
    if (const auto machine = room_.wall->find("slot-machine")) {
        spared.push_back(Bounds::around(machine->resting_content_bounds().centre(), kMachineMiddle));
    }
    StepOptions options{.position = room_.core.env.centre(), .spared = std::move(spared), .persistent = false};
    // It sends the player out by the back button.
    if (const auto back = room_.controls->find("back")) {
        const Bounds button = back->content_bounds();
        options.point_at = room_.lesson->content_to_local({button.xMax, button.centre().y});
        options.rotation = kAlongTheCounter;
        options.other_rotations = {kDownOntoTheBackButton};
        options.tip_on_point = true;
        options.about = button;
    }
    return options;
}

}  // namespace pellvane::store
