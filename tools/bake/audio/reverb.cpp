#include "bake/audio/reverb.hpp"

#include <array>

namespace pellvane::bake::audio {
namespace {

// Delays in samples, all prime so that their echoes never pile up.
constexpr std::array comb_delays{1087, 1283, 1429, 1601, 1783, 1949};
constexpr std::array diffuser_delays{601, 389, 173};
constexpr int side_offset = 46;
constexpr float wall_brightness = 0.6f;
constexpr float diffusion = 0.6f;
constexpr double inaudible_decibels = -60;
/// Keeps dying echoes out of the denormal range, where arithmetic crawls.
constexpr float denormal_guard = 1e-15f;

/// Gives back what was put in a fixed number of samples ago, once it has been given that many.
class Delay {
public:
    explicit Delay(std::size_t length) : line_(length) {}

    bool full() const { return full_; }
    float oldest() const { return line_[at_]; }

    void push(float sample) {
        line_[at_] = sample;
        if (++at_ == line_.size()) {
            at_ = 0;
            full_ = true;
        }
    }

private:
    Samples line_;
    std::size_t at_ = 0;
    bool full_ = false;
};

/// An echo that returns every `delay` samples, duller and quieter each time.
class Comb {
public:
    Comb(std::size_t delay, double seconds)
        : feedback_(static_cast<float>(from_decibels(inaudible_decibels * delay / (seconds * sample_rate)))),
          inputs_(delay),
          outputs_(delay) {}

    float operator()(float input) {
        float output = 0;
        if (inputs_.full()) {
            dulled_ += wall_brightness * (outputs_.oldest() - dulled_);
            output = inputs_.oldest() + feedback_ * dulled_ + denormal_guard;
        }
        inputs_.push(input);
        outputs_.push(output);
        return output;
    }

private:
    float feedback_;
    float dulled_ = 0;
    Delay inputs_, outputs_;
};

/// Smears echoes into a wash without colouring them.
class Diffuser {
public:
    explicit Diffuser(std::size_t delay) : inputs_(delay), outputs_(delay) {}

    float operator()(float input) {
        float output = 0;
        if (inputs_.full()) output = inputs_.oldest() + diffusion * (outputs_.oldest() - input);
        inputs_.push(input);
        outputs_.push(output);
        return output;
    }

private:
    Delay inputs_, outputs_;
};

}  // namespace

Samples reverberate(const Samples& dry, double seconds, int side) {
    std::vector<Comb> combs;
    for (const int delay : comb_delays) combs.emplace_back(delay + side * side_offset, seconds);
    std::vector<Diffuser> diffusers;
    for (const int delay : diffuser_delays) diffusers.emplace_back(delay + side * side_offset);
    const auto share = static_cast<float>(1.0 / comb_delays.size());
    // One sample at a time through all of them, so that the echoes need only short memories.
    Samples wet(dry.size() + to_samples(seconds));
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const float input = i < dry.size() ? dry[i] : 0;
        float echoes = 0;
        for (Comb& comb : combs) echoes += comb(input) * share;
        for (Diffuser& diffuser : diffusers) echoes = diffuser(echoes);
        wet[i] = echoes;
    }
    return wet;
}

}  // namespace pellvane::bake::audio
