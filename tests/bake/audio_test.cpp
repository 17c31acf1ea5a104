#include <complex>

#include "bake/audio/levels.hpp"
#include "bake/audio/mastering.hpp"
#include "bake/audio/sampler.hpp"
#include "bake/music/arranger.hpp"
#include "bake/music/melody.hpp"
#include "bake/music/score.hpp"
#include "bake/sound/effects.hpp"
#include "decoding.hpp"
#include "workshop.hpp"

namespace pellvane::bake {
namespace {

using namespace audio;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Pointwise;
using testing::ThrowsMessage;

struct Mistake {
    std::string source;
    std::string message;
};

class Studio : public Workshop {
protected:
    Outputs effects(const std::string& text) { return bake_effects(write("_sfx/test.sfx", text), workers); }

    /// `body` starts on line 8.
    std::filesystem::path score(const std::string& body) {
        return write("_music/tune.abc", "X:1\nT:Tune\nM:2/4\nL:1/4\nQ:1/4=120\nP:ABA\n%%lead flute in=13\n" + body);
    }

    static Channels decode(const Output& output) { return bake::decode(output.bytes); }

    const std::string sections = "K:C\nP:A\n%%chords C F,G\nE G | A B |\nP:B\n%%chords Am\nc2 |\n";
};

TEST_F(Studio, VariantsDifferFromEachOtherButNotFromBakeToBake) {
    const std::string source = "sound town/hi-{1..2}.mp3 voice\n  voice say=?? hz=100~200\n  marimba notes=C4,E4\n";
    const Outputs outputs = effects(source);
    ASSERT_THAT(outputs,
                ElementsAre(Field(&Output::path, "_sfx/town/hi-1.mp3"), Field(&Output::path, "_sfx/town/hi-2.mp3")));
    EXPECT_TRUE(outputs[0].bytes != outputs[1].bytes);
    EXPECT_TRUE(effects("sound other.wav gun\n  noise\n" + source)[2].bytes == outputs[1].bytes);
}

TEST_F(Studio, AVariantKeepsItsChoiceThroughRepeatsWhileTurnsAlternate) {
    const Outputs outputs = effects("sound {a,b}.wav prop\n  sine env=1>1 times=2 every=1|2 len=.1/.5\n");
    EXPECT_NEAR(decode(outputs[0])[0].size(), to_samples(1.5), 100);
    EXPECT_NEAR(decode(outputs[1])[0].size(), to_samples(2.5), 100);
}

TEST_F(Studio, EffectsOfAKindAreEquallyLoudAndNeitherClipNorClick) {
    for (const Output& output :
         effects("sound {a,b,c}.wav blast\n  sine|noise|rumble gain=.01|9|1 len=.6 env=1>1|1>0\n")) {
        const Channels sound = decode(output);
        EXPECT_NEAR(loudest_moment(sound), -13, 1) << output.path;
        EXPECT_LT(peak(sound[0]), 0.8) << output.path;
        EXPECT_NEAR(sound[0].back(), 0, 0.001) << output.path;
    }
}

TEST_F(Studio, WhatRingsPastTheEndOfALoopCarriesOnAtItsStart) {
    const Samples loop = decode(effects("sound hum.wav hum loop=1\n  sine at=.7 hz=101 len=.6 env=1>1\n")[0])[0];
    ASSERT_EQ(loop.size(), to_samples(1));
    EXPECT_GT(peak({loop.begin(), loop.begin() + to_samples(0.1)}), 0.9 * peak(loop));
    EXPECT_NEAR(loop.front(), loop.back(), 0.02 * peak(loop));
}

/// The largest error of a coded recording within 10 ms of `centre`, against the loudest sample there, reading past
/// either end into the other.
float coding_error(const Samples& coded, const Samples& exact, std::ptrdiff_t centre) {
    const auto length = std::ssize(exact);
    const auto near = static_cast<std::ptrdiff_t>(to_samples(0.01));
    float error = 0;
    float loudest = 0;
    for (std::ptrdiff_t i = centre - near; i < centre + near; ++i) {
        const std::ptrdiff_t at = (i + length) % length;
        error = std::max(error, std::abs(coded[at] - exact[at]));
        loudest = std::max(loudest, std::abs(exact[at]));
    }
    return error / loudest;
}

TEST_F(Studio, AnMp3LoopIsCodedAsFaithfullyAcrossItsJointAsInItsMiddle) {
    // A deep tone, loud at the joint: a coder that meets silence beyond either end rings there, and the loop clicks.
    const std::string tone = " loop=1\n  sine hz=61 len=1.3 fade=.3\n";
    std::vector<std::pair<Channels, Channels>> loops;
    for (const std::string kind : {"hum", "bed"}) {
        const Outputs outputs = effects("sound a.wav " + kind + tone + "sound a.mp3 " + kind + tone);
        loops.emplace_back(decode(outputs[1]), decode(outputs[0]));
    }
    loops.emplace_back(decode(bake_score(score(sections), workers)[0]),
                       decode(bake_score(score("%%wav\n" + sections), workers)[0]));
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const auto& [coded, exact] = loops[i];
        ASSERT_EQ(coded[0].size(), exact[0].size());
        for (std::size_t side = 0; side < exact.size(); ++side) {
            const float middle = coding_error(coded[side], exact[side], std::ssize(exact[side]) / 2);
            EXPECT_LT(coding_error(coded[side], exact[side], 0), 1.5 * middle) << "loop " << i << ", side " << side;
        }
    }
}

/// How far the last 10 ms of a loop fall below the 20 ms before them, in decibels, both sides together.
double fall_into_joint(const Channels& loop) {
    const std::size_t length = loop.front().size();
    const auto energy = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) {
            float both = 0;
            for (const Samples& side : loop) both += side[i];
            sum += both * both;
        }
        return sum / static_cast<double>(to - from);
    };
    const std::size_t last = length - to_samples(0.01), before = last - to_samples(0.02);
    return 10 * std::log10(energy(before, last) / energy(last, length));
}

TEST_F(Studio, ATuneThatLoopsRingsThroughItsJoint) {
    // Notes are let go of a little early. Let go of the organ's last chord where the loop starts again, with the flute
    // silent, and the loop would fall 8 dB in its last 10 ms: a breath at every turn.
    const auto tune = write("_music/tune.abc",
                            "X:1\nT:Tune\nM:2/4\nL:1/4\nQ:1/4=120\nP:ABA\n%%lead flute in=1\n"
                            "%%riff organ cccc\n%%wav\n" +
                                sections);
    EXPECT_LT(fall_into_joint(decode(bake_score(tune, workers)[0])), 4);
}

TEST_F(Studio, WhatTellsThePlayerSomethingStandsOutOfTheMusicUnderIt) {
    // At a new player's volumes the loudest music is a rainy road's. The town calls its creatures at a quarter of the
    // effects volume, over its bed alone.
    struct Over {
        std::string kind;
        double music;
        double share;
    };
    const double road = levels::rainy_road_median_lufs;
    const std::vector<Over> cases{
        {"blast", road, 1},    {"gun", road, 1},
        {"creature", road, 1}, {"jingle", road, 1},
        {"voice", road, 1},    {"impact", road, 1},
        {"machine", road, 1},  {"prop", road, 1},
        {"control", road, 1},  {"call", levels::town_bed_heard(), levels::background_call_volume}};
    // A steady tone has no moment louder than its level, so gain and the limiter lift it over the music cleanly.
    for (const Over& over : cases) {
        const Channels effect = decode(effects("sound a.mp3 " + over.kind + "\n  sine hz=330 len=.8 env=1>1\n")[0]);
        EXPECT_GE(levels::heard_as_effect(loudest_glimpse(effect), over.share) - over.music,
                  levels::feedback_over_music)
            << over.kind;
        EXPECT_LT(peak(effect[0]), 0.8) << over.kind;
    }
}

/// How loud `hz` is against `fundamental_hz` in decibels, over the middle half of a recording.
double partial_decibels(const Samples& sound, double hz, double fundamental_hz) {
    const std::size_t start = sound.size() / 4, length = sound.size() / 2;
    const auto strength = [&](double frequency) {
        std::complex<double> sum = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const double window = (1 - std::cos(two_pi * i / length)) / 2;
            sum += window * sound[start + i] * std::polar(1.0, -two_pi * frequency * i / sample_rate);
        }
        return std::abs(sum);
    };
    return 20 * std::log10(strength(hz) / strength(fundamental_hz));
}

TEST_F(Studio, SaturationLiftsOnlyWhileItStaysCleanAndNeverTouchesAClick) {
    // A crack before a tone uses up the limiter, and the tone falls short of the music. Saturation may lift it, but
    // the third harmonic that only saturation makes stays well below the tone. A click, or any sound as short as one,
    // is never saturated at all.
    struct Case {
        std::string kind;
        std::string length;
        bool saturated;
    };
    const Case cases[] = {{"creature", ".6", true}, {"control", ".6", false}, {"creature", ".2", false}};
    for (const auto& [kind, length, saturated] : cases) {
        const std::string source =
            "sound a.wav " + kind + "\n  noise len=.003 gain=9\n  sine hz=1000 env=1>1 len=" + length;
        const double harmonic = partial_decibels(decode(effects(source + "\n")[0])[0], 3000, 1000);
        EXPECT_EQ(harmonic > -60, saturated) << kind << ", " << length << " s: " << harmonic;
        EXPECT_LE(harmonic, -20) << kind << ", " << length << " s";
    }
}

TEST_F(Studio, MistakesInPatchesNameTheirLine) {
    const Mistake mistakes[] = {
        {"sound a.wav gun\n  kazoo\n", ":2: unknown instrument 'kazoo'"},
        {"sound a.wav gun\n  sine pitch=3\n", ":2: unknown setting 'pitch'"},
        {"sound a.wav gun\n  sine loud\n", ":2: unknown preset 'loud'"},
        {"sound a.wav gun\n  sine len=-1\n", ":2: len must be"},
        {"sound a.wav gun\n  voice say=q\n", ":2: cannot say 'q'"},
        {"sound a.wav gun\n  sine gain=0\n", ":1: the sound is silent"},
        {"sound a.wav gun\n", ":1: the sound is silent"},
        {"sound a.ogg gun\n  sine\n", ":1: 'a.ogg' is neither"},
        {"patch echo\n  echo\nsound a.wav gun\n  echo\n", ":2: patch 'echo' must be complete"},
    };
    for (const Mistake& mistake : mistakes) {
        EXPECT_THAT([&] { effects(mistake.source); }, ThrowsMessage<SourceError>(HasSubstr(mistake.message)));
    }
}

TEST_F(Studio, ABusyPartIsSharedOutWholeAndNeverWhileAKeyIsHeld) {
    // 192 strokes of a three-note chord, and the 64th C held into the next.
    Notes part;
    for (int stroke = 0; stroke < 192; ++stroke) {
        for (const int key : {60, 64, 67}) part.push_back({.start = stroke * 0.25, .length = 0.2, .key = key});
    }
    part[63 * 3].length = 1;
    const auto keys_and_starts = [](const std::vector<Share>& shares) {
        std::vector<std::pair<int, double>> notes;
        for (const Share& share : shares)
            for (const Note& note : share.notes) notes.emplace_back(note.key, note.start);
        std::ranges::sort(notes);
        return notes;
    };
    const std::vector<Share> shares = share_out(find_instrument("steel-guitar"), part);
    EXPECT_GT(shares.size(), 3u);
    EXPECT_EQ(keys_and_starts(shares), keys_and_starts({{part}}));
    const auto has = [](const Share& share, double start) {
        return std::ranges::any_of(share.notes,
                                   [&](const Note& note) { return note.key == 60 && note.start == start; });
    };
    for (const Share& share : shares) EXPECT_EQ(has(share, 63 * 0.25), has(share, 16)) << "the held C is cut off";

    // A drum rings until its next stroke, wherever that is played.
    const std::vector<Share> strokes = share_out(find_instrument("snare"), part);
    ASSERT_GT(strokes.size(), 3u);
    for (std::size_t i = 0; i + 1 < strokes.size(); ++i) EXPECT_EQ(strokes[i].let_go, strokes[i + 1].notes[0].start);
    EXPECT_EQ(strokes.back().let_go, HUGE_VAL);
}

TEST_F(Studio, AnInstrumentSoundsTheSameWhateverTheSynthesiserPlayedBefore) {
    const Share tune{{{.start = 0.1, .length = 0.5, .key = 60}, {.start = 0.4, .length = 0.5, .key = 67}}};
    const Instrument piano = find_instrument("piano");
    const Passage alone = Sampler().play(piano, tune);
    const auto difference = [&](const Passage& again) {
        float worst = 0;
        for (std::size_t i = 0; i < std::min(again.samples.size(), alone.samples.size()); ++i)
            worst = std::max(worst, std::abs(again.samples[i] - alone.samples[i]));
        return worst / peak(alone.samples);
    };
    // The drum kit is instrument 0 as well as the piano, and the guitar may take the piano's channel.
    for (const char* before : {"kick", "steel-guitar"}) {
        Sampler sampler;
        sampler.play(find_instrument(before), tune);
        sampler.play(piano, tune);
        sampler.play(find_instrument("steel-guitar"), tune);
        const Passage again = sampler.play(piano, tune);
        EXPECT_EQ(again.samples.size(), alone.samples.size()) << before;
        EXPECT_LT(difference(again), from_decibels(-40)) << before;
    }
}

TEST_F(Studio, PlayersFollowThePlayingOrderAndTheChords) {
    const auto file = score("%%bass tuba 15\n%%lead oboe harmony in=1\n" + sections);
    const Chart chart = read_chart(file);
    const Arranger arranger(chart, read_melody(file));
    const auto part = [&](int player, auto Note::*field) {
        std::vector<double> values;
        for (const Note& note : arranger.part(chart.players[player])) values.push_back(note.*field);
        return values;
    };
    EXPECT_THAT(part(0, &Note::start), Pointwise(DoubleNear(1e-6), {0.0, 0.5, 1.0, 1.5, 3.0, 3.5, 4.0, 4.5}));
    EXPECT_THAT(part(1, &Note::key), ElementsAre(36, 43, 29, 38, 33, 40, 36, 43, 29, 38));
    EXPECT_THAT(part(2, &Note::key), ElementsAre(60, 64, 65, 67));
}

TEST_F(Studio, AScoreIsExactlyAsLongAsItsBarsAndAtTheLevelOfMusic) {
    const Outputs outputs = bake_score(score("%%drum snare .x\n" + sections), workers);
    ASSERT_THAT(outputs, ElementsAre(Field(&Output::path, "_music/tune.mp3")));
    const Channels music = decode(outputs[0]);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].size(), to_samples(5));
    EXPECT_NEAR(average_loudness(music), -18, 0.5);
}

TEST_F(Studio, MistakesInScoresNameTheirLine) {
    const Mistake mistakes[] = {
        {"%%riff kazoo c\n" + sections, ":8: unknown instrument 'kazoo'"},
        {"%%riff piano cq\n" + sections, ":8: unknown step 'q'"},
        {"%%riff piano c in=7\n" + sections, ":8: this player is never heard"},
        {sections + "%%chords Cmaj13\n", ":15: unknown chord 'Cmaj13'"},
        {sections + "%%chords C C\nc c c | c2 |\n", ":16: Track 0 Bar 3 has 3 time units"},
        {sections + "c2 |\n", "more bars than the chords"},
    };
    for (const Mistake& mistake : mistakes) {
        EXPECT_THAT([&] { bake_score(score(mistake.source), workers); },
                    ThrowsMessage<SourceError>(HasSubstr(mistake.message)));
    }
}

}  // namespace
}  // namespace pellvane::bake
