/*
 * Plays the visit of a customer who is back about a wrong taco. The constructor sets it all going:
 * it turns the portrait, starts the flush and the rise, and leaves the words and the panel to the
 * end of the rise. Leaving goes back along the same direction, which is worked out once from the
 * side of arrival.
 */
#include "kitchen/customers/complainer.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kitchen/customers/leftovers_panel.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kSpeechRise = 35;
constexpr double kBelowTheLine = 12;
// Ten steps to red and twenty-five back, a frame each.
constexpr Ms kReddenTime = 10 * kStep;
constexpr Ms kStayRedTime = 400ms;
constexpr Ms kPaleTime = 25 * kStep;

/// The portrait is turned so that its shoulders are towards that side.
double rotation_for(ArrivalSide side) {
    return side == ArrivalSide::from_top ? 180 : side == ArrivalSide::from_left ? 90 : 0;
}

// Counts up from 1 and stops at the first number without a text: with 1, 2 and 4 defined, only two
// are found.
std::vector<std::string> complaint_texts(const Strings& strings) {
    std::vector<std::string> texts;
    while (auto text = strings.find("#complainer-speech-" + std::to_string(texts.size() + 1))) texts.push_back(*text);
    return texts;
}

}  // namespace

Complainer::Complainer(Group& parent, Kit& kit, Group& speech_layer, Point window, const ComplainerRecord& complaint)
    : Speaker(parent, *complaint.customer, kit, speech_layer, window.y - kSpeechRise), window_(window) {
    kit.core.messages.send_message<msg::KillBubbles>();
    rotation = rotation_for(complaint.locationType);
    // Needs the rotation set just before: from below it is (0, 1), from above (0, -1).
    outwards_ = getRotatedVector({0, 1}, to_radians(rotation));
    place({.at = window + outwards_ * (height() / 2), .name = "complainer"});
    on_tap([](const TapEvent&) { return true; });
    show_face(Face::angry);
    reddenComplainer();
    // Only the first taco and the first recipe are compared, and both must exist. The result is
    // copied into the callback, which runs after the constructor and so keeps no reference to the
    // complaint.
    const IngredientCounts wrong = leftovers(complaint.tacos.front(), complaint.order.recipes.front());
    const auto risen = [this, layer = Ref(&speech_layer), wrong] {
        complain();
        if (!wrong.empty()) layer->add<LeftoversPanel>(kit_, wrong);
    };
    const Point stand = window + outwards_ * kBelowTheLine;
    tween({.x = stand.x, .y = stand.y, .time = 300ms, .easing = ease::out_circ, .on_complete = risen});
}

void Complainer::reddenComplainer() {
    const auto flush = [this](double redness) { fill = {1, 1 - redness, 1 - redness}; };
    tween_value({.time = kReddenTime, .on_update = flush});
    // Waits out the reddening and the pause, so that the two tweens do not both set the fill.
    tween_value({.from = 1, .to = 0, .time = kPaleTime, .delay = kReddenTime + kStayRedTime, .on_update = flush});
}

void Complainer::complain() {
    const std::vector<std::string> texts = complaint_texts(kit_.strings);
    if (!texts.empty()) say(kit_.core.rnd.pick(texts));
}

void Complainer::refuse() {
    hop(kit_.core.rnd(4, 8));
    say(kit_.strings.getString("#complainer_stubborn_response"), 2500ms);
}

void Complainer::dismissComplainer(Callback on_gone) {
    const auto leave = [this, on_gone = std::move(on_gone)] {
        remove();
        on_gone();
    };
    const Point outside = window_ + outwards_ * height();
    tween({.x = outside.x, .y = outside.y, .time = 800ms, .easing = ease::in_back, .on_complete = leave});
}

}  // namespace pellvane::kitchen
