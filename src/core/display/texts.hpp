#pragma once

#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

/// The game's usual label: a text with a dark copy behind it, 2 units left and 2 down.
class ShadowedText : public Group {
public:
    ShadowedText(Group& parent, const TextOptions& options);

    const Ref<Text> shadow;
    const Ref<Text> text;

    /// Carries the shadow all the way round, with three more dark copies.
    void outline();

    const std::string& getText() const { return text->text(); }
    void setText(const std::string& value);
    /// The font size.
    double size() const { return text->font_size(); }
    void size(double font_size);
    void set_font(const std::string& path);
    void setColor(Color color) { text->fill = color; }
    void setShadowColor(Color color) {
        for (const Ref<Text>& copy : dark_) copy->fill = color;
    }
    /// Anchors every copy at the group's origin.
    void set_anchor(double anchor_x, double anchor_y);

private:
    /// Each dark copy: the shadow, and the outline's where it has one.
    std::vector<Ref<Text>> dark_;
    /// Applies a change to every copy.
    template <typename Change>
    void each(Change change) {
        change(*text);
        for (const Ref<Text>& copy : dark_) change(*copy);
    }
};

/// The place's fill colours the front copy and its anchors apply to both copies; the rest is the group's.
Ref<ShadowedText> create_shadowed_text(Group& parent, const TextOptions& options, Place place = {});

/// A shadowed text whose shadow is carried all the way round it, as bounce texts and cheers have, so that it can be
/// read over anything: green on grass, red on blood, on the reels or on the red of a machine.
Ref<ShadowedText> create_outlined_text(Group& parent, const TextOptions& options, Place place = {});

/// A text whose font size is lowered in steps of 2, to 8 at least, until it fits the options' width and height. Without
/// a height it is one line; with one it wraps at the width.
Ref<Text> create_fitted_text(Group& parent, TextOptions options, const Place& place = {});

/// Lowers a text's font size in the same steps until it fits the box: its width, and its height unless that is 0. A
/// text that wraps keeps its wrap width, so that it takes more lines as it shrinks.
void fit_text(Text& text, Size box);

/// The name of every bounce text, for scripts to find them by.
inline constexpr std::string_view kBounceTextName = "bounce-text";

/// The name of a text that sweeps across the scene for a moment, such as the kitchen's cheer for a tip: like a bounce
/// text it passes over whatever stands there.
inline constexpr std::string_view kFlourishTextName = "flourish-text";

/// `core.display_bounce_text(at, "25")` shows a red label above everything that rises and fades for a second, clear of
/// the others and of the screen's sides. The caller may recolour it.
class BounceTexts {
public:
    explicit BounceTexts(Engine& engine) : engine_(engine) {}

    Ref<ShadowedText> operator()(Point at, const std::string& text, double size = 36);

private:
    Engine& engine_;
    std::vector<Weak<ShadowedText>> live_;
};

}  // namespace pellvane
