/*
 * Has the keeper respond when the player may be stuck. The stranding rules give the verdict: the
 * milder cases get a spoken line, two get a choice of three endings, and one an offer of rescue at
 * a price. The endings and an accepted rescue all leave through the room's see_off, which is told
 * the outcome.
 */
#include "stores/room/rescue.hpp"

#include "core/core.hpp"
#include "stores/rules/stranding.hpp"

namespace pellvane::store {
namespace {

// None of the three answers keeps the player in the store. Declining the alert counts as `no`,
// which here means the attack.
void offer_endings(Room& room, std::string text) {
    const auto ending = [&room](const char* label, Rescue outcome) {
        return Answer{.label = label, .chosen = [&room, outcome] { room.see_off(outcome); }};
    };
    room.ask({.text = std::move(text),
              .yes = ending("#detonate-me", Rescue::detonate_truck),
              .no = ending("#attack-me", Rescue::attack_truck),
              .third = ending("#just-game-over", Rescue::game_over)});
}

void offer_rescue(Room& room, std::string text) {
    Question question{.text = std::move(text)};
    question.yes.chosen = [&room] {
        // The price is taken before the player is seen off with a full tank.
        pay_for_rescue(room.core);
        room.see_off(Rescue::fill_gas_tank);
    };
    // A refusal costs nothing and sees nobody off; the keeper only grumbles.
    question.no.chosen = [&room] { room.keeper->disapprove(); };
    room.ask(std::move(question));
}

}  // namespace

void help_if_stranded(Room& room, std::optional<Currency> slot_stake, const LineOptions& slot_advice) {
    const auto line = [&room](std::string_view id) { return room.kit.strings.getString(room.line_id(id)); };
    switch (check_is_player_screwed(room.stores.world, slot_stake)) {
        case Stranding::none: break;
        case Stranding::enough_scrap: room.say(line("enough-scrap")); break;
        case Stranding::play_slots: room.say(line("play-slots-for-gas"), slot_advice); break;
        case Stranding::already_helped: offer_endings(room, line("already-helped")); break;
        case Stranding::too_few_condiments: offer_endings(room, line("dont-have-10")); break;
        case Stranding::rescue: offer_rescue(room, line("take-condiments")); break;
    }
}

}  // namespace pellvane::store
