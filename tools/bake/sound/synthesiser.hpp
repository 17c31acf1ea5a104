#pragma once

#include "bake/audio/sampler.hpp"
#include "bake/sound/settings.hpp"

namespace pellvane::bake::audio {

/// Turns the patches of one book into samples.
class Synthesiser {
public:
    explicit Synthesiser(const PatchBook& book) : book_(book) {}

    /// Throws SourceError, naming the layer at fault.
    Samples play(const Patch& patch, Take take, Dice& dice);

private:
    void add_layer(Samples& whole, const Layer& layer, Take take, Dice& dice);
    Samples play_source(const Layer& layer, const Settings& settings, Take take, Dice& dice);
    Samples play_instrument(const Instrument& instrument, const Settings& settings);

    const PatchBook& book_;
    std::optional<Sampler> sampler_;  ///< Opening the sound font takes a while, and many books never need it.
};

}  // namespace pellvane::bake::audio
