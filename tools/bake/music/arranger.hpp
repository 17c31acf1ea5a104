#pragma once

#include "bake/audio/sampler.hpp"
#include "bake/music/chart.hpp"

namespace pellvane::bake::audio {

/// Writes out each player's part from the tune and the chords. Throws std::invalid_argument for a mistake in either.
class Arranger {
public:
    /// `melody` is timed in beats.
    Arranger(const Chart& chart, Notes melody);

    /// Timed in seconds.
    Notes part(const Player& player) const;

private:
    Notes lead(const Player& player) const;
    void accompany(Notes& notes, const Player& player, std::size_t bar) const;
    std::vector<int> keys(char step, int floor, double beat) const;
    /// Whether a note, timed in beats, ends where the loop starts again.
    bool rings_through(const Note& note) const;
    const Bar& bar_at(double beat) const;
    const Chord& chord_at(double beat) const;
    double seconds(double beat) const;

    const Chart& chart_;
    Notes melody_;
};

}  // namespace pellvane::bake::audio
