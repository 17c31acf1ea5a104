#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pellvane {

/// The kind of place that a track belongs to. Garages count as shops.
enum class SongKind { title, story, world, action, tacos, town, shop };

struct Song {
    std::string_view id;
    std::string_view file;
    int channel;
    SongKind kind;

    std::string path() const { return "_music/" + std::string(file); }
};

/// "title", "victory", "world", "gameover", "story", "storyloop", and those that `Music` chooses among.
std::span<const Song> songs();
/// Null for an unknown id.
const Song* find_song(std::string_view id);

}  // namespace pellvane
