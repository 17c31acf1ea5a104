#pragma once

#include <optional>
#include <vector>

#include "engine/display/group.hpp"
#include "kit/messages/speech_bubble.hpp"
#include "road/truck/hud/elements.hpp"
#include "road/truck/hud/hud_key.hpp"

namespace pellvane {

class HudPanel;

/// The heads-up display: bars and counters, read from the inventory and laid over the scene. One layout is loaded at a
/// time. Whatever is asked of a layout or an element that is not there does nothing.
class Hud {
public:
    explicit Hud(StageServices& services);
    ~Hud();

    /// Builds a layout just above the screen, by default over all scenes. Removing the group unloads it.
    Ref<Group> load(HudLayout layout, Group* parent = nullptr);
    void unload();

    /// Slides it in, in front of its siblings.
    void show();
    /// Slides it out and then unloads it.
    void hide();
    /// The same; `on_done` runs just before the unloading, unless the slide is cut short.
    void hide(Owner& owner, Callback on_done);
    /// From `show` until `hide`.
    bool is_active() const;

    /// Shows every count as it is now; so does the message "hud-update".
    void update();
    /// Health and gas take `time` over a large change.
    void update_specific(HudKey key, Ms time = 100ms);
    void unload_specific(HudKey key);
    /// Takes the armour bar away in flying pieces.
    void shatter_armor();

    /// Null when the layout lacks it.
    Ref<HudElement> get_hud_icon(HudKey key) const;
    Ref<HudElement> get_currency_icon() const { return get_hud_icon(HudKey::scrap_gar); }
    /// On the canvas.
    std::optional<Point> get_hud_icon_location(HudKey key) const;

    /// What the elements and the city's plate show on the canvas where they come to rest: the boxes that a card
    /// over the HUD keeps off. None when no layout is loaded.
    std::vector<Bounds> faces() const;

    void set_charger_state(bool on);
    /// Lets go of the buttons without switching anything.
    void cancel_touch();
    /// Closes the city's fact box.
    void kill_facts();

    // The map and the garage listen to these while they are shown.

    /// Answer true while the screen's tutorial runs: the icons then open no bubbles.
    BasicSignal<bool> tutorial_active;
    /// A help bubble of the map has gone.
    Signal<> hud_button_click;
    /// The garage's scrap counter was tapped: have the mechanic bounce and say this. Its position is from him.
    Signal<const DialogOptions&> mechanic_speaks;

private:
    StageServices& services_;
    Owned<HudPanel> panel_;
};

}  // namespace pellvane
