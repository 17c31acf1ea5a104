#pragma once

#include <vector>

#include "drive/pilot.hpp"

namespace pellvane {

/// A text or a control on screen, as a layout is judged by it.
struct LayoutPart {
    Ref<DisplayObject> object;
    bool text = false;
    /// What it shows: for a text, what its letters cover; for a control, its box, or for a group the boxes of what
    /// it shows within it.
    std::vector<Bounds> pieces;
    /// What the canvas and the containers leave of each piece.
    std::vector<Bounds> shown_pieces;

    Bounds whole() const;
    Bounds shows() const;
};

/// A fault of a screen's layout: a text or control that the canvas or a clipping container cuts, or two that overlap.
struct LayoutFault {
    enum class Kind { cut, overlap };

    Kind kind;
    /// One that is cut, or the two that overlap, back to front.
    std::vector<LayoutPart> parts;
    /// What shows of the one that is cut, or what the two share.
    Bounds area;
};

/// Looks over the screen for what a player would call a fault of its layout: each text and each control (what hears
/// touches or taps) that shows only in part, and each two texts, or text and control, that overlap.
///
/// What is meant to be so does not count:
/// - what lies behind the frontmost thing that takes every touch on the canvas: the screen under a modal alert or an
///   overlay, or under a full-screen catcher, is out of play until it closes;
/// - surfaces that hear touches, as large as half the canvas each way (a panel that swallows taps, a country of the
///   map): they are backgrounds, not controls;
/// - a control's labels: its own texts, and the texts drawn on it, within its box;
/// - a text's shadow and depth: the copies of it behind it;
/// - a control that runs past the canvas by less than a fifth of its size, as the city's name plate hangs from the top
///   edge and the garage's counter runs off the left: the player still sees it and reaches it;
/// - the rows of a scroll view, which it clips on purpose (the view itself is checked);
/// - the world: the road's scenery and the map's painted names, which the canvas frames, and what the road carries
///   past the sides of the canvas and under the heads-up display;
/// - the bounce texts, which rise over what was hit and fade within a second.
class LayoutCheck {
public:
    explicit LayoutCheck(const Pilot& pilot);

    std::vector<LayoutFault> faults() const;

private:
    void gather(const std::vector<Sighting>& in_play);
    void add_cuts(std::vector<LayoutFault>& faults) const;
    void add_overlaps(std::vector<LayoutFault>& faults) const;

    Bounds canvas_;
    /// The texts and controls in play, back to front.
    std::vector<LayoutPart> parts_;
};

}  // namespace pellvane
