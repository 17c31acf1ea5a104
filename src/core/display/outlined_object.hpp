#pragma once

#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {

/// The far end of a pulse. What is not given does not move.
struct PulseOptions {
    std::optional<double> target;              ///< The outline's width in canvas units...
    std::optional<double> target_x, target_y;  ///< ...or for one axis.
    std::optional<double> alpha;               ///< The outline's opacity.
    Ms time = 1000ms;                          ///< Out and back.
};

/// A picture with a coloured outline, two of its pixels wide at first, that marks it as something to touch or notice.
/// The outline is a tinted silhouette behind the picture, so the picture needs a clear margin.
class OutlinedObject : public Group {
public:
    /// Takes in two copies of one picture or sprite.
    OutlinedObject(Group& parent, Ref<Picture> outline_copy, Ref<Picture> picture, Color color);

    const Ref<Picture> effect;  ///< The outline; hide it to hide the outline.
    const Ref<Picture> image;

    /// In canvas units, at the size that the picture has on screen now.
    void setOutlineWidth(double outline_width);
    void setColor(Color color) { effect->fill = color; }
    /// Stretches both copies.
    void set_size(Size size) override;

    /// Swells from the outline as it is now and back, for ever, in place of any earlier pulse.
    void pulse_outlined_object(const PulseOptions& options);
    /// With `restore`, the outline goes back to how it was before the pulse.
    void remove_outlined_pulse(bool restore = false);
    bool pulsing() const { return pulse_.active(); }
    /// Leaves the plain picture.
    void remove_object_outline();

private:
    struct Look {
        filter::Outline steps;
        double alpha = 1;
    };

    filter::Outline steps_for(double width_x, double width_y) const;
    Look far_end_of(const PulseOptions& options) const;

    Look before_pulse_;
    Handle pulse_;
};

Ref<OutlinedObject> create_outlined_object(Group& parent, const std::string& path, Color color,
                                           const Place& place = {});
Ref<OutlinedObject> create_outlined_object(Group& parent, Ref<Picture> outline_copy, Ref<Picture> picture, Color color);

}  // namespace pellvane
