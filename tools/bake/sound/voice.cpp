#include "bake/sound/voice.hpp"

#include <array>

#include "bake/audio/filter.hpp"
#include "bake/sound/oscillators.hpp"

namespace pellvane::bake::audio {
namespace {

using Formants = std::array<double, 3>;

struct Phoneme {
    double duration;    ///< Relative to a vowel.
    Formants formants;  ///< In Hz for a man; zeros borrow those of the next letter.
    double voicing = 0;
    double breath = 0;
    double hiss = 0;
    double hiss_hz = 3000;
    double closure = 0;  ///< The share of its time that a stop is held shut.
    double nasal = 0;    ///< How much of the buzz rings through the nose.
};

const std::map<char, Phoneme> phonemes{
    {'a', {1, {750, 1220, 2550}, 1}},
    {'e', {1, {520, 1850, 2500}, 1}},
    {'i', {1, {310, 2250, 2950}, 1}},
    {'o', {1, {500, 850, 2450}, 1}},
    {'u', {1, {330, 780, 2300}, 1}},
    {'A', {1, {690, 1700, 2450}, 1}},  // as in "cat"
    {'U', {1, {600, 1200, 2400}, 1}},  // as in "cup"
    {'m', {.duration = 0.6, .formants = {240, 950, 2200}, .voicing = 0.55, .nasal = 1}},
    {'n', {.duration = 0.5, .formants = {250, 1500, 2500}, .voicing = 0.55, .nasal = 1}},
    {'l', {0.45, {360, 1150, 2750}, 0.7}},
    {'r', {0.5, {420, 1200, 1600}, 0.8}},
    {'w', {0.45, {300, 620, 2200}, 0.7}},
    {'y', {0.45, {270, 2200, 3000}, 0.7}},
    {'h', {0.55, {}, 0, 0.2}},
    {'s', {0.7, {}, 0, 0, 0.7, 6000}},
    {'x', {0.7, {}, 0, 0, 0.9, 2900}},  // as in "shoe"
    {'f', {0.6, {}, 0, 0.1, 0.25, 4000}},
    {'b', {0.4, {220, 800, 2200}, 0.5, 0, 0.2, 700, 0.7}},
    {'d', {0.4, {220, 1700, 2600}, 0.5, 0, 0.4, 3400, 0.7}},
    {'g', {0.45, {220, 1900, 2200}, 0.5, 0, 0.5, 1900, 0.7}},
    {'p', {0.55, {400, 800, 2200}, 0, 0.3, 0.5, 800, 0.65}},
    {'t', {0.55, {400, 1700, 2600}, 0, 0.2, 0.8, 4200, 0.65}},
    {'k', {0.55, {400, 1900, 2200}, 0, 0.3, 0.9, 2000, 0.6}},
    {'-', {0.6, {}}},
};

std::string improvise(const std::string& text, Dice& dice) {
    std::string letters;
    for (const char letter : text) {
        if (letter == '?') letters += dice.one_of("bbddgmmnnllwyptk");
        letters += letter == '?' ? dice.one_of("aaaeeioouU") : letter;
    }
    return letters;
}

/// Nothing sounds before the first letter, so a stop there would be heard to start late by as long as it is held shut:
/// it begins with its burst instead, and lasts only as long as that.
void open_with_burst(Phoneme& first) {
    first.duration *= 1 - first.closure;
    first.closure = 0;
}

std::vector<Phoneme> pronounce(const std::string& letters) {
    if (letters.empty()) throw std::invalid_argument("there is nothing to say");
    std::vector<Phoneme> speech(letters.size());
    Formants ahead = phonemes.at('U').formants;
    for (std::size_t i = letters.size(); i-- > 0;) {
        if (!phonemes.contains(letters[i])) throw std::invalid_argument("cannot say '" + letters.substr(i, 1) + "'");
        speech[i] = phonemes.at(letters[i]);
        if (speech[i].formants[0] == 0) speech[i].formants = ahead;
        ahead = speech[i].formants;
    }
    open_with_burst(speech.front());
    return speech;
}

/// Moves `value` one sample's worth towards `target`, getting most of the way in `seconds`.
void approach(double& value, double target, double seconds) {
    value += (target - value) / (seconds * sample_rate);
}

/// Lifts the upper formants, as a raised voice does, so that vowels carry over the music.
void brighten(Samples& samples) {
    constexpr float emphasis = 0.93f;
    for (std::size_t i = samples.size(); i-- > 1;) samples[i] -= emphasis * samples[i - 1];
}

/// The buzz of the vocal cords. No two cycles are alike, and a rasping voice drops every other one.
class Cords {
public:
    Cords(const Settings& settings, Dice& dice) : pitch_(settings), rasp_(settings.number("rasp")), dice_(dice) {}

    double next(double bend) {
        const double step = pitch_.next_step() * bend * jitter_;
        phase_ += step;
        if (phase_ >= 1) begin_cycle();
        return sawtooth(phase_, step) * strength_;
    }

private:
    void begin_cycle() {
        constexpr double steady_jitter = 0.012;
        constexpr double rasping_jitter = 0.16;
        phase_ -= std::floor(phase_);
        weak_ = !weak_;
        jitter_ = 1 + std::lerp(steady_jitter, rasping_jitter, rasp_ * rasp_) * dice_.noise();
        strength_ = 1 - rasp_ * dice_.between(0, weak_ ? 1 : 0.4);
    }

    Pitch pitch_;
    double rasp_;
    Dice& dice_;
    double phase_ = 0;
    double jitter_ = 1;
    double strength_ = 1;
    bool weak_ = false;
};

/// A chain of resonances that glide from one letter's shape to the next.
class Mouth {
public:
    Mouth(double size, const Formants& shape) : size_(size), shape_(shape) {
        constexpr std::array fixed_formants{3400.0, 4300.0};
        for (std::size_t i = 0; i < fixed_formants.size(); ++i) tune(shape_.size() + i, fixed_formants[i]);
    }

    double next(double air, const Formants& target) {
        constexpr double glide_seconds = 0.02;
        const bool retune = position_++ % control_period == 0;
        for (std::size_t i = 0; i < shape_.size(); ++i) {
            approach(shape_[i], target[i], glide_seconds);
            if (retune) tune(i, shape_[i]);
        }
        for (Filter& resonance : resonances_) air = resonance(air);
        return air;
    }

private:
    void tune(std::size_t formant, double hz) {
        constexpr std::array bandwidths{110.0, 130.0, 190.0, 300.0, 400.0};
        resonances_[formant].tune(hz / size_, hz / bandwidths[formant]);
    }

    double size_;
    Formants shape_;
    std::array<Filter, 5> resonances_;
    std::size_t position_ = 0;
};

class Speaker {
public:
    Speaker(const Settings& settings, const Phoneme& first, Dice& dice)
        : cords_(settings, dice),
          mouth_(settings.number("size"), first.formants),
          nose_(Filter::Pass::band, nose_hz / settings.number("size"), nose_q),
          breathiness_(settings.number("breath")),
          lilt_(settings.number("lilt")),
          dice_(dice) {}

    void say(const Phoneme& phoneme, std::size_t length) {
        // Each consonant starts a syllable on a pitch of its own.
        if (phoneme.voicing < 1) accent_ = std::exp2(lilt_ * dice_.noise() / semitones_per_octave);
        teeth_.tune(phoneme.hiss_hz, 2);
        for (std::size_t i = 0; i < length; ++i) sound(phoneme, i < phoneme.closure * length ? 0 : 1);
    }

    Samples finish() {
        constexpr double hiss_gain = 0.2;
        brighten(voiced_);
        normalise(voiced_);
        mix(voiced_, hissed_, hiss_gain);
        return voiced_;
    }

private:
    /// A shut mouth passes little above its lowest formant, so a hum would be lost on a small speaker. The nose rings
    /// with the buzz's upper harmonics instead, at `nose_gain` against the mouth.
    static constexpr double nose_hz = 2500;
    static constexpr double nose_q = 2;
    static constexpr double nose_gain = 0.6;

    void sound(const Phoneme& phoneme, double openness) {
        approach(voicing_, phoneme.voicing * openness, 0.01);
        approach(breath_, (phoneme.breath + phoneme.voicing * breathiness_) * openness, 0.008);
        approach(hiss_, phoneme.hiss * openness, 0.004);
        approach(bend_, accent_, 0.04);
        approach(nasal_, phoneme.nasal * openness, 0.01);
        const double buzz = cords_.next(bend_) * voicing_ * (1 - breathiness_);
        const double air = buzz + dice_.noise() * breath_;
        voiced_.push_back(static_cast<float>(mouth_.next(air, phoneme.formants) + nose_gain * nasal_ * nose_(buzz)));
        hissed_.push_back(static_cast<float>(teeth_(dice_.noise()) * hiss_));
    }

    Cords cords_;
    Mouth mouth_;
    Filter teeth_{Filter::Pass::band};
    Filter nose_;
    double breathiness_;
    double lilt_;
    Dice& dice_;
    double voicing_ = 0, breath_ = 0, hiss_ = 0, nasal_ = 0;
    double accent_ = 1, bend_ = 1;
    Samples voiced_, hissed_;
};

}  // namespace

Samples speak(const Settings& settings, Dice& dice) {
    const std::vector<Phoneme> speech = pronounce(improvise(settings.text("say", "a"), dice));
    double total = 0;
    for (const Phoneme& phoneme : speech) total += phoneme.duration;
    const double seconds = settings.number("len");
    Speaker speaker(settings, speech.front(), dice);
    for (const Phoneme& phoneme : speech) speaker.say(phoneme, to_samples(seconds * phoneme.duration / total));
    Samples samples = speaker.finish();
    constexpr double trailing_share = 0.2;
    fade(samples, 0, seconds * trailing_share);
    return samples;
}

}  // namespace pellvane::bake::audio
