/*
 * Builds a row per element, each a radio Checkbox with a label, and keeps active_ in step with
 * them. A tap on a box or its label ends in the box's set_state(), whose on_update calls
 * checked(); that unchecks the previous box and reports the new id.
 */
#include "kit/controls/radio_group.hpp"

#include "kit/controls/widget_button.hpp"

namespace pellvane {
namespace {

constexpr double kLabelGap = 10;

}  // namespace

RadioGroup::RadioGroup(Group& parent, const RadioOptions& options) : Group(parent), on_select_(options.on_select) {
    set_position({options.x, options.y});
    for (const RadioElement& element : options.elements) add_member(element, options);
    if (members_.empty()) return;
    // With three elements, a default_index of 0 gives the first and 9 the third.
    active_ = static_cast<std::size_t>(std::clamp(options.default_index, 1, static_cast<int>(members_.size())) - 1);
    // Does not fire, so on_select stays silent during construction.
    members_[active_].button->set_state(true, false);
}

void RadioGroup::add_member(const RadioElement& element, const RadioOptions& options) {
    // Taken before the push below, so it is the new member's own place in members_.
    const std::size_t index = members_.size();
    const auto row = add_group({.at = on_axis(options.orientation, static_cast<double>(index) * options.spacing)});
    const auto box = row->add<Checkbox>(CheckboxOptions{.name = element.id,
                                                        .back = options.inactive,
                                                        .check = options.active,
                                                        .radio = true,
                                                        .on_update = [this, index](bool state) {
                                                            if (state) checked(index);
                                                        }});
    box->id = element.id;
    const auto label =
        row->add_text({.text = element.name, .font = options.font, .fontSize = options.fontSize, .emboss = Emboss{}},
                      {.x = box->width() / 2 + kLabelGap, .anchorX = 0});
    label->on_touch(on_release([box] { box->set_state(true); }));
    members_.push_back({element.id, box, label});
}

void RadioGroup::checked(std::size_t index) {
    // Unchecks without firing, so this change causes no further callback.
    if (index != active_) members_[active_].button->set_state(false, false);
    active_ = index;
    if (on_select_) on_select_(members_[index].id);
}

}  // namespace pellvane
