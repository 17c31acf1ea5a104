/*
 * Builds a group from two copies of a picture, the rear one carrying an outline filter and a tint,
 * and animates that outline. Widths are turned into shares of the picture's size before they reach
 * the filter. A pulse first records the resting look, then a repeating tween blends between it and
 * a far end; ending the pulse can put the recorded look back.
 */
#include "core/display/outlined_object.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace pellvane {

namespace {

constexpr double kInitialWidth = 2;

/// A picture that is missing or scaled to nothing has no outline.
double share_of(double length, double whole) {
    return whole > 0 ? length / whole : 0;
}

}  // namespace

OutlinedObject::OutlinedObject(Group& parent, Ref<Picture> outline_copy, Ref<Picture> picture, Color color)
    : Group(parent), effect(std::move(outline_copy)), image(std::move(picture)) {
    // The outline copy goes in first so that the picture is drawn over it.
    insert(*effect);
    insert(*image);
    effect->effect =
        filter::Outline{share_of(kInitialWidth, effect->width()), share_of(kInitialWidth, effect->height())};
    setColor(color);
}

filter::Outline OutlinedObject::steps_for(double width_x, double width_y) const {
    return {share_of(width_x, image->content_width()), share_of(width_y, image->content_height())};
}

// While a swelling pulse runs, its next update replaces the width set here.
void OutlinedObject::setOutlineWidth(double outline_width) {
    effect->effect = steps_for(outline_width, outline_width);
}

void OutlinedObject::set_size(Size size) {
    effect->set_size(size);
    image->set_size(size);
}

// An axis's own target beats the common one: target 4 with target_x 6 gives 6 across and 4 down.
// Whatever is not given is read from before_pulse_, so that must be recorded first.
OutlinedObject::Look OutlinedObject::far_end_of(const PulseOptions& options) const {
    const auto width_x = options.target_x ? options.target_x : options.target;
    const auto width_y = options.target_y ? options.target_y : options.target;
    const filter::Outline steps = steps_for(width_x.value_or(0), width_y.value_or(0));
    return {.steps = {width_x ? steps.step_x : before_pulse_.steps.step_x,
                      width_y ? steps.step_y : before_pulse_.steps.step_y},
            .alpha = options.alpha.value_or(before_pulse_.alpha)};
}

void OutlinedObject::pulse_outlined_object(const PulseOptions& options) {
    // Restoring before the look is read keeps a half-swollen outline from becoming the new resting
    // look.
    remove_outlined_pulse(true);
    const auto* steps = std::get_if<filter::Outline>(&effect->effect);
    bool swells = options.target || options.target_x || options.target_y;
    if (swells && !steps) {
        engine().log.error(
            "There was no fill effect on the supplied object, cancelling the transition so we don't blow up the game!");
        // Only the swelling is dropped; a requested fade still runs.
        swells = false;
    }
    const bool fades = options.alpha.has_value();
    if (!swells && !fades) return;

    before_pulse_ = {steps ? *steps : filter::Outline{}, effect->alpha};
    const auto show = [this, swells, fades, from = before_pulse_, to = far_end_of(options)](double phase) {
        // The phase runs from -1 to 1, so the share climbs from 0 to 1 and falls back to 0, and
        // repeats join without a jump. At phase -0.5 the share is 0.5, which puts a step going
        // from 0.02 to 0.06 at 0.04.
        const double share = ease::in_out_sine(1 - std::abs(phase));
        if (fades) effect->alpha = std::lerp(from.alpha, to.alpha, share);
        if (!swells) return;
        effect->effect = filter::Outline{std::lerp(from.steps.step_x, to.steps.step_x, share),
                                         std::lerp(from.steps.step_y, to.steps.step_y, share)};
    };
    pulse_ = tween_value({.from = -1, .to = 1, .time = options.time, .iterations = kForever, .on_update = show});
}

void OutlinedObject::remove_outlined_pulse(bool restore) {
    // Without a running pulse the recorded look may be out of date, so it is not put back.
    if (!pulsing()) return;
    pulse_.cancel();
    if (!restore) return;
    if (std::holds_alternative<filter::Outline>(effect->effect)) effect->effect = before_pulse_.steps;
    effect->alpha = before_pulse_.alpha;
}

void OutlinedObject::remove_object_outline() {
    // The pulse ends first because its updates write to the copy that is about to go.
    remove_outlined_pulse();
    effect->remove();
}

Ref<OutlinedObject> create_outlined_object(Group& parent, const std::string& path, Color color, const Place& place) {
    Ref<OutlinedObject> object =
        create_outlined_object(parent, parent.add_picture(path), parent.add_picture(path), color);
    object->place(place);
    // The group takes the whole placement; the copies get only its anchors, so they line up with
    // each other about the group's origin.
    for (const auto& copy : {object->effect, object->image})
        copy->place({.anchorX = place.anchorX, .anchorY = place.anchorY});
    return object;
}

Ref<OutlinedObject> create_outlined_object(Group& parent, Ref<Picture> outline_copy, Ref<Picture> picture,
                                           Color color) {
    return parent.add<OutlinedObject>(std::move(outline_copy), std::move(picture), color);
}

}  // namespace pellvane
