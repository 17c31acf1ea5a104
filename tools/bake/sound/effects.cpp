/*
 * Renders the sounds of a patch book into encoded audio files held in memory. bake_effects() reads
 * the book once and hands each sound, with all its variants, to the workers as one job. Within a
 * job the variants are played in turn by one Synthesiser, mastered to the level of their kind and
 * encoded. The book is shared between jobs and only read.
 */
#include "bake/sound/effects.hpp"

#include "bake/audio/encoder.hpp"
#include "bake/audio/mastering.hpp"
#include "bake/sound/synthesiser.hpp"

namespace pellvane::bake {
namespace {

using namespace audio;

/// Two takes of one patch, each leaning to its side, surround the listener.
Channels spread(const Samples& left, const Samples& right) {
    // Each side is its own take plus 0.35 of the other, so neither ear is left without the
    // opposite take.
    constexpr double bleed = 0.35;
    Channels sides{left, right};
    mix(sides[0], right, bleed);
    mix(sides[1], left, bleed);
    return sides;
}

std::string record(Synthesiser& synthesiser, const Sound& sound, std::size_t variant) {
    const std::string& path = sound.paths[variant];
    // The dice depend on the path alone, so adding or reordering other sounds leaves this one as
    // it was, while renaming it changes its rolls.
    Dice dice(path);
    const SoundKind& kind = sound.kind(variant);
    Channels channels{synthesiser.play(sound.patch, {variant}, dice)};
    // The second take goes on with the same dice, so its random draws follow those of the first
    // and the sides differ.
    if (kind.is_bed) channels = spread(channels.front(), synthesiser.play(sound.patch, {variant}, dice));
    master(channels, {.lufs = kind.lufs,
                      .measure = kind.is_bed ? average_loudness : loudest_moment,
                      .loop_seconds = sound.loop_seconds,
                      .floor_lufs = kind.floor_lufs,
                      .may_saturate = !kind.is_transient});
    return encode(channels, path, sound.loop_seconds ? Ending::loops : Ending::stops);
}

Outputs record_family(const PatchBook& book, const Sound& sound) {
    // One synthesiser serves the whole family, which lets its sampler be reused, and no other job
    // touches it.
    Synthesiser synthesiser(book);
    Outputs outputs;
    for (std::size_t variant = 0; variant < sound.paths.size(); ++variant) {
        // The folder's name leads the path: "gib-1.mp3" from "fx/gore.sfx" becomes "fx/gib-1.mp3".
        outputs.push_back({(book.file.parent_path().filename() / sound.paths[variant]).generic_string(),
                           blaming(book.file, sound.line, [&] { return record(synthesiser, sound, variant); })});
    }
    return outputs;
}

}  // namespace

Outputs bake_effects(const std::filesystem::path& source, Workers& workers) {
    const PatchBook book = read_patch_book(source);
    Outputs outputs;
    for (Outputs& family : workers.map(book.sounds, [&](const Sound& sound) { return record_family(book, sound); })) {
        std::ranges::move(family, std::back_inserter(outputs));
    }
    return outputs;
}

}  // namespace pellvane::bake
