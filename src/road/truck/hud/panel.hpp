#pragma once

#include <map>

#include "road/truck/hud/city_plate.hpp"
#include "road/truck/hud/elements.hpp"

namespace pellvane {

class Hud;

/// In the town's and the map's layouts, the middle of the cash counter, as a share of the canvas's width; on a canvas
/// too narrow for it to stand clear of the gas gauge there, it stands a little further left.
inline constexpr double city_cash_counter_at = 0.75;

/// One loaded layout of the HUD: its elements, where they stand, what a tap on them says, and its slide.
class HudPanel : public Group {
public:
    HudPanel(Group& parent, StageServices& services, Hud& hud, HudLayout layout);

    Ref<CityPlate> plate;  ///< Null outside the town and the map.
    /// Sent when it has slid out, just before it removes itself.
    Signal<> hidden;

    /// Null when there is none.
    Ref<HudElement> element(HudKey key) const;
    void refresh();

    void slide_in();
    void slide_out();
    bool is_in() const { return in_; }
    /// Removes it, cutting a slide short.
    void unload();

private:
    Ref<HudCounter> add_counter(HudKey key, std::optional<double> room = {});
    void add_health();
    void add_gas();
    void lay_out_road();
    void lay_out_city();
    void keep_left_of(HudElement& element, const HudElement& neighbour);
    void lay_out_garage();
    void lay_out_slot_machine(HudKey staked, HudKey paid);
    void add_help(HudKey key, Point bubble_at);
    bool show_help(HudKey key, Group& host, Point at);
    bool call_mechanic();

    StageServices& services_;
    Core& core_;
    Hud& hud_;
    const HudLayout layout_;
    std::map<HudKey, Ref<HudElement>> elements_;
    Handle slide_;
    Ms mechanic_ready_{0};
    bool in_ = false;
};

}  // namespace pellvane
