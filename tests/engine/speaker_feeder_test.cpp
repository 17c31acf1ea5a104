#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/feeder.hpp"
#include "engine/audio/voice.hpp"

// The speakers' thread, given speakers that play in real time and keep what they were given.

namespace pellvane::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Plays its buffers at `kMixRate` as time passes, and keeps the left side of all that it was given.
class TimedOutput final : public SpeakerOutput {
public:
    struct Heard {
        std::vector<float> left;
        bool ran_dry = false;
        bool playing = false;
    };

    int take_played() override {
        const std::scoped_lock hold(lock_);
        // Only whole buffers count, and no more than were queued, however much time has passed.
        const long played = std::min(static_cast<long>(frames_played() / SpeakerFeeder::kBufferFrames), queued_);
        // Gives the buffers finished since the last call: with 5 played and 3 already reported, it
        // returns 2 and remembers 5.
        return static_cast<int>(played - std::exchange(taken_, played));
    }

    bool ran_dry() override {
        const std::scoped_lock hold(lock_);
        // The clock has run past everything queued, so real speakers would have gone silent.
        if (heard_.playing && frames_played() > static_cast<double>(queued_ * SpeakerFeeder::kBufferFrames)) {
            heard_.ran_dry = true;
        }
        // The shortage is kept for the test but not told to the feeder, so its recovery cannot
        // hide the failure.
        return false;
    }

    void queue(std::span<const float> mix) override {
        const std::scoped_lock hold(lock_);
        // Samples are interleaved left and right, so frame 3 has its left side at index 6.
        for (std::size_t frame = 0; 2 * frame < mix.size(); ++frame) heard_.left.push_back(mix[2 * frame]);
        ++queued_;
    }

    void set_playing(bool playing) override {
        const std::scoped_lock hold(lock_);
        if (playing == heard_.playing) return;
        // Must come before the next two lines. It adds up the stretch just ended using the old
        // start time and state; on a restart it leaves out the time spent stopped.
        played_before_ = frames_played();
        since_ = Clock::now();
        heard_.playing = playing;
    }

    Heard heard() const {
        // Returns a copy made under the lock, so the test can look at it while the feeder goes on
        // queueing.
        const std::scoped_lock hold(lock_);
        return heard_;
    }

private:
    // Expects the caller to hold the lock; taking it here would lock a non-recursive mutex twice.
    double frames_played() const {
        if (!heard_.playing) return played_before_;
        return played_before_ + std::chrono::duration<double>(Clock::now() - since_).count() * kMixRate;
    }

    mutable std::mutex lock_;
    Heard heard_;
    long queued_ = 0;
    long taken_ = 0;
    double played_before_ = 0;
    Clock::time_point since_ = Clock::now();
};

/// Lends the feeder an output that the test keeps, so that it can be read after the feeder has gone.
class Lent final : public SpeakerOutput {
public:
    // Keeps only a reference, so the output has to be declared before the feeder and destroyed
    // after it.
    explicit Lent(SpeakerOutput& output) : output_(output) {}
    int take_played() override { return output_.take_played(); }
    bool ran_dry() override { return output_.ran_dry(); }
    void queue(std::span<const float> mix) override { output_.queue(mix); }
    void set_playing(bool playing) override { output_.set_playing(playing); }

private:
    SpeakerOutput& output_;
};

/// A mix that counts its frames, so that a gap or a repeat shows.
MixSource counting(long& next) {
    // The counter is advanced on whichever thread asks for the mix, and must outlive the feeder
    // that keeps this callback.
    return [&next](std::span<float> frames) {
        for (std::size_t frame = 0; 2 * frame < frames.size(); ++frame) {
            frames[2 * frame] = frames[2 * frame + 1] = static_cast<float>(next++);
        }
    };
}

// Frame n has to hold the value n, so a lost, repeated or reordered buffer shows at its first
// wrong frame. The assertion leaves only this helper; the calling test goes on.
void expect_unbroken(const std::vector<float>& left) {
    for (std::size_t frame = 0; frame < left.size(); ++frame) {
        ASSERT_EQ(left[frame], static_cast<float>(frame)) << "at frame " << frame;
    }
}

TEST(SpeakerFeeder, PlaysOnAheadOfTheSpeakersWhileTheGameDoesNothing) {
    TimedOutput speakers;
    long next = 0;
    {
        SpeakerFeeder feeder(std::make_unique<Lent>(speakers), counting(next));
        std::this_thread::sleep_for(300ms);
        const TimedOutput::Heard heard = speakers.heard();
        EXPECT_FALSE(heard.ran_dry);
        EXPECT_TRUE(heard.playing);
        // All of the 300 ms, and a little more, given ahead.
        EXPECT_GE(std::ssize(heard.left), 3 * kMixRate / 10);
    }
    const TimedOutput::Heard heard = speakers.heard();
    expect_unbroken(heard.left);
    EXPECT_FALSE(heard.playing);
}

TEST(SpeakerFeeder, APauseStopsTheSpeakersAndTheMixTillItEnds) {
    TimedOutput speakers;
    long next = 0;
    SpeakerFeeder feeder(std::make_unique<Lent>(speakers), counting(next));
    std::this_thread::sleep_for(50ms);
    feeder.set_paused(true);
    // Gives the feeder's thread time to notice the pause; buffers queued before then are part of
    // the count that must not grow.
    std::this_thread::sleep_for(20ms);
    const std::size_t given = speakers.heard().left.size();
    std::this_thread::sleep_for(150ms);
    EXPECT_FALSE(speakers.heard().playing);
    EXPECT_EQ(speakers.heard().left.size(), given);

    feeder.set_paused(false);
    std::this_thread::sleep_for(100ms);
    const TimedOutput::Heard heard = speakers.heard();
    EXPECT_TRUE(heard.playing);
    EXPECT_FALSE(heard.ran_dry);
    EXPECT_GT(heard.left.size(), given);
    // Counting on without a break across the pause shows that no mix was thrown away or made
    // twice.
    expect_unbroken(heard.left);
}

/// Says that it has played all it holds and stopped, once, after the first buffers.
class DryOnceOutput final : public SpeakerOutput {
public:
    // Taking the count also ends the dry state, so ran_dry is true only when asked before this.
    int take_played() override { return std::exchange(played_, 0); }
    bool ran_dry() override { return played_ > 0; }
    void queue(std::span<const float> mix) override {
        buffers.emplace_back(mix.begin(), mix.end());
        // Equality holds once, as the list only grows; a later buffer cannot trigger a second dry
        // spell.
        if (std::ssize(buffers) == SpeakerFeeder::kBuffers) played_ = SpeakerFeeder::kBuffers;
    }
    void set_playing(bool /*playing*/) override {}

    /// Read once the feeder has gone.
    std::vector<std::vector<float>> buffers;

private:
    int played_ = 0;
};

TEST(SpeakerFeeder, AfterRunningDryTheMixComesBackInAShortFade) {
    DryOnceOutput speakers;
    {
        // A constant mix of 1 makes each sample equal to the gain applied to it.
        SpeakerFeeder feeder(std::make_unique<Lent>(speakers),
                             [](std::span<float> frames) { std::ranges::fill(frames, 1.0F); });
        std::this_thread::sleep_for(50ms);
    }
    // One full set before the dry spell and one to refill after it. Asserted, since the lines
    // below index into the second set.
    ASSERT_EQ(std::ssize(speakers.buffers), 2 * SpeakerFeeder::kBuffers);
    const std::vector<float>& back = speakers.buffers[SpeakerFeeder::kBuffers];
    // The fade starts from silence, is below half at frame 100 and complete by frame 500, within
    // one buffer. The very first buffer gets no fade.
    EXPECT_EQ(back[0], 0.0F);
    EXPECT_LT(back[2 * 100], 0.5F);
    EXPECT_EQ(back[2 * 500], 1.0F);
    EXPECT_EQ(speakers.buffers[SpeakerFeeder::kBuffers + 1][0], 1.0F);
    EXPECT_EQ(speakers.buffers[0][0], 1.0F);
}

}  // namespace
}  // namespace pellvane::test
