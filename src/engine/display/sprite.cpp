/*
 * Builds clips from a record and plays them on the engine's steps. play() starts a ticker that
 * calls advance(), which collects scaled time and calls next_frame() for each frame time used up.
 * Events go out in the middle of this, and their listeners may change the sprite, so state is set
 * before an event is sent and checked again after it. There is always at least one clip with at
 * least one frame, which current() and the divisions by frame_count() rely on.
 */
#include "engine/display/sprite.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"

namespace pellvane {

namespace {

constexpr Ms kShortestFrame{1};
// Without it, a sum of steps that falls a hair short of the frame time would hold the frame for
// one step more.
constexpr Ms kRoundingSlack{1e-6};

std::string frame_name(std::string_view stem, int number, int digits) {
    return fmt::format("{}{:0{}}", stem, number, digits);
}

}  // namespace

FrameNames frame_names(std::string_view stem, int first, int last, int digits) {
    FrameNames names;
    const int direction = last < first ? -1 : 1;
    // The end is one past `last` in the direction of counting, so 3 to 1 stops at 0 and gives 3,
    // 2, 1, and equal ends give one name.
    for (int number = first; number != last + direction; number += direction) {
        names.push_back(frame_name(stem, number, digits));
    }
    return names;
}

FrameNames frame_names(std::string_view stem, std::initializer_list<int> numbers, int digits) {
    FrameNames names;
    for (const int number : numbers) names.push_back(frame_name(stem, number, digits));
    return names;
}

FrameNames joined(std::initializer_list<FrameNames> lists) {
    FrameNames names;
    for (const FrameNames& list : lists) names.insert(names.end(), list.begin(), list.end());
    return names;
}

Sprite::Sprite(Group& parent, const AnimationRecord& record) : Picture(parent, Frame{}) {
    for (const Sequence& sequence : record.animations) {
        Clip clip{.name = sequence.name, .time = sequence.time, .passes = sequence.loopCount};
        for (const std::string& frame_name : sequence.frames) {
            clip.frames.push_back(engine().assets.frame(record.image, frame_name));
        }
        if (!clip.frames.empty()) clips_.push_back(std::move(clip));
    }
    // Stands in when no sequence has frames: one empty frame, played once.
    if (clips_.empty()) clips_.push_back({.frames = {Frame{}}, .time = 1s, .passes = 1});
    rewind();
}

bool Sprite::set_sequence(std::string_view sequence_name) {
    const auto found = std::ranges::find(clips_, sequence_name, &Clip::name);
    if (found == clips_.end()) return false;
    clip_ = static_cast<std::size_t>(found - clips_.begin());
    // Set before the rewind, so that a call from a listener ends the loop in advance().
    state_ = State::stopped;
    rewind();
    return true;
}

void Sprite::play(std::string_view sequence_name) {
    if (set_sequence(sequence_name)) play();
}

void Sprite::play() {
    if (state_ == State::ended) rewind();
    state_ = State::playing;
    // A sprite paused and resumed within one step still has its ticker; a second one would advance
    // it twice a step.
    if (!ticker_.active()) ticker_ = each_frame([this] { advance(); });
}

void Sprite::pause() {
    if (state_ == State::playing) state_ = State::paused;
}

void Sprite::resume() {
    if (state_ == State::paused) play();
}

void Sprite::show_frame(int place) {
    // Places outside the sequence go to the nearest end: in a clip of 8 frames, 0 shows the first
    // and 12 the last.
    index_ = std::clamp(place, 1, frame_count()) - 1;
    into_frame_ = 0ms;
    set_frame(current().frames[static_cast<std::size_t>(index_)]);
}

bool Sprite::has_sequence(std::string_view sequence_name) const {
    return std::ranges::find(clips_, sequence_name, &Clip::name) != clips_.end();
}

Handle Sprite::on_ended(Callback listener) {
    return on_event([listener = std::move(listener)](const SpriteEvent& event) {
        if (event.phase == SpriteEvent::Phase::ended) listener();
    });
}

void Sprite::rewind() {
    pass_ = 0;
    begun_ = false;
    show_frame(1);
}

void Sprite::advance() {
    // Pausing, stopping and ending only set the state; the ticker is dropped here, at its next
    // call.
    if (!playing()) return ticker_.cancel();
    if (!std::exchange(begun_, true)) send(SpriteEvent::Phase::began);
    // A `began` listener that rewound the sprite cleared the flag, so the new start waits for the
    // next step and sends its own `began`.
    if (!begun_) return;
    into_frame_ += kStep * timeScale;
    // A listener may stop, rewind or remove the sprite; each of them ends this loop.
    while (playing() && !removed() && !held()) {
        // One second over 8 frames is 125 ms each. The lower limit keeps the loop using up time
        // even when a sequence's time is 0.
        const Ms frame_time = std::max(current().time / frame_count(), kShortestFrame);
        if (into_frame_ + kRoundingSlack < frame_time) break;
        // The rest is carried over: 140 ms into a frame of 125 ms leaves 15 ms for the next, so
        // playback does not drift.
        into_frame_ -= frame_time;
        next_frame();
    }
}

void Sprite::next_frame() {
    const bool wraps = frame_number() == frame_count();
    // The pass is counted before the comparison, so a sequence of one pass ends at its first wrap,
    // with the last frame still shown.
    if (wraps && ++pass_ == current().passes) {
        state_ = State::ended;
        return send(SpriteEvent::Phase::ended);
    }
    index_ = wraps ? 0 : index_ + 1;
    // Does not go through show_frame, which would drop the time carried over.
    set_frame(current().frames[static_cast<std::size_t>(index_)]);
    if (wraps) send(SpriteEvent::Phase::loop);
    // If a `loop` listener rewound the sprite, the frame set above is no longer the one shown, so
    // no `next` follows.
    if (begun_) send(SpriteEvent::Phase::next);
}

void Sprite::send(SpriteEvent::Phase phase) {
    if (events.has_listeners()) events.emit({phase, sequence(), frame_number()});
}

}  // namespace pellvane
