#pragma once

#include "engine/display/object.hpp"

// Small moves that give an object a jolt. All are tweens of the object, so they pause and end with it.

namespace pellvane {

enum class Axis { x, y };

struct ShakeOptions {
    int count = 1;
    Axis axis = Axis::x;
    double distance = 10;  ///< To either side.
    Ms time = 80ms;        ///< Of one shake.
    Callback on_complete;
};

/// Shakes the object to one side, to the other and back to where it was, `count` times but at least once.
void do_shake_object(DisplayObject& target, ShakeOptions options = {});
/// One such shake.
void shake_object(DisplayObject& object, Axis axis, double distance, Ms time, Callback on_complete = {});

/// A hop down and back up, in 400 ms. A second one starts again from the rest height.
void bounce(DisplayObject& object, double distance = 8);

/// A pop to twice the natural size and back, in 400 ms.
void grow(DisplayObject& object);
/// The same pop, kept within a box on the canvas: where the grown object would leave it, it moves in as it grows
/// and back as it shrinks. Its parent is neither scaled nor turned.
void grow(DisplayObject& object, const Bounds& within);

/// `core.shake_display(count)` shakes the whole screen. A call within 500 ms of the last accepted one is ignored.
class ScreenShaker {
public:
    explicit ScreenShaker(Engine& engine) : scope_(engine) {}

    void operator()(int count = 1);

private:
    Handle lock_;
    Scope scope_;
};

}  // namespace pellvane
