#pragma once

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "kitchen/builder/pantry.hpp"

namespace pellvane {
struct Core;
}

namespace pellvane::kitchen {

inline constexpr Size kTraySize{140.4, 124.8};

Ref<Picture> add_empty_pot(Group& parent, const Core& core);

/// A pot of one ingredient with a label that counts it. It is named after the ingredient, as in "cheese_tray".
class Tray : public Group {
public:
    Tray(Group& parent, const Core& core, Pantry& pantry, const ItemDefinition& of);

    const ItemDefinition& data;

    int count() const { return pantry_.getTrayCount(data.id); }
    /// On the canvas.
    Bounds box() const { return heap_->content_bounds(); }

private:
    void show_count();

    const Pantry& pantry_;
    Ref<Picture> heap_;
    Ref<Group> label_;
    Ref<Rectangle> backing_;
    Ref<Text> count_text_;
    int shown_count_ = 0;
};

}  // namespace pellvane::kitchen
