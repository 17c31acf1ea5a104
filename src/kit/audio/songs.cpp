/*
 * Keeps the fixed table of music tracks and hands out views of that static array, as the whole
 * list or one row by id, so results stay valid for the program's whole run and are not the
 * caller's to free.
 */
#include "kit/audio/songs.hpp"

#include <algorithm>

namespace pellvane {
namespace {

using enum SongKind;

// Ids are unique, but files are not: "country" and "snow" both play action-2.mp3, so a file name
// does not tell which id was asked for.
constexpr Song kSongs[] = {
    {"title", "title_music.mp3", 1, title},
    {"victory", "winnipeg.mp3", 1, story},
    {"world", "worldmap.mp3", 2, world},
    {"gameover", "gameover.mp3", 2, world},
    {"desert", "action-1.mp3", 3, action},
    {"country", "action-2.mp3", 3, action},
    {"rain", "action-3.mp3", 3, action},
    {"mountain", "action-4.mp3", 3, action},
    {"snow", "action-2.mp3", 3, action},
    {"action_rain", "bkgd-rain.mp3", 4, action},
    {"taco1", "taco-making-1.mp3", 4, tacos},
    {"taco2", "taco-making-2.mp3", 4, tacos},
    {"taco3", "taco-making-3.mp3", 4, tacos},
    {"taco4", "taco-making-4.mp3", 4, tacos},
    {"taco5", "taco-making-5.mp3", 4, tacos},
    {"taco6", "taco-making-6.mp3", 4, tacos},
    {"taco7", "taco-making-7.mp3", 4, tacos},
    {"town-desert", "bkgd-desert.mp3", 5, town},
    {"town-country", "bkgd-country.mp3", 5, town},
    {"town-rain", "bkgd-country.mp3", 5, town},
    {"town-mountain", "bkgd-mountain.mp3", 5, town},
    {"town-snow", "bkgd-snow.mp3", 5, town},
    {"weather-raining", "bkgd-rain.mp3", 5, town},
    {"shop1", "shop-music-1.mp3", 6, shop},
    {"shop2", "shop-music-2.mp3", 6, shop},
    {"shop3", "shop-music-3.mp3", 6, shop},
    {"shop4", "shop-music-4.mp3", 6, shop},
    {"garage1", "garage-music-1.mp3", 6, shop},
    {"garage2", "garage-music-2.mp3", 6, shop},
    {"garage3", "garage-music-3.mp3", 6, shop},
    {"garage4", "garage-music-4.mp3", 6, shop},
    {"story", "story-intro.mp3", 7, story},
    {"storyloop", "story-loop.wav", 7, story},
};

}  // namespace

std::span<const Song> songs() {
    return kSongs;
}

const Song* find_song(std::string_view id) {
    // A linear search over the id field alone; it stops at the first match, so a second row with
    // the same id would not be found.
    const Song* found = std::ranges::find(kSongs, id, &Song::id);
    return found == std::end(kSongs) ? nullptr : found;
}

}  // namespace pellvane
