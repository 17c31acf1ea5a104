/*
 * Lays out two volume rows on the right and a column of tick boxes on the left, each bound to a
 * field of the shared settings. A change goes into that field and then to what it governs, such as
 * the music or the window. The volume rows must be added before the switches, since their icons
 * limit how wide the labels may be. The labels get their texts and sizes last, in relabel, which
 * also runs at each change of language.
 */
#include "frontend/options/settings_panel.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "frontend/options/options_layout.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kHandleTravel = 104;
constexpr double kGap = 14;
constexpr double kLabelWidth = 470;
constexpr double kSmallestLabel = 10;
/// The tick boxes, from the centre of the screen.
constexpr double kPhoneSwitches = -470;
constexpr double kDesktopSwitches = -360;
/// What a narrow screen leaves between its left edge and the tick boxes, as the sliders end short of its right edge.
constexpr double kSwitchesFromEdge = 50;

}  // namespace

SettingsPanel::SettingsPanel(Group& parent, Frontend& services)
    : Group(parent), services_(services), settings_(services.core.settings) {
    add_music_row();
    add_sound_row();
    add_switches();
    relabel();
    services.core.messages.add_message<msg::LanguageUpdate>(*this, [this] { relabel(); });
}

void SettingsPanel::disable_toggles() {
    for (const auto& toggle : toggles_) toggle->enabled = false;
}

Ref<Checkbox> SettingsPanel::add_toggle(CheckboxOptions options) {
    const auto toggle = toggles_.emplace_back(add<Checkbox>(std::move(options)));
    services_.core.env.ui_scale(*toggle);
    return toggle;
}

void SettingsPanel::add_music_row() {
    const auto mute = [this](bool muted) {
        services_.kit.sound.play("click");
        settings_.volume_music_mute = muted;
        services_.kit.music.mute(muted);
    };
    const auto set_volume = [this](double volume) {
        settings_.volume_music = volume;
        // While muted, the new volume is kept in the settings but not passed on, or dragging the
        // slider could bring the music back.
        if (!settings_.volume_music_mute) services_.kit.music.set_volume(volume);
    };
    add_volume_row(0, "music", {.state = settings_.volume_music_mute, .on_update = mute}, {.on_update = set_volume})
        ->set_value(settings_.volume_music);
}

void SettingsPanel::add_sound_row() {
    Sounds& sound = services_.kit.sound;
    const auto mute = [this, &sound](bool muted) {
        settings_.volume_sfx_mute = muted;
        // The click comes before the mute, which would otherwise silence it.
        sound.play("click");
        sound.mute(muted);
    };
    const auto set_volume = [this, &sound](double volume) {
        settings_.volume_sfx = volume;
        if (!settings_.volume_sfx_mute) sound.set_volume(volume);
    };
    // Letting go of the handle fires a shot, so the player hears the volume just chosen.
    Slider& slider = *add_volume_row(1, "sound", {.state = settings_.volume_sfx_mute, .on_update = mute},
                                     {.on_update = set_volume, .on_release = [&sound] { sound.play("shoot"); }});
    slider.set_value(settings_.volume_sfx);
    // A drag that is still open once its touch has ended was let go of off the slider.
    slider.listen(engine().input.touch_seen, [&slider, &sound](const TouchEvent& event) {
        if (event.ended() && std::exchange(slider.active_touch, {})) sound.play("book-close-button");
    });
}

Ref<Slider> SettingsPanel::add_volume_row(int row, const std::string& channel, CheckboxOptions icon,
                                          SliderOptions slider) {
    const Environment& env = services_.core.env;
    icon.name = channel + "-mute";
    icon.back = ui_gfx + "menubutton_" + channel + "_on.png";
    icon.check = ui_gfx + "menubutton_" + channel + "_off.png";
    const auto toggle = add_toggle(std::move(icon));
    icons_.push_back(toggle);

    slider.name = channel + "-volume";
    slider.slider = ui_gfx + "menubutton_slider_horizontal.png";
    slider.handle = ui_gfx + "menubutton_slider_handle_horizontal.png";
    slider.start = -kHandleTravel;
    slider.final = kHandleTravel;
    slider.xScale = slider.yScale = toggle->xScale;
    const auto track = add<Slider>(std::move(slider));

    const Point middle{options_right_column(env), options_row_y(env, row)};
    // Each part moves aside by half of the other's width and of the gap, which centres the pair.
    // With an icon 60 wide and a track of 240, they stand at -127 and +37: the icon ends at -97
    // and the track begins at -83, 14 apart, and together they span -157 to 157.
    toggle->set_position(middle - Point{(track->slider->content_width() + kGap) / 2, 0});
    track->set_position(middle + Point{(toggle->content_width() + kGap) / 2, 0});
    return track;
}

void SettingsPanel::add_switches() {
    add_switch("#less-gruesome", settings_.less_gruesome, &SettingsPanel::set_less_gruesome, true);
    if (services_.core.env.has_mouse()) add_switch("#windowed", settings_.windowed, &SettingsPanel::set_windowed, true);
    add_switch("#full-auto", settings_.full_auto, &SettingsPanel::set_full_auto, false);
}

// The row is the number of labels so far, so the label must be pushed at the end. Without a mouse
// there is no windowed switch, and full-auto moves up from row 2 to row 1.
void SettingsPanel::add_switch(const std::string& text_id, bool state, void (SettingsPanel::*set)(bool), bool wraps) {
    const Environment& env = services_.core.env;
    const auto box = add_toggle(tick_box({.x = env.XC + (env.has_mouse() ? kDesktopSwitches : kPhoneSwitches),
                                          .y = options_row_y(env, static_cast<int>(labels_.size())),
                                          .name = text_id.substr(1),
                                          .state = state,
                                          .on_update = [this, set](bool on) { (this->*set)(on); }}));
    // On a phone 1024 wide, -470 puts the middle of the box at 42; if the box is 60 wide, this
    // moves it to 80, so that its left edge stands at 50.
    box->x = std::max(box->x, kSwitchesFromEdge + box->content_width() / 2);
    const Point label_at = box->position() + Point{box->content_width() / 2 + kGap, 0};
    const double room = label_room(label_at.x);
    // Two lines would fit where the labels have their full width; where they have less, a label keeps to one line.
    const bool wrapped = wraps && room >= kLabelWidth;
    const auto label = add_label(*this, "", label_at, wrapped ? kLabelWidth : 0);
    label->name = text_id.substr(1) + "-label";
    labels_.push_back({text_id, label, room});
}

// Measures to the nearer volume icon, with kLabelWidth as the ceiling. For a label at 124 and an
// icon 60 wide at 600 it gives 600 - 30 - 14 - 124 = 432, so that label does not wrap.
double SettingsPanel::label_room(double label_x) const {
    double room = kLabelWidth;
    for (const auto& icon : icons_) room = std::min(room, icon->x - icon->content_width() / 2 - kGap - label_x);
    return room;
}

void SettingsPanel::relabel() {
    for (const auto& [text_id, label, room] : labels_) {
        label->setText(services_.kit.strings.getString(text_id));
        // Starts again from full size, so a label shrunk for a long language grows back for a
        // short one. Shrinking goes by 1 and stops at 10, even if the text is still too wide.
        label->size(kLabelFontSize);
        while (label->text->width() > room && label->size() > kSmallestLabel) label->size(label->size() - 1);
    }
}

void SettingsPanel::set_less_gruesome(bool on) {
    settings_.less_gruesome = on;
    services_.kit.sound.play("click");
    Analytics& analyze = services_.progress.analyze;
    on ? analyze.turned_pinata_mode_on() : analyze.turned_pinata_mode_off();
}

void SettingsPanel::set_full_auto(bool on) {
    // The setting changes before the message goes out, so whoever answers it can read the new
    // value.
    settings_.full_auto = on;
    services_.kit.sound.play("click");
    services_.core.messages.send_message<msg::WeaponRefresh>();
    Analytics& analyze = services_.progress.analyze;
    on ? analyze.turned_fullauto_on() : analyze.turned_fullauto_off();
}

void SettingsPanel::set_windowed(bool on) {
    settings_.windowed = on;
    engine().platform.set_fullscreen(!on);
}

}  // namespace pellvane::frontend
