/*
 * Gets through the menu screens a click at a time, judging by what is on show. The title and the
 * options work as a pair: the title opens the options while the language is wrong, and the options
 * go back once it is right.
 */
#include "autoplay/screens/menu_players.hpp"

namespace pellvane::autoplay {

namespace {

constexpr Ms kReadingTime = 1500ms;

bool speaks_wrong_language(const Seat& seat) {
    return seat.game.kit.strings.getLanguage() != seat.preferences.language;
}

}  // namespace

void TitlePlayer::play() {
    if (hands_.click("alert-button-1")) return;
    if (hands_.sees("easy")) return fill_in_new_game();
    if (speaks_wrong_language(seat_)) {
        hands_.click("cog");
    } else if (!hands_.click(game_.world.exist_saved() ? "continue" : "newgame")) {
        hands_.wait(kReactionTime);
    }
}

// Makes one change per call, so the difficulty is clicked only once both switches, which follow
// the same preference, are as wanted.
void TitlePlayer::fill_in_new_game() {
    const Preferences& wanted = seat_.preferences;
    if (core_.settings.ftue_on != wanted.tutorials) {
        hands_.click("enable-tutorials");
    } else if (core_.settings.story_on != wanted.tutorials) {
        hands_.click("enable-story");
    } else {
        hands_.click(std::string(name_of(wanted.difficulty)));
    }
}

void OptionsPlayer::play() {
    // The only question here is whether to quit.
    if (hands_.click("alert-button-2")) return;
    if (!speaks_wrong_language(seat_) || hands_.sees("controls")) {
        hands_.click("back");
    } else {
        hands_.click(hands_.sees("languages") ? seat_.preferences.language : "language-button");
    }
}

void StoryPlayer::play() {
    hands_.wait(kReadingTime);
    hands_.click("story-next");
}

void VictoryPlayer::play() {
    hands_.wait(kReadingTime);
    // The first click that succeeds ends the chain, so the later buttons are tried only when the
    // earlier ones fail.
    hands_.click("alert-button-1") || hands_.click("advance") || hands_.click("back");
}

void leave_game_over(Seat& seat) {
    Hands& hands = seat.hands;
    hands.let_go();
    hands.wait(kReadingTime);
    if (!hands.click("alert-button-1") && !hands.click("back")) hands.click(seat.game.core.env.centre());
}

}  // namespace pellvane::autoplay
