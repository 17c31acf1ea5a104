#pragma once

#include <vector>

#include "engine/display/group.hpp"

namespace pellvane {

/// The display tree and the canvas that it is drawn on.
class Display {
public:
    Display(Engine& engine, Size canvas);
    ~Display();

    /// The top of the tree. What is added here lies above all scenes.
    Group& root() const { return *root_; }
    /// Above the root and all in it, the letterbox included: where the platform shows its own alerts. It is drawn
    /// after the root and touched before it.
    Group& system_layer() const { return *system_; }
    /// The design canvas, from (0, 0). It is fixed at the start and letterboxed into the window.
    Size canvas() const { return canvas_; }
    /// A group outside the tree: never drawn or touched, but alive until it is removed.
    Ref<Group> make_offstage_group();
    /// Objects in memory, removed ones that something still refers to included.
    std::size_t object_count() const { return object_count_; }

    Color background = colors::black;

private:
    friend class DisplayObject;
    friend class Engine;

    /// Keeps a removed object in memory until the end of the step.
    void bury(DisplayObject& object) { graveyard_.emplace_back(&object); }
    void free_removed();
    void clear();

    Size canvas_;
    std::size_t object_count_ = 0;
    std::vector<Ref<DisplayObject>> graveyard_;
    Ref<Group> root_;
    Ref<Group> system_;
    Ref<Group> offstage_;
};

}  // namespace pellvane
