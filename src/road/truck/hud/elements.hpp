#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/display/outlined_object.hpp"
#include "core/display/texts.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "kit/controls/framed_plate.hpp"
#include "road/truck/hud/hud_key.hpp"

namespace pellvane {

struct Core;
struct StageServices;

/// How far below its icon a count stands.
inline constexpr double kHudCountY = 60;

/// The path of a picture of the HUD, from its bare name.
std::string hud_picture(std::string_view name);

/// One icon of the HUD, at the element's origin. Scripts find it as "hud-" and its key.
class HudElement : public Group {
public:
    HudElement(Group& parent, StageServices& services, HudKey key, const std::string& icon);

    Ref<Picture> base;
    Ref<ShadowedText> label;  ///< Null for the supercharger.

    /// Reads its count again. Without a time, the change shows at once.
    virtual void refresh(std::optional<Ms> time) = 0;
    /// What it shows on the canvas where it comes to rest, its help bubble aside: the box that another box over the
    /// HUD keeps off.
    std::optional<Bounds> face() const;

protected:
    void add_label(Point at, double size);

    StageServices& services_;
    Core& core_;
};

/// What the elements among those children show where they come to rest: the boxes that another box over the HUD
/// keeps off.
std::vector<Bounds> faces_of_elements(const Group& hud_group);

/// A bar whose missing share is blacked out from one end.
class HudBar : public Group {
public:
    HudBar(Group& parent, const std::string& image, bool darkens_from_right);

    /// The width of the black part.
    double missing() const { return black_->width(); }
    /// All of it for a maximum that is not above 0.
    double missing_for(double count, double max) const;
    void set_missing(double black_width);
    void slide_missing(double black_width, Ms time);
    bool sliding() const { return slide_.active(); }

private:
    Ref<Picture> bar_;
    Ref<Rectangle> black_;
    Handle slide_;
};

/// Health or gas: a bar, and a number that counts up after a large gain.
class HudGauge : public HudElement {
public:
    HudGauge(Group& parent, StageServices& services, HudKey key);

    const HudBar& bar() const { return *bar_; }
    void refresh(std::optional<Ms> time) override;

private:
    double maximum() const;
    void show_value(double value);
    void count_up(double from, double to, Ms time);

    const bool gas_;
    Ref<HudBar> bar_;
    std::optional<double> previous_val_;
    Handle count_up_;
};

class HudArmor : public HudElement {
public:
    HudArmor(Group& parent, StageServices& services);

    const HudBar& bar() const { return *bar_; }
    void refresh(std::optional<Ms> time) override;

private:
    Ref<HudBar> bar_;
};

/// Scrap, cash or rockets, with the number under the icon.
class HudCounter : public HudElement {
public:
    HudCounter(Group& parent, StageServices& services, HudKey key);

    /// A number wider than this is shrunk to fit.
    std::optional<double> room;

    void refresh(std::optional<Ms> time) override;
    /// Sets the number on a plate, for a room too busy behind it to read it on.
    void frame_reading();

private:
    void place_dollar_sign();
    void fit_plate();
    void fit_reading();

    const HudKey key_;
    Ref<Group> reading_;  ///< The number, its sign and its plate.
    Ref<ShadowedText> sign_;
    Ref<FramedPlate> plate_;
};

}  // namespace pellvane
