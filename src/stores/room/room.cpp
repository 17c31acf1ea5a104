#include "stores/room/room.hpp"

#include "core/core.hpp"
#include "engine/display/picture.hpp"
#include "kit/messages/clear_place.hpp"

#include <algorithm>

namespace pellvane::store {
namespace {

// Below the middle of the room.
constexpr double kKeeperDrop = 28;
constexpr double kCounterDrop = 143;
constexpr double kPackageBelowCounter = 20;
/// Small enough to hide under the counter's top, and to leave the keeper's face clear when it stands on it.
constexpr double kPackageScale = 0.8;

constexpr double kCornerInset = 45;
constexpr double kCornerStep = 87;
constexpr double kSmallCornerInset = 25;
constexpr double kSmallCornerStep = 50;
/// The corner buttons' pictures are this high at full size, and half as high where there is a mouse.
constexpr double kCornerButtonHeight = 80;
constexpr double kDesktopCornerScale = 0.5;
/// Kept between the counter's name plate and the corner buttons below it.
constexpr double kPlateGap = 4;
/// Kept between the keeper and his bubbles, where they stand beside him.
constexpr double kSpeechGap = 6;
/// The farthest that his bubble steps from its place to keep clear of the goods, so that it stays by him.
constexpr double kSpeechReach = 120;
/// The share of the keeper's box, each way, that his bubble leaves clear for a tap on him.
constexpr double kKeeperMiddle = 0.5;

/// The width of the rooms' pictures.
constexpr double kDrawnRoomWidth = canvas_width;

double scale_of_room(const Environment& env, const RoomPlan& plan) {
    return plan.fits_width ? std::min(1.0, env.W / kDrawnRoomWidth) : 1;
}

Point middle_of_room(const Environment& env, const RoomPlan& plan, double scale) {
    if (scale < 1) return env.centre();
    const double lost_above = (canvas_height - env.H) / 2;
    return env.centre() + Point{0, std::max(0.0, lost_above - plan.top_spare)};
}

double top_of_corner_buttons(const Environment& env) {
    if (env.has_mouse()) return env.H - kSmallCornerInset - kCornerButtonHeight * kDesktopCornerScale / 2;
    return env.H - kCornerInset - kCornerButtonHeight / 2;
}

Point place_of_counter(const Environment& env, Point middle, const RoomPlan& plan) {
    const double lowest = top_of_corner_buttons(env) - kPlateGap - plan.plate_bottom;
    return {plan.counter_x, std::min(middle.y + kCounterDrop, lowest)};
}

}  // namespace

Room::Room(Group& parent, Stores& of_stores, const RoomPlan& plan, std::optional<Scenery> town_type)
    : Group(parent),
      stores(of_stores),
      scale(scale_of_room(core.env, plan)),
      middle(middle_of_room(core.env, plan, scale)),
      counter_place(place_of_counter(core.env, middle, plan)),
      keeper(desk->add<Keeper>(kit, plan.folder, plan.keeper)),
      keeper_place(plan.keeper_x, counter_place.y - kCounterDrop + kKeeperDrop),
      package(desk->add_picture(road_gfx + "contraband.png",
                                {.at = counter_place + Point{0, kPackageBelowCounter}, .name = "package"})),
      counter(desk->add_picture(plan.folder + plan.counter, {.at = counter_place, .name = "counter"})),
      speech(front->add<Speech>(kit)),
      keeper_name_(plan.keeper),
      town_type_(town_type) {
    hang_background(plan);
    package->set_scale(kPackageScale);
    keeper->set_position(keeper_place);
    speech->set_position(speech_place(plan));
}

void Room::hang_background(const RoomPlan& plan) {
    const std::string path = plan.folder + (core.env.taller_than_drawn() ? plan.tall_background : plan.background);
    const double height = wall->add_picture(path, {.at = middle, .scale = scale})->height();
    // On a canvas narrower still than the tall room was drawn for, its ceiling runs on to the top edge and its floor to
    // the bottom one, as their own reflections.
    if (scale < 1) {
        for (const double side : {-1.0, 1.0}) {
            wall->add_picture(path, {.at = at({0, side * height}), .xScale = scale, .yScale = -scale});
        }
    }
}

Point Room::speech_place(const RoomPlan& plan) const {
    const Point drawn{plan.keeper_x, middle.y + kKeeperDrop};
    if (keeper_place.y >= drawn.y) return keeper_place + plan.speech_shift;
    // Where he has come up with his counter, his bubbles keep the height that the room was drawn for, over the goods'
    // heads, and step right of him and his till.
    const Point place = drawn + plan.speech_shift;
    const double left = place.x + kBubbleOffset.x - kBubbleWidth / 2;
    const double desk_right = std::max(keeper->content_bounds().xMax, counter->content_bounds().xMax);
    return place + Point{std::max(0.0, desk_right + kSpeechGap - left), 0};
}

std::string Room::line_id(std::string_view line) const {
    return "#" + keeper_name_ + "-" + std::string(line);
}

Ref<SpeechBubble> Room::say(const std::string& text, const LineOptions& options) {
    if (alert() || covered) return nullptr;
    auto bubble = speech->say(text, options);
    if (!bubble) return nullptr;
    keep_clear_of_stock(*bubble);
    keeper->bounce();
    keeper->set_talking();
    return bubble;
}

std::vector<Bounds> Room::kept_in_sight() const {
    // The goods, as their pictures show them, and the signs that price them: what in those layers takes a tap, and
    // not the cases that they stand in.
    std::vector<Bounds> kept;
    for (const Group* layer : {goods.get(), signs.get()}) {
        for (const auto& child : layer->children()) {
            if (!child->rests_shown() || !(child->hears_touches() || child->hears_taps())) continue;
            const auto* picture = dynamic_cast<const Picture*>(child.get());
            const std::optional<Bounds> shown = picture ? picture->shown_part() : child->local_bounds();
            if (shown) kept.push_back(child->resting_content_transform().apply(*shown));
        }
    }
    // And the middle of the keeper, where a tap on him lands.
    const Bounds him = keeper->resting_content_bounds();
    kept.push_back(Bounds::around(him.centre(), {him.width() * kKeeperMiddle, him.height() * kKeeperMiddle}));
    return kept;
}

void Room::keep_clear_of_stock(SpeechBubble& bubble) const {
    const Bounds canvas{0, 0, core.env.W, core.env.H};
    // A lesson's bubble steps aside from his, not his from it. Where no place near him keeps all in sight, his line
    // stays where he says it.
    const Sights rest = texts_and_controls(*this, canvas, {speech.get(), goods.get(), signs.get(), lesson.get()});
    keep_clear(bubble, canvas, kept_in_sight(), rest, 0ms, kSpeechReach);
}

void Room::kill_bubbles() {
    core.messages.send_message<msg::KillBubbles>();
}

Ref<KeeperAlert> Room::ask(Question question) {
    kill_bubbles();
    auto asked = front->add<KeeperAlert>(kit, *shade, speech->position(), std::move(question));
    alert_ = asked;
    listen(asked->closing, [this] { show_layers(); });
    show_layers();
    keeper->set_talking();
    return asked;
}

Ref<Picture> Room::add_corner_button(const std::string& picture, int place, const char* button_name, Callback pressed) {
    const Environment& env = core.env;
    const Point corner{env.ADJUST_IPHONEX(kCornerInset + place * kCornerStep), env.H - kCornerInset};
    auto button = controls->add_picture(ui_gfx + picture, {.at = corner, .name = button_name});
    env.ui_scale(*button);
    env.ui_adjustxy(*button, {kSmallCornerInset + place * kSmallCornerStep, env.H - kSmallCornerInset});
    button->on_touch(on_release(std::move(pressed)));
    return button;
}

void Room::show_controls(bool shown) {
    controls_wanted_ = shown;
    show_layers();
}

void Room::show_layers() {
    controls->isVisible = controls_wanted_ && !alert();
    lesson->isVisible = !alert();
}

void Room::leave(Ms delay, Rescue rescue) {
    if (std::exchange(leaving_, true)) return;
    after(delay, [this, rescue] {
        core.scenes.change_scene(TownParams{.fromStore = true, .rescue = rescue, .townType = town_type_});
    });
}

void Room::see_off(Rescue rescue) {
    keeper->approve();
    kit.sound.play("back");
    leave(800ms, rescue);
}

}  // namespace pellvane::store
