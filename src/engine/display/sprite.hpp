#pragma once

#include <string>
#include <vector>

#include "engine/display/picture.hpp"

namespace pellvane {

using FrameNames = std::vector<std::string>;

/// `frame_names("walk_", 1, 8, 2)` is "walk_01" to "walk_08". It counts down when `last` is the smaller.
FrameNames frame_names(std::string_view stem, int first, int last, int digits = 1);
/// `frame_names("chew_", {1, 2, 1}, 2)` is "chew_01", "chew_02", "chew_01".
FrameNames frame_names(std::string_view stem, std::initializer_list<int> numbers, int digits = 1);
/// The lists one after the other.
FrameNames joined(std::initializer_list<FrameNames> lists);

struct Sequence {
    std::string name;
    FrameNames frames;
    Ms time = 1s;              ///< Of one pass over all frames.
    int loopCount = kForever;  ///< Passes.
};

/// A sheet and the sequences played from it.
struct AnimationRecord {
    std::string image;
    std::vector<Sequence> animations;
};

struct SpriteEvent {
    enum class Phase {
        began,  ///< In the first step of playing.
        next,   ///< For every change of frame, none skipped.
        loop,   ///< A further pass begins; its first frame's `next` follows.
        ended,  ///< Once, when the last pass has had its time. The last frame stays.
    };
    Phase phase;
    std::string sequence;
    int frame;  ///< The place in the sequence, from 1.
};

/// A picture that plays named sequences. It starts stopped on the first frame of the first one.
class Sprite : public Picture {
public:
    Sprite(Group& parent, const AnimationRecord& record);

    /// Stops on the first frame of that sequence. An unknown name changes nothing and gives false.
    bool set_sequence(std::string_view sequence_name);
    /// Plays that sequence from its start. An unknown name changes nothing.
    void play(std::string_view sequence_name);
    /// Goes on from where it is, or from the start if the sequence had ended.
    void play();
    void pause();
    /// Plays again only if `pause` stopped it.
    void resume();
    /// Jumps to a place in the sequence, from 1, without an event.
    void show_frame(int place);

    bool has_sequence(std::string_view sequence_name) const;
    const std::string& sequence() const { return current().name; }
    int frame_number() const { return index_ + 1; }
    int frame_count() const { return static_cast<int>(current().frames.size()); }
    bool playing() const { return state_ == State::playing; }

    double timeScale = 1;

    Signal<const SpriteEvent&> events;
    Handle on_event(Signal<const SpriteEvent&>::Listener listener) { return listen(events, std::move(listener)); }
    /// Calls whenever a sequence has ended.
    Handle on_ended(Callback listener);

private:
    enum class State { stopped, playing, paused, ended };

    struct Clip {
        std::string name;
        std::vector<Frame> frames;
        Ms time;
        int passes;
    };

    const Clip& current() const { return clips_[clip_]; }
    void rewind();
    void advance();
    void next_frame();
    void send(SpriteEvent::Phase phase);
    void on_removed() override { events.clear(); }

    std::vector<Clip> clips_;
    std::size_t clip_ = 0;
    int index_ = 0;
    int pass_ = 0;
    Ms into_frame_{0};
    State state_ = State::stopped;
    bool begun_ = false;
    Handle ticker_;
};

}  // namespace pellvane
