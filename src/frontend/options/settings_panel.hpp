#pragma once

#include "core/settings.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menu_controls.hpp"
#include "kit/controls/slider.hpp"

namespace pellvane::frontend {

/// The volumes and the switches of the options. Each changes its setting in memory and applies it.
class SettingsPanel : public Group {
public:
    SettingsPanel(Group& parent, Frontend& services);

    void disable_toggles();

private:
    struct Label {
        std::string text_id;
        Ref<ShadowedText> text;
        double room;  ///< The widest it may be: up to the volume icons.
    };

    void add_music_row();
    void add_sound_row();
    Ref<Slider> add_volume_row(int row, const std::string& channel, CheckboxOptions icon, SliderOptions slider);
    void add_switches();
    void add_switch(const std::string& text_id, bool state, void (SettingsPanel::*set)(bool), bool wraps);
    Ref<Checkbox> add_toggle(CheckboxOptions options);
    /// From a label's left edge.
    double label_room(double label_x) const;
    void relabel();

    void set_less_gruesome(bool on);
    void set_full_auto(bool on);
    void set_windowed(bool on);

    Frontend& services_;
    Settings& settings_;
    std::vector<Ref<Checkbox>> toggles_;
    std::vector<Ref<Checkbox>> icons_;  ///< The volumes' mute switches.
    std::vector<Label> labels_;
};

}  // namespace pellvane::frontend
