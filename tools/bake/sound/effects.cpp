#include "bake/sound/effects.hpp"

#include "bake/audio/encoder.hpp"
#include "bake/audio/mastering.hpp"
#include "bake/sound/synthesiser.hpp"

namespace pellvane::bake {
namespace {

using namespace audio;

/// Two takes of one patch, each leaning to its side, surround the listener.
Channels spread(const Samples& left, const Samples& right) {
    constexpr double bleed = 0.35;
    Channels sides{left, right};
    mix(sides[0], right, bleed);
    mix(sides[1], left, bleed);
    return sides;
}

std::string record(Synthesiser& synthesiser, const Sound& sound, std::size_t variant) {
    const std::string& path = sound.paths[variant];
    Dice dice(path);
    Channels channels{synthesiser.play(sound.patch, variant, dice)};
    if (sound.kind.is_bed) channels = spread(channels.front(), synthesiser.play(sound.patch, variant, dice));
    master(channels, {sound.kind.lufs, sound.kind.is_bed ? average_loudness : loudest_moment, sound.loop_seconds});
    return encode(channels, path);
}

}  // namespace

Outputs bake_effects(const std::filesystem::path& source) {
    const PatchBook book = read_patch_book(source);
    Synthesiser synthesiser(book);
    Outputs outputs;
    for (const Sound& sound : book.sounds) {
        for (std::size_t variant = 0; variant < sound.paths.size(); ++variant) {
            outputs.push_back({(source.parent_path().filename() / sound.paths[variant]).generic_string(),
                               blaming(source, sound.line, [&] { return record(synthesiser, sound, variant); })});
        }
    }
    return outputs;
}

}  // namespace pellvane::bake
