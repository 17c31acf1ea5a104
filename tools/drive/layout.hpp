#pragma once

#include <array>
#include <span>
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
    /// Its place in the order of drawing, back to front.
    std::size_t depth = 0;
    /// A text is the lines of its letters; a control its box, or for a group the boxes of what it shows.
    std::vector<LayoutPiece> pieces;

    Bounds whole() const;
    Bounds shows() const;
};

/// A fault of a screen's layout: a text or control that the canvas or a clipping container cuts, a box behind a text
/// that the canvas cuts, two that overlap, a control whose middle another one in front of it takes the taps of, a
/// price sign in front of the good it prices, a text or control that the edge of a card drawn over it cuts, a HUD
/// element that a box lies on or under, or a bubble so narrow that its lines hold a word or two each.
struct LayoutFault {
    enum class Kind { cut, overlap, unreachable, sign_in_front, under_card, hud_under_box, narrow_bubble };

    Kind kind;
    /// One that is cut, the two that overlap, back to front, or the bubble's text.
    std::vector<LayoutPart> parts;
    /// What shows of the one that is cut, what the two share, for a control out of reach the point of the tap, or
    /// the narrow bubble.
    Bounds area;
};

/// How a fault is named where it is printed.
std::string_view name_of(LayoutFault::Kind kind);

/// Looks over the screen for what a player would call a fault of its layout: each text and each control (what hears
/// touches or taps) that shows only in part, each two texts, or text and control, that overlap, each control that a
/// tap on its middle does not reach, each price sign that hangs in front of its good, each text or control that a
/// card drawn over it covers in part (under a modal cover too), each HUD element that a box meets, and each bubble
/// that wraps into a column. docs/driver.md lists what is meant to be so, and does not count.
class LayoutCheck {
public:
    explicit LayoutCheck(const Pilot& pilot);

    std::vector<LayoutFault> faults() const;

private:
    std::vector<LayoutPart> gather(std::span<const Sighting> sightings, std::size_t first_depth) const;
    void gather_boxes(std::span<const Sighting> in_play);
    void gather_cards(std::span<const Sighting> all);
    void gather_hud(std::span<const Sighting> in_play);
    void gather_bubbles(std::span<const Sighting> in_play);
    void add_cuts(std::vector<LayoutFault>& faults) const;
    void add_overlaps(std::vector<LayoutFault>& faults) const;
    void add_boxes_off_the_canvas(std::vector<LayoutFault>& faults) const;
    void add_unreachable(std::vector<LayoutFault>& faults) const;
    void add_signs_in_front(std::vector<LayoutFault>& faults) const;
    void add_cut_by_cards(std::vector<LayoutFault>& faults) const;
    void add_hud_under_boxes(std::vector<LayoutFault>& faults) const;
    void add_narrow_bubbles(std::vector<LayoutFault>& faults) const;

    const Pilot& pilot_;
    Bounds canvas_;
    /// The texts and controls in play, back to front.
    std::vector<LayoutPart> parts_;
    /// The texts and controls under a modal cover, back to front: out of play, but still in sight.
    std::vector<LayoutPart> behind_;
    /// The plain boxes in play, which may be drawn behind texts.
    std::vector<LayoutPart> boxes_;
    /// The boxes that hide what lies under them, in play or not.
    std::vector<LayoutPart> cards_;
    /// Each element of the HUD, as what it shows.
    std::vector<LayoutPart> hud_;
    /// The texts of the speech bubbles in play.
    std::vector<LayoutPart> bubbles_;
};

}  // namespace pellvane
