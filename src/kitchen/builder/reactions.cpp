/*
 * Plays two timed scenes with the customers at the window and reports back through callbacks. One
 * has the front customer, and a neighbour if there is one, react for a fixed time; the other turns
 * a customer to and fro, asks a question and settles the quest by the answer. Timers on the
 * overlay or the room drive the steps, and they hold the customers by reference.
 */
#include "kitchen/builder/reactions.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kitchen/customers/question.hpp"
#include "progress/progress.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Ms kImpressedTime = 1000ms;
constexpr Ms kTurnTime = 150ms;
constexpr Ms kBeforeQuestion = 2500ms;
constexpr Ms kAfterAnswer = 1000ms;

void drop_heart(Group& overlay, const Portrait& left, const Portrait& right) {
    const auto heart = overlay.add_picture(taco_building_gfx + "bro_heart.png", {.x = (left.x + right.x) / 2});
    heart->y = -heart->height() / 2;
    // Falling and fading are separate tweens: the heart lands at 1000 ms, which is also when the
    // scene calls back, and fades until 1500 ms, so it outlasts the scene.
    heart->tween({.y = left.y - 100, .time = kImpressedTime});
    heart->tween({.alpha = 0, .time = 500ms, .delay = kImpressedTime, .on_complete = [heart] { heart->remove(); }});
}

void join_in(Portrait& neighbour, const Portrait& front, Kit& kit, Group& overlay) {
    neighbour.show_face(Face::impressed);
    neighbour.pop();
    kit.sound.taco_impressed(neighbour.who.gender);
    if (front.who.gender == Gender::male && neighbour.who.gender == Gender::male) drop_heart(overlay, front, neighbour);
}

void take_answer(Portrait& customer, Progress& progress, const QuestOffer& offer, bool accepted) {
    progress.core.log.info(std::string("Player chose ") + (accepted ? "accept" : "decline"));
    if (accepted) {
        progress.quests.accept_quest(offer.id, customer.who.id);
        customer.show_face(Face::impressed);
        customer.pop();
        progress.kit.sound.taco_impressed(customer.who.gender);
    } else {
        progress.quests.decline_quest(offer.id);
        customer.show_face(Face::angry);
        progress.kit.sound.taco_upset(customer.who.gender);
    }
}

}  // namespace

void doCustomersImpressedSequence(CustomerLine& line, Kit& kit, Group& overlay, Callback on_done) {
    // The line must not be empty, and this customer must live until the timer below has fired.
    LineCustomer& front = *line.customers().front();
    const bool has_company = line.customers().size() > 1;
    front.show_face(Face::impressed);
    front.pop(has_company);
    if (has_company) join_in(*line.customers()[1], front, kit, overlay);
    overlay.after(kImpressedTime, [&front, on_done = std::move(on_done)] {
        // The callback runs as this tween starts, and does not wait out its 100 ms.
        front.tween({.xScale = 1, .time = 100ms});
        on_done();
    });
}

void presentQuestToPlayer(LineCustomer& customer, Progress& progress, Group& room, const QuestOffer& offer,
                          std::function<void(bool accepted)> on_done) {
    // This runs after the function has returned, so the offer and the callback are copied, while
    // the customer, progress and room are held by reference and must outlive the answer.
    const auto answered = [&customer, &progress, &room, offer, on_done = std::move(on_done)](bool accepted) {
        take_answer(customer, progress, offer, accepted);
        room.after(kAfterAnswer, [on_done, accepted] { on_done(accepted); });
    };
    customer.show_face(Face::neutral);
    customer.tween({.xScale = -1, .time = kTurnTime, .delay = 1000ms});
    // The customer is flipped by 1150 ms and back by 1650 ms, which leaves 850 ms of facing front
    // before the question at 2500 ms.
    customer.tween({.xScale = 1, .time = kTurnTime, .delay = 1500ms});
    room.after(kBeforeQuestion, [&customer, &progress, &room, text = offer.text, answered] {
        customer.show_face(Face::happy);
        room.add<Question>(progress.kit, customer, text, answered);
    });
}

}  // namespace pellvane::kitchen
