#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "drive/pilot.hpp"

namespace pellvane {

/// A box on the canvas, and the part of it that shows.
struct LayoutPiece {
    Bounds whole;
    /// What the canvas and the containers leave of it.
    Bounds shows;
    /// Its corners, turned as its object is, for telling whether turned boxes overlap.
    std::array<Point, 4> outline;
};

/// A text or a control on screen, as a layout is judged by it.
struct LayoutPart {
    Ref<DisplayObject> object;
    bool text = false;
    /// A text is the lines of its letters; a control its box, or for a group the boxes of what it shows.
    std::vector<LayoutPiece> pieces;

    Bounds whole() const;
    Bounds shows() const;
};

/// A fault of a screen's layout: a text or control that the canvas or a clipping container cuts, a box behind a text
/// that the canvas cuts, two that overlap, a control whose middle another one in front of it takes the taps of, or a
/// price sign in front of the good it prices.
struct LayoutFault {
    enum class Kind { cut, overlap, unreachable, sign_in_front };

    Kind kind;
    /// One that is cut, or the two that overlap, back to front.
    std::vector<LayoutPart> parts;
    /// What shows of the one that is cut, what the two share, or for a control out of reach the point of the tap.
    Bounds area;
};

/// How a fault is named where it is printed.
std::string_view name_of(LayoutFault::Kind kind);

/// Looks over the screen for what a player would call a fault of its layout: each text and each control (what hears
/// touches or taps) that shows only in part, each two texts, or text and control, that overlap, each control that a
/// tap on its middle does not reach, and each price sign that hangs in front of its good. docs/driver.md lists what is
/// meant to be so, and does not count.
class LayoutCheck {
public:
    explicit LayoutCheck(const Pilot& pilot);

    std::vector<LayoutFault> faults() const;

private:
    void gather(const std::vector<Sighting>& in_play);
    void gather_boxes(const std::vector<Sighting>& in_play);
    void add_cuts(std::vector<LayoutFault>& faults) const;
    void add_overlaps(std::vector<LayoutFault>& faults) const;
    void add_boxes_off_the_canvas(std::vector<LayoutFault>& faults) const;
    void add_unreachable(std::vector<LayoutFault>& faults) const;
    void add_signs_in_front(std::vector<LayoutFault>& faults) const;

    const Pilot& pilot_;
    Bounds canvas_;
    /// The texts and controls in play, back to front.
    std::vector<LayoutPart> parts_;
    /// The plain boxes in play, which may be drawn behind texts.
    std::vector<LayoutPart> boxes_;
};

}  // namespace pellvane
