#include "frontend/story/story_panels.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "frontend/bullet_hole.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

namespace {

constexpr char kFolder[] = "_gfx/story/";
constexpr Size kPageSize{1136, 768};
/// From the middle of the screen to the outer corner of an inset picture: 15 inside an area of 1024 x 640.
constexpr Point kInsetCorner{497, 305};
/// Kept between an inset picture and the edges of the canvas, which may be narrower than that area, and between it and
/// the progress button.
constexpr double kInsetMargin = 15;
constexpr double kInsetGap = 8;

constexpr double kLineFontSize = 48;
constexpr double kSmallestLineFont = 24;
constexpr double kLineSlack = 0.1;  ///< Of a line's height.
/// Keeps the tails of the lowest letters off the edge of the screen.
constexpr double kFootMargin = 10;
constexpr double kLineSlide = 100;
/// From the middle of the screen to the left of the first lines before they slide in, and to the top of the second
/// line, which is 135 above it in a box 256 high.
constexpr double kOpeningLeft = -200;
constexpr double kMistakeTop = -263;
/// Kept between the first lines and the bombs that fall below them.
constexpr double kOverBombs = 6;
/// The glass of the war room's monitor, from the middle of its picture, and what the lines keep clear of its bezel.
constexpr Bounds kMonitorGlass{-508, -304, 508, 272};
constexpr double kGlassMargin = 12;
constexpr Ms kLineSlideTime = 1250ms;
constexpr Ms kPageFade = 500ms;
constexpr Ms kInsetFade = 100ms;

constexpr std::array<Point, 7> kBombSites{
    {{-192, -110}, {-247, 6}, {-103, -5}, {58, -85}, {-20, 135}, {110, 62}, {204, -16}}};
constexpr Ms kBombInterval = 350ms;

constexpr Ms kDriveTime = 3000ms;
constexpr double kCaptionRoom = 128;
constexpr Ms kShutterTime = 600ms;
constexpr int kClosingShots = 20;
constexpr Ms kShotInterval = 50ms;

const AnimationRecord& story_animation_data() {
    static const AnimationRecord record{
        .image = std::string(kFolder).append("story_atlas.png"),
        .animations = {
            {.name = "button", .frames = frame_names("button_cup_", 1, 7, 2), .time = 1000ms, .loopCount = 1},
            {.name = "bear", .frames = frame_names("mutantbear", 1, 3), .time = 1200ms, .loopCount = 1},
            {.name = "truck", .frames = frame_names("largetruck_", 1, 4, 2), .time = 400ms}}};
    return record;
}

Ref<Sprite> play_sequence(Group& layer, std::string_view sequence, const Place& place) {
    const auto sprite = layer.add_sprite(story_animation_data(), place);
    sprite->play(sequence);
    return sprite;
}

void slide_in(const Ref<ShadowedText>& line) {
    line->alpha = 0;
    line->tween({.x = line->x + kLineSlide, .alpha = 1, .time = kLineSlideTime, .easing = ease::in_out_sine});
}

}  // namespace

StoryPanels::StoryPanels(Group& parent, Frontend& services)
    : Group(parent),
      services_(services),
      env_(services.core.env),
      upper_origin_(env_.XC, std::max(env_.YC, canvas_height / 2)),
      lower_origin_(env_.XC, env_.H - upper_origin_.y),
      story_group_(add_group()),
      text_group_(add_group()),
      controls_(add_group()),
      fader_(add_rect(kPageSize, {.at = env_.centre(), .alpha = 0, .fill = colors::black})) {}

Ref<Picture> StoryPanels::add_art(const std::string& stem, const Place& place) {
    return story_group_->add_picture(kFolder + stem + ".png", place);
}

StoryPanels::Caption StoryPanels::caption(Line line) const {
    const double across = env_.W - 2 * kLineSlide;
    switch (line) {
        case Line::day: return {.text_id = "#intro_line_1a", .width = env_.XC, .lines = 1};
        case Line::mistake: return {.text_id = "#intro_line_1b", .width = env_.XC};
        case Line::mutants: return {.text_id = "#intro_line_1c", .width = env_.XC};
        case Line::road_north: return {.text_id = "#intro_line_2a", .width = across};
        case Line::winnipeg: return {.text_id = "#intro_line_2b", .width = across};
        case Line::truck: return {.text_id = "#intro_line_3", .width = env_.W - 300, .align = Align::center};
        case Line::motto: return {.text_id = "#intro_line_5", .width = env_.W, .align = Align::center};
    }
    return {};
}

void StoryPanels::begin_page(std::initializer_list<Line> lines) {
    page_font_size_ = kLineFontSize;
    const auto trial = add_group({.visible = false});
    for (const Line line : lines) page_font_size_ = make_line(*trial, caption(line), {}, page_font_size_)->size();
    trial->remove();
}

Ref<ShadowedText> StoryPanels::add_line(Group& layer, Line line, const Place& place) {
    return make_line(layer, caption(line), place, page_font_size_);
}

Ref<ShadowedText> StoryPanels::make_line(Group& layer, const Caption& caption, const Place& place, double largest) {
    const auto line = create_shadowed_text(
        layer,
        {.text = " ", .font = game_font, .fontSize = kLineFontSize, .width = caption.width, .align = caption.align},
        place);
    const double room = (caption.lines + kLineSlack) * line->text->height();
    line->setText(services_.kit.strings.getString(caption.text_id));
    line->size(largest);
    while (line->text->height() > room && line->size() > kSmallestLineFont) line->size(line->size() - 1);
    return line;
}

void StoryPanels::fade_rect(Ms time, double from, double to) {
    // A fade that a touch cut short must not outlast this one.
    fader_->cancel_tweens();
    fader_->alpha = from;
    fader_->tween({.alpha = to, .time = time});
}

void StoryPanels::fade_to_black() {
    fade_rect(kPageFade, 0, 1);
}

void StoryPanels::fade_in(DisplayObject& object, Ms time) {
    fading_in_ = &object;
    object.alpha = 0;
    object.tween({.alpha = 1, .time = time});
}

void StoryPanels::finish_fading_in() {
    fading_in_->cancel_tweens();
    fading_in_->alpha = 1;
}

void StoryPanels::clear_page() {
    story_group_->remove_children();
    text_group_->remove_children();
}

// The first page: the war room.

void StoryPanels::show_war_room() {
    begin_page({Line::day, Line::mistake, Line::mutants});
    keep_opening_above_bombs();
    add_art("computerscreen", {.at = env_.centre()});
    fade_rect(750ms, 1, 0);
}

Bounds StoryPanels::monitor_glass() const {
    const Point middle = env_.centre();
    return {std::max(0.0, middle.x + kMonitorGlass.xMin) + kGlassMargin,
            std::max(0.0, middle.y + kMonitorGlass.yMin) + kGlassMargin,
            std::min(env_.W, middle.x + kMonitorGlass.xMax) - kGlassMargin,
            std::min(env_.H, middle.y + kMonitorGlass.yMax) - kGlassMargin};
}

void StoryPanels::keep_opening_above_bombs() {
    const auto trial = add_group({.visible = false});
    const double radius = trial->add_picture(kFolder + std::string("nuclearsymbol.png"))->height() / 2;
    const double left = kOpeningLeft + kLineSlide;  // Once the lines have slid in.
    double highest = env_.H;
    for (const Point site : kBombSites) {
        const bool under = site.x + radius > left && site.x - radius < left + caption(Line::mistake).width;
        if (under) highest = std::min(highest, env_.YC + site.y - radius);
    }
    const auto height = [&](Line line) {
        return make_line(*trial, caption(line), {}, page_font_size_)->content_height();
    };
    // The first line stands on the second, unless the monitor's bezel pushes both down.
    const auto foot = [&] {
        return std::max(monitor_glass().yMin + height(Line::day), upper_origin_.y + kMistakeTop) +
               height(Line::mistake);
    };
    while (foot() > highest - kOverBombs && page_font_size_ > kSmallestLineFont) --page_font_size_;
    trial->remove();
}

void StoryPanels::tell_of_the_day() {
    // Its foot is where the next line begins, whatever size the page is set in.
    const auto line = add_line(*text_group_, Line::day,
                               {.at = upper_origin_ + Point{kOpeningLeft, kMistakeTop}, .anchorX = 0, .anchorY = 1});
    // Where the screen cuts the monitor's top off, the line would stand on its bezel; the next line goes down with it.
    upper_drop_ = std::max(0.0, monitor_glass().yMin - line->content_bounds().yMin);
    line->y += upper_drop_;
    slide_in(line);
}

void StoryPanels::tell_of_the_mistake() {
    slide_in(
        add_line(*text_group_, Line::mistake,
                 {.at = upper_origin_ + Point{kOpeningLeft, kMistakeTop + upper_drop_}, .anchorX = 0, .anchorY = 0}));
}

void StoryPanels::keep_inside(DisplayObject& inset) const {
    const Bounds box = inset.content_bounds();
    inset.x += std::max(0.0, kInsetMargin - box.xMin) - std::max(0.0, box.xMax - (env_.W - kInsetMargin));
}

void StoryPanels::show_button() {
    const auto button = play_sequence(
        *story_group_, "button", {.at = upper_origin_ - kInsetCorner, .anchorX = 0, .anchorY = 0, .name = "button"});
    keep_inside(*button);
    fade_in(*button, kInsetFade);
}

void StoryPanels::beep() {
    keep_inside(*add_art("button_beep", {.at = upper_origin_ + Point{-453, -250}, .name = "beep"}));
    services_.kit.sound.play("nukebeep");
}

void StoryPanels::drop_bombs() {
    const auto drop = [this] {
        add_bomb();
        services_.kit.sound.play("story-nuke");
    };
    drop();
    bomb_timer_ = every(kBombInterval, drop, kBombSites.size() - 1);
}

void StoryPanels::show_all_bombs() {
    bomb_timer_.cancel();
    while (bombs_shown_ < kBombSites.size()) add_bomb();
}

void StoryPanels::add_bomb() {
    add_art("nuclearsymbol", {.at = env_.centre() + kBombSites.at(bombs_shown_++), .name = "bomb"});
}

void StoryPanels::tell_of_the_mutants() {
    slide_in(add_line(*text_group_, Line::mutants,
                      {.x = env_.W / 4, .y = std::min(env_.H - kFootMargin, monitor_glass().yMax), .anchorY = 1}));
}

void StoryPanels::show_bear() {
    const auto bear = play_sequence(*story_group_, "bear",
                                    {.at = lower_origin_ + kInsetCorner, .anchorX = 1, .anchorY = 1, .name = "bear"});
    const double placed_x = bear->x;
    keep_inside(*bear);
    // A phone draws the progress button at full size, which reaches in past the bear's corner.
    bear->x -= std::max(0.0, bear->content_bounds().xMax + kInsetGap - controls_->content_bounds().xMin);
    bear_shift_ = bear->x - placed_x;
    fade_in(*bear, kInsetFade);
}

void StoryPanels::roar() {
    const auto rawr = add_art("mutantbear_rawr", {.at = lower_origin_ + Point{348 + bear_shift_, 50}, .name = "rawr"});
    keep_inside(*rawr);
    fade_in(*rawr, kInsetFade);
    services_.kit.sound.play("bear-warning");
}

// The second page: the road north.

void StoryPanels::show_road() {
    clear_page();
    begin_page({Line::road_north, Line::winnipeg});
    add_art("road", {.x = env_.W, .y = env_.H, .anchorX = 1, .anchorY = 1});
    fade_rect(kPageFade, 1, 0);
    send_truck_north();
    slide_in(add_line(*story_group_, Line::road_north, {.at = upper_origin_ + Point{-kLineSlide, -245}}));
}

void StoryPanels::send_truck_north() {
    const auto truck = add_art("roadtruck", {.x = env_.W - 1040, .y = env_.H - 100, .scale = 1.2});
    truck->tween({.x = env_.W - 260, .y = env_.H - 395, .scale = 0.07, .time = kDriveTime, .easing = ease::out_sine});
    truck->tween({.alpha = 0, .time = kPageFade, .delay = kDriveTime - kPageFade});
    services_.kit.sound.play("actionend1");
}

void StoryPanels::tell_of_winnipeg() {
    slide_in(
        add_line(*story_group_, Line::winnipeg, {.x = env_.XC - kLineSlide, .y = env_.H - kFootMargin, .anchorY = 1}));
}

// The last page: the truck.

void StoryPanels::show_truck() {
    clear_page();
    begin_page({Line::truck, Line::motto});
    engine_channel_ = services_.kit.sound.play("truckloop");
    const Point middle = env_.centre() + Point{0, -50};
    const auto truck = play_sequence(*story_group_, "truck", {.at = middle});
    // A low screen shrinks the picture to leave room for the caption.
    truck->set_scale(std::min(1.0, 2 * (env_.H - kCaptionRoom - middle.y) / truck->height()));
    fade_in(*truck, 200ms);
    caption_ = add_line(*story_group_, Line::truck, {.x = env_.XC, .y = env_.H - kFootMargin, .anchorY = 1});
    fade_rect(kPageFade, 1, 0);
}

void StoryPanels::fade_caption() {
    caption_->tween({.alpha = 0, .time = kPageFade});
}

void StoryPanels::tell_the_motto() {
    add_line(*story_group_, Line::motto, {.at = lower_origin_ + Point{0, 242}, .alpha = 0})
        ->tween({.alpha = 1, .time = kPageFade, .delay = kPageFade});
}

void StoryPanels::drop_shutter() {
    shutter_ = add_art("shutter", {.x = env_.XC, .y = -kPageSize.height / 2});
    shutter_drop_ = shutter_->tween(
        {.y = env_.YC, .time = kShutterTime, .easing = ease::in_cubic, .on_complete = [this] { slam_shutter(); }});
}

void StoryPanels::finish_shutter() {
    if (!shutter_drop_.active()) return;
    shutter_drop_.cancel();
    shutter_->y = env_.YC;
    slam_shutter();
}

void StoryPanels::slam_shutter() {
    services_.kit.sound.play_doorslam();
    if (engine_channel_ != 0) services_.kit.sound.stop_sound(engine_channel_);
}

void StoryPanels::shoot_shutter() {
    services_.kit.sound.play("storyshot");
    for (int shot = 1; shot <= kClosingShots; ++shot) {
        const int across = services_.core.rnd(env_.W);
        const Point at{across, services_.core.rnd(env_.H)};
        after(shot * kShotInterval, [this, at] { shootbullet(services_.stage, *story_group_, at); });
    }
}

}  // namespace pellvane::frontend
