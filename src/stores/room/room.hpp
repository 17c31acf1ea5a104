#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scene_params.hpp"
#include "stores/room/keeper.hpp"
#include "stores/room/keeper_alert.hpp"
#include "stores/room/speech.hpp"
#include "stores/stores.hpp"

namespace pellvane::store {

/// What sets the two stores' rooms apart.
struct RoomPlan {
    std::string folder;  ///< Of its pictures.
    std::string background;
    /// The same room drawn higher, with more of its ceiling and floor, for a canvas higher than the design's.
    std::string tall_background;
    std::string counter;
    std::string keeper;  ///< Starts the names of his frames and the ids of his lines.
    double keeper_x = 0;
    double counter_x = 0;
    Point speech_shift;       ///< Moves his bubbles clear of the goods.
    double plate_bottom = 0;  ///< How far below the counter's middle its name plate ends.
    /// How much of the top of the screen that the room was drawn for it can lose: on a lower canvas, as a wide
    /// phone's, the room comes down so that no more of it goes, and loses its floor instead.
    double top_spare = 0;
    /// On a canvas narrower than the room was drawn for, as a 4:3 or 5:4 screen's, all that stands in the room from its
    /// middle shrinks to the canvas's width, so that nothing at its far side runs off the edge. The keeper at his
    /// counter, who hangs off the left edge anyway, keeps his size.
    bool fits_width = false;
};

/// The room of a store: its layers, the keeper at his counter with what he says and asks, the corner buttons and the
/// way back to the town.
class Room : public Group {
public:
    Room(Group& parent, Stores& of_stores, const RoomPlan& plan, std::optional<Scenery> town_type);

    Stores& stores;
    Core& core = stores.core;
    Kit& kit = stores.kit;
    /// How large what is placed from the middle stands: 1 but where the room shrinks to the canvas's width.
    const double scale;
    /// The middle of the room, from which all that stands in it is placed: the middle of the screen, or lower on a
    /// canvas too low for the room.
    const Point middle;
    /// Where a place so far from the middle of the room as drawn stands on the canvas.
    Point at(Point from_middle) const { return middle + from_middle * scale; }
    /// Where the keeper's counter stands. On a canvas too low for the room it comes up, with him behind it, so that
    /// its name plate stays above the corner buttons.
    const Point counter_place;

    // The layers, back to front.
    const Ref<Group> wall = add_group();
    const Ref<Group> signs = add_group();
    const Ref<Group> goods = add_group();
    const Ref<Group> floor = add_group();
    const Ref<Group> shade = add_group();
    const Ref<Group> desk = add_group();      ///< Stays lit while the keeper asks a question...
    const Ref<Group> controls = add_group();  ///< ...while this is hidden...
    const Ref<Group> front = add_group();
    const Ref<Group> lesson = add_group();  ///< ...and so is this.

    const Ref<Keeper> keeper;
    const Point keeper_place;
    const Ref<Picture> package;  ///< Out of sight behind the counter, but for a delivery.
    const Ref<Picture> counter;
    const Ref<Speech> speech;

    /// The id of one of this keeper's lines: "paid" gives "#jocco-paid" in a shop.
    std::string line_id(std::string_view line) const;
    /// Null, and nothing happens, while he has a question or a more urgent line, or the slot machine is open.
    Ref<SpeechBubble> say(const std::string& text, const LineOptions& options = {});
    void kill_bubbles();
    Ref<KeeperAlert> ask(Question question);
    /// The question that waits for an answer, or null.
    KeeperAlert* alert() const { return alert_ && alert_->open() ? alert_.get() : nullptr; }

    /// What his lines leave uncovered, as boxes on the canvas: the goods and the signs that price them, and his middle,
    /// where a tap on him lands.
    std::vector<Bounds> kept_in_sight() const;

    /// A half-size button on a desktop, counted from the bottom left corner from 0.
    Ref<Picture> add_corner_button(const std::string& picture, int place, const char* button_name, Callback pressed);
    void show_controls(bool shown);

    /// While it is busy nothing in the room reacts to the player.
    bool busy() const { return busy_ || leaving_; }
    void set_busy(bool now_busy) { busy_ = now_busy; }
    /// Neither busy, nor waiting for an answer, nor covered.
    bool free() const { return !busy() && !alert() && !covered; }
    /// The slot machine or the recipe book lies over it.
    bool covered = false;

    /// Goes back to the town after the delay, and is busy from now on. Only the first call counts.
    void leave(Ms delay, Rescue rescue = Rescue::none);
    /// The same, with the keeper's blessing.
    void see_off(Rescue rescue = Rescue::none);

private:
    void hang_background(const RoomPlan& plan);
    Point speech_place(const RoomPlan& plan) const;
    /// Moves a line of his the least that keeps the goods and their signs in sight, and him within reach of a tap.
    void keep_clear_of_stock(SpeechBubble& bubble) const;
    void show_layers();

    std::string keeper_name_;
    std::optional<Scenery> town_type_;
    Weak<KeeperAlert> alert_;
    bool controls_wanted_ = true;
    bool busy_ = false;
    bool leaving_ = false;
};

}  // namespace pellvane::store
