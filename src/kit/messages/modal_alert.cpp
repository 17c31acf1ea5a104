#include "kit/messages/modal_alert.hpp"

#include "core/core.hpp"
#include "core/display/slices.hpp"
#include "core/display/texts.hpp"
#include "kit/audio/sound_player.hpp"
#include "kit/controls/widget_button.hpp"

namespace pellvane {
namespace {

constexpr double kButtonFontSize = 55;
constexpr double kButtonGap = 10;
constexpr double kNarrowestText = 700;
constexpr double kWidestText = 900;
constexpr double kTextFontSize = 48;
constexpr double kRowGap = 20;
/// How much of the frame's border the content may use, both sides together.
constexpr double kFrameOverlap = 20;
/// With buttons the frame sits this much higher than the middle of what it holds.
constexpr double kFrameRaise = 10;
constexpr double kDimming = 0.3;
/// The least room left between the frame and the canvas's top and bottom edges.
constexpr double kScreenMargin = 8;

Ref<Group> add_face(Group& row, const std::string& label) {
    return row.add<WidgetButton>(orange_bar({.text = label, .fontSize = kButtonFontSize}));
}

Ref<Group> add_face(Group& row, const Ref<DisplayObject>& label) {
    const ButtonOptions look = orange_bar({});
    auto bar =
        create_three_slice(row, {look.threeSlice->left, look.gfx, look.threeSlice->right}, label->content_width());
    bar->insert(*label);
    return bar;
}

/// The message at the size that it is given, or smaller if it is taller than that.
Ref<Text> add_message(Group& panel, TextOptions options, double tallest) {
    auto text = panel.add_text(options, {.fill = colors::black});
    fit_text(*text, {options.width, tallest});
    return text;
}

}  // namespace

ModalAlert::ModalAlert(Group& parent, Core& core, SoundPlayer& sound, const AlertOptions& options)
    : Group(parent),
      core_(core),
      sound_(sound),
      blocker_(add_rect(core.env.size(), {.at = core.env.centre(), .alpha = 0, .fill = colors::black})),
      panel_(add_group()),
      auto_dismiss_(!options.manual_dismiss) {
    name = "alert";
    blocker_->isHitTestable = true;
    blocker_->block_input();
    build_panel(options);
    slide_in();
    if (options.duration) auto_close_ = after(*options.duration, [this] { dismiss_message(); });
    if (!options.no_back_function) take_back_key();
}

Ref<Group> ModalAlert::build_row(const std::vector<AlertButton>& buttons) {
    auto row = panel_->add_group();
    double offset = 0;
    for (const AlertButton& entry : buttons) {
        const auto button = std::visit([&](const auto& label) { return add_face(*row, label); }, entry.label);
        button->name = "alert-button-" + std::to_string(row->children().size());
        button->x = offset + button->width() / 2;
        button->on_touch(on_release([this, callback = entry.callback] { press(callback); }));
        offset += button->width() + kButtonGap;
    }
    if (row->width() > kWidestText) row->set_scale(kWidestText / row->width());
    row->x = -row->width() * row->xScale / 2;
    return row;
}

void ModalAlert::build_panel(const AlertOptions& options) {
    const auto row = build_row(options.buttons);
    const double row_height = row->height() * row->yScale;
    const double text_width =
        options.buttons.empty() ? kWidestText : std::clamp(row->width(), kNarrowestText, kWidestText);
    const auto text = add_message(*panel_,
                                  {.text = options.text,
                                   .font = core_.env.order_font,
                                   .fontSize = kTextFontSize,
                                   .width = text_width,
                                   .align = Align::center},
                                  core_.env.H - row_height);
    auto frame = frame_content(*text, *row);
    // The frame's border and the gap above the row count too: a message that fits above the row may still push the
    // frame past the edges.
    const double excess = panel_->local_bounds().height() - (core_.env.H - 2 * kScreenMargin);
    if (excess <= 0) return;
    frame->remove();
    fit_text(*text, {text_width, text->height() - excess});
    frame_content(*text, *row);
}

/// Puts the row under the message and the frame round both.
Ref<DisplayObject> ModalAlert::frame_content(const Text& text, Group& row) {
    const bool with_row = !row.children().empty();
    const double row_height = row.height() * row.yScale;
    row.y = (text.height() + row_height) / 2 + kRowGap;
    const Bounds content = panel_->local_bounds();
    const double frame_y = with_row ? content.centre().y - kFrameRaise : 0;
    auto frame = create_nine_slice(*panel_, {content.width() - kFrameOverlap, content.height() - kFrameOverlap},
                                   NineSliceImages::named(town_gfx + "stats_nine_slice/stats_ns_"),
                                   {.y = frame_y, .name = "alert-frame"});
    frame->to_back();
    return frame;
}

void ModalAlert::slide_in() {
    // A long message would push the buttons off the bottom edge, or the top of the frame off the top one.
    const Bounds panel = panel_->local_bounds();
    const double lowest = core_.env.H - kScreenMargin - panel.yMax;
    const double highest = kScreenMargin - panel.yMin;
    panel_->set_position({-panel_->width() / 2, std::max(highest, std::min(core_.env.YC, lowest))});
    panel_->tween({.x = core_.env.XC, .time = 500ms, .easing = ease::out_back});
    blocker_->tween({.alpha = kDimming, .time = 500ms});
    sound_.play("whoosh");
}

void ModalAlert::press(const Callback& callback) {
    if (dismissing_) return;
    if (auto_dismiss_) dismiss_message();
    if (callback) callback();
}

void ModalAlert::dismiss_message() {
    if (removed() || std::exchange(dismissing_, true)) return;
    auto_close_.cancel();
    give_back_key();
    sound_.play("whoosh");
    panel_->cancel_tweens();
    blocker_->cancel_tweens();
    blocker_->tween({.alpha = 0, .time = 200ms});
    panel_->tween(
        {.x = core_.env.W + panel_->width() / 2, .time = 400ms, .easing = ease::in_back, .on_complete = [this] {
             remove();
         }});
}

void ModalAlert::take_back_key() {
    hw_back_func_ = core_.back_key.get_hwback_function();
    if (!hw_back_func_) hw_back_func_ = std::make_shared<Signal<>>();
    core_.back_key.register_hwback_function(*this, [this] { dismiss_message(); });
    own_back_ = core_.back_key.get_hwback_function();
}

void ModalAlert::give_back_key() {
    const BackKey::Handler own = std::exchange(own_back_, nullptr);
    if (!own) return;
    if (core_.back_key.get_hwback_function() == own) return core_.back_key.restore_hwback_function(hw_back_func_);
    // Whoever has borrowed the key from this alert, a second alert for one, will hand it back here: pass it on.
    engine().display.root().listen(*own, [saved = hw_back_func_] { saved->emit(); });
}

}  // namespace pellvane
