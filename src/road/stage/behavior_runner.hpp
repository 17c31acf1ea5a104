#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/sprite.hpp"

namespace pellvane {

class Entity;

struct SequenceEvent {
    std::string anim;
    Callback func;
};

struct FrameEvent {
    std::string anim;
    int step = 2;  ///< The frame, from 1. The first is shown without an event.
    Callback func;
};

/// Sequences to play in order, and what happens around them. An event may call `next_behavior` or `remove_module`,
/// which drops the rest of the behaviour on the spot.
struct BehaviorRecord {
    std::vector<std::string> anims;
    std::vector<Callback> pre;           ///< Before the first sequence.
    std::vector<SequenceEvent> prestep;  ///< Before a sequence starts.
    std::vector<FrameEvent> animstep;    ///< When a sequence reaches a frame.
    std::vector<SequenceEvent> step;     ///< When a sequence ends.
    std::vector<Callback> post;          ///< After the last sequence.
    bool interruptible = false;
    std::vector<bool> step_interruptible;  ///< By place in `anims`; empty for all of them.
    std::string default_next;              ///< What follows when nothing is queued.
};

/// A boss's behaviours by name. A boss builds its own, so that the events can capture it.
using BehaviorModule = std::map<std::string, BehaviorRecord, std::less<>>;
using BehaviorNames = std::vector<std::string>;

/// Plays a queue of behaviours on an animated entity. Without a module every call does nothing.
class BehaviorRunner {
public:
    explicit BehaviorRunner(Entity& entity) : entity_(entity) {}

    /// Nothing starts until `next_behavior` or `interrupt_behavior`.
    void add_module(BehaviorModule module);
    void remove_module();
    bool has_module() const { return module_ != nullptr; }

    void push_behavior(const BehaviorNames& names) { insert_behavior(queue_.size(), names); }
    /// `position` counts from 0.
    void insert_behavior(std::size_t position, const BehaviorNames& names);
    /// Starts the first queued behaviour, or else the default.
    void next_behavior();
    /// Moves on to the next sequence: the only way out of one that loops.
    void advance_behavior();
    /// Switches to these at once, if the current behaviour allows it.
    void interrupt_behavior(const BehaviorNames& names);
    /// Starts the next sequence if the last one has ended.
    void update();

    const std::string& current_behavior() const { return current_name_; }
    const std::string& current_animation() const { return current_animation_; }
    const std::deque<std::string>& behavior_queue() const { return queue_; }

    std::string current_default;

private:
    void on_sprite_event(const SpriteEvent& event);
    void finish_behavior();
    void drop_current();
    bool may_interrupt() const;
    /// Runs the events that `wanted` picks, and gives false if one of them ended the behaviour.
    template <class Event, class Filter>
    bool run(const std::vector<Event>& events, Filter wanted);

    Entity& entity_;
    std::shared_ptr<BehaviorModule> module_;
    std::deque<std::string> queue_;
    const BehaviorRecord* current_ = nullptr;
    std::string current_name_;
    std::string current_animation_;
    std::size_t started_sequences_ = 0;
    int turn_ = 0;  ///< Changes whenever a behaviour is dropped.
    bool advance_ = false;
    Handle listener_;
};

}  // namespace pellvane
