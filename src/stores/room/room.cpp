#include "stores/room/room.hpp"

#include "core/core.hpp"
#include "engine/display/picture.hpp"

#include <algorithm>

namespace pellvane::store {
namespace {

// Below the middle of the room.
constexpr double kKeeperDrop = 28;
constexpr double kCounterDrop = 143;
constexpr double kPackageDrop = kCounterDrop + 20;
/// Small enough to hide under the counter's top, and to leave the keeper's face clear when it stands on it.
constexpr double kPackageScale = 0.8;

constexpr double kCornerInset = 45;
constexpr double kCornerStep = 87;
constexpr double kSmallCornerInset = 25;
constexpr double kSmallCornerStep = 50;

Point middle_of_room(const Environment& env, double top_spare) {
    const double lost_above = (canvas_height - env.H) / 2;
    return env.centre() + Point{0, std::max(0.0, lost_above - top_spare)};
}

}  // namespace

Room::Room(Group& parent, Stores& of_stores, const RoomPlan& plan, std::optional<Scenery> town_type)
    : Group(parent),
      stores(of_stores),
      middle(middle_of_room(core.env, plan.top_spare)),
      keeper(desk->add<Keeper>(kit, plan.folder, plan.keeper)),
      keeper_place(plan.keeper_x, middle.y + kKeeperDrop),
      package(desk->add_picture(road_gfx + "contraband.png",
                                {.x = plan.counter_x, .y = middle.y + kPackageDrop, .name = "package"})),
      counter(desk->add_picture(plan.folder + plan.counter,
                                {.x = plan.counter_x, .y = middle.y + kCounterDrop, .name = "counter"})),
      speech(front->add<Speech>(kit)),
      keeper_name_(plan.keeper),
      town_type_(town_type) {
    wall->add_picture(plan.folder + plan.background, {.at = middle});
    package->set_scale(kPackageScale);
    keeper->set_position(keeper_place);
    speech->set_position(keeper_place + plan.speech_shift);
}

std::string Room::line_id(std::string_view line) const {
    return "#" + keeper_name_ + "-" + std::string(line);
}

Ref<SpeechBubble> Room::say(const std::string& text, const LineOptions& options) {
    if (alert() || covered) return nullptr;
    auto bubble = speech->say(text, options);
    if (!bubble) return nullptr;
    keeper->bounce();
    keeper->set_talking();
    return bubble;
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
