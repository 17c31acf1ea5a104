/*
 * Plays the two package scenes at the keeper's counter as chains of delayed callbacks on the room.
 * A delivery blocks the room, slides the package in, pays, and frees the room once the player has
 * closed the alert and the package has sunk away. An offer raises the package, waits, and asks a
 * question; a yes takes on the quest and saves, a no declines it, and either way the caller is
 * told when the keeper is done.
 */
#include "stores/room/delivery.hpp"

#include "core/core.hpp"
#include "engine/display/picture.hpp"
#include "progress/progress.hpp"

namespace pellvane::store {
namespace {

void say_one_of(Room& room, std::string_view lines, const LineOptions& options = {}) {
    room.say(room.kit.strings.getRandomString(room.line_id(lines)), options);
}

// Runs from the alert's button. Music, controls and the busy flag, which contraband_is_delivered
// switched, come back only when the package has finished sinking.
void contraband_done(Room& room) {
    room.after(1500ms, [&room] {
        room.kit.sound.package_put_away();
        room.package->tween({.y = room.package->y + room.package->content_height(),
                             .time = 2500ms,
                             .delay = 1000ms,
                             .easing = ease::out_expo,
                             .on_complete = [&room] {
                                 room.kit.music.resume(SongKind::shop);
                                 room.set_busy(false);
                                 room.show_controls(true);
                             }});
    });
}

void slide_package_in(Room& room) {
    room.package->tween(
        {.x = room.counter->x, .time = 2500ms, .delay = 1000ms, .easing = ease::out_expo, .on_start = [&room] {
             room.kit.sound.play("delivery");
         }});
    say_one_of(room, "delivery", {.read_time = 8000ms});
}

void pay_reward(Room& room, QuestReward reward) {
    // The currency's name serves both as the inventory's item id and, between "#" and "_name", as
    // the id of its name in the message.
    const std::string currency(name_of(reward.reward_type));
    room.kit.sound.play("cash");
    // The quest goes and the reward is added before the alert opens, so the payment does not
    // depend on the button being pressed.
    room.stores.progress.quests.remove_quest();
    room.core.inv.addItem(currency, reward.reward);
    room.core.messages.send_message<msg::HudUpdate>();

    const Strings& strings = room.kit.strings;
    const auto alert = room.kit.message_notification.display_alert(
        {.text = strings.getStringWithArguments(room.line_id("paid"), reward.reward,
                                                strings.getString("#" + currency + "_name")),
         .buttons = {{"  " + strings.getString("#ok") + "  ", [&room] { contraband_done(room); }}},
         .no_back_function = true});
    room.insert(*alert);
}

void quest_yes(Room& room, const QuestOffer& offer) {
    Quests& quests = room.stores.progress.quests;
    quests.accept_quest(offer.id);
    quests.confirm_quest();
    // The world is saved without the quest, so the player must be saved with it.
    room.core.inv.write();
    room.stores.world.remove_quest();
    say_one_of(room, "quest-yes");
    // It leaves to one width left of the origin, the x from which a delivery comes in. After a no,
    // the package stays where it is.
    room.package->tween(
        {.x = -room.package->width(), .time = 1000ms, .delay = 500ms, .easing = ease::in_out_back, .on_start = [&room] {
             room.kit.sound.play("whoosh");
         }});
}

void quest_no(Room& room, const QuestOffer& offer) {
    room.stores.progress.quests.decline_quest(offer.id);
    say_one_of(room, "quest-no");
}

void ask_about_quest(Room& room, const OfferOptions& options) {
    // Makes the handler for either answer. The options are copied into it, as the question
    // outlives this call. on_answered runs first, then the reply, and on_finished three seconds
    // later, which leaves time for the keeper's line.
    const auto answer_with = [&room, options](void (*reply)(Room&, const QuestOffer&)) {
        return [&room, options, reply] {
            if (options.on_answered) options.on_answered();
            reply(room, options.offer);
            room.after(3000ms, options.on_finished);
        };
    };
    Question question{.text = options.offer.text};
    question.yes.chosen = answer_with(quest_yes);
    question.no.chosen = answer_with(quest_no);
    room.ask(std::move(question));
}

}  // namespace

bool delivery_due(Quests& quests) {
    return quests.at_quest_destination() && quests.get_active_quest_type() == QuestKind::package;
}

void contraband_is_delivered(Room& room) {
    // The reward is copied here because it is paid ten seconds later. A quest must be active, as
    // it is when delivery_due holds.
    const auto quest = room.stores.progress.quests.active_quest();
    const QuestReward reward{.reward_type = quest->reward_type, .reward = quest->reward};
    // Starts off to the left and raised by its own height; contraband_done lowers it by the same
    // height.
    room.package->set_position({-room.package->width(), room.package->y - room.package->content_height()});
    room.set_busy(true);
    room.show_controls(false);
    room.kit.sound.play("maracas");
    room.kit.music.pause();
    room.after(2000ms, [&room] { room.kit.sound.play("new-recipe-3"); });
    room.after(5000ms, [&room] { slide_package_in(room); });
    // All three times count from now. The slide begins at 5000 + 1000 ms and takes 2500, so the
    // package is at rest at 8500, before the payment.
    room.after(10000ms, [&room, reward] { pay_reward(room, reward); });
}

void offer_delivery(Room& room, OfferOptions options) {
    room.package->tween({.y = room.package->y - room.package->content_height(),
                         .time = 2000ms,
                         .delay = 1000ms,
                         .easing = ease::in_out_back,
                         .on_start = options.on_rise});
    // The package has risen after 1000 + 2000 ms, one second before the question. The tween above
    // took its copy of on_rise, so the options can be moved here.
    room.after(QUEST_WAIT, [&room, options = std::move(options)] { ask_about_quest(room, options); });
}

}  // namespace pellvane::store
