#include "worldmap/map/tutorial_guide.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kit/messages/clear_place.hpp"
#include "world/sign_layout.hpp"
#include "worldmap/map/map_board.hpp"
#include "worldmap/services.hpp"

namespace pellvane {
namespace {

using Step = MapTutorial::Step;

constexpr int kPhoenix = 2;
constexpr int kAlbuquerque = 8;
constexpr int kLasVegas = 41;
constexpr double kGasToLasVegas = 2;
constexpr Point kArrowOffset{0, -40};
constexpr double kQuarterTurn = 90;
constexpr double kHalfTurn = 180;

}  // namespace

TutorialGuide::TutorialGuide(WorldmapServices& services, MapBoard& board, Group& screen,
                             const DisplayObject& town_button)
    : services_(services),
      tutorial_(services.tutorial),
      board_(board),
      screen_(screen),
      town_button_(town_button),
      scope_(services.core.engine) {
    Hud& hud = services.truck.hud;
    scope_.listen(hud.tutorial_active, [this] { return tutorial_.active(); });
    scope_.listen(hud.hud_button_click, [this] { hud_button_click(); });
    scope_.listen(board.star().poked, [this] { track_winnipeg(); });
}

void TutorialGuide::setup_step() {
    if (!tutorial_.begin_step()) return;
    end_step();
    // The heads-up display may still be sliding in and new signs fading in: the lesson keeps clear of where they rest.
    const Lesson lesson = plan_lesson();
    show_lesson(lesson);
    if (lesson.pan_to) board_.slider.pan_to(board_.within_map(*lesson.pan_to));
    if (tutorial_.step() == Step::farewell) tutorial_.finish();
}

void TutorialGuide::show_lesson(const Lesson& lesson) {
    if (lesson.point_at) point_arrow(lesson);
    show_bubble(lesson);
    if (arrow_) arrow_->to_front();
}

void TutorialGuide::end_step() {
    remove_arrow();
    bubble_ = nullptr;
}

void TutorialGuide::remove_arrow() {
    arrow_ = nullptr;
}

std::string TutorialGuide::usual_texts() {
    return mobile_or_desktop<std::string>("#world_tutorial_mobile", "#world_tutorial_desktop");
}

TutorialGuide::Lesson TutorialGuide::plan_lesson() {
    switch (tutorial_.step()) {
        case Step::phoenix: return drive_to_phoenix();
        case Step::las_vegas:
            return services_.core.inv.getItemCount("gas") < kGasToLasVegas ? buy_gas() : drive_to_las_vegas();
        case Step::goal: return find_the_goal();
        case Step::farewell: break;
    }
    return farewell();
}

TutorialGuide::Lesson TutorialGuide::drive_to_phoenix() {
    if (!board_.sign_of(kPhoenix)) services_.core.log.error("worldmap: the tutorial finds no sign for Phoenix");
    const RoadSign& sign = board_.show_sign(kPhoenix);
    tutorial_.allow(worldmap_data(kPhoenix).name, true);
    return {.position = sign.position() + Point{0, 170}, .point_at = sign.position(), .about = &sign};
}

TutorialGuide::Lesson TutorialGuide::drive_to_las_vegas() {
    const RoadSign& sign = board_.show_sign(kLasVegas);
    tutorial_.allow(worldmap_data(kLasVegas).name, true);
    return {.position = board_.show_sign(kAlbuquerque).position() + Point{0, 150},
            .point_at = sign.position(),
            .about = &sign};
}

TutorialGuide::Lesson TutorialGuide::buy_gas() {
    const Environment& env = services_.core.env;
    tutorial_.allow(kTownButton, false);
    return {.text = "#world_tutorial_alt",
            .on_map = false,
            .position = {1.5 * env.XC, env.YC},
            .point_at = town_button_.position(),
            .about = &town_button_};
}

TutorialGuide::Lesson TutorialGuide::find_the_goal() {
    const Environment& env = services_.core.env;
    const Point star = board_.star().resting_place;
    // The star does not ask the gate, so this shuts it to everything.
    tutorial_.allow("winnipeg", true);
    return {.position = star + Point{0, 100},
            .point_at = star + Point{25, 10},
            .rotation = 45,
            .pan_to = Point{env.XC, env.YC / 2} - star};
}

TutorialGuide::Lesson TutorialGuide::farewell() const {
    return {.on_map = false,
            .position = services_.core.env.centre() - Point{0, 80},
            .pan_to = board_.home(),
            .persistent = false};
}

Group& TutorialGuide::layer_of(const Lesson& lesson) const {
    return lesson.on_map ? *board_.sign_group : screen_;
}

void TutorialGuide::show_bubble(const Lesson& lesson) {
    Kit& kit = services_.kit;
    bubble_ = layer_of(lesson).add_group({.name = "map-tutorial"});
    bubble_active_ = true;
    const auto bubble =
        kit.ui.dialog(*bubble_, {.speechText = kit.strings.getindex(lesson.text, static_cast<int>(tutorial_.step())),
                                 .position = lesson.position,
                                 .width = 340,
                                 .height = 150,
                                 .fontSize = 30,
                                 .notail = true,
                                 .persistent = lesson.persistent,
                                 .onDone = [this] { bubble_active_ = false; },
                                 .check_before_killing = [] { return false; }});
    // A pan moves the map under the bubble once it is up: it stands where the lesson puts it.
    if (lesson.about && !lesson.pan_to) keep_clear_of_the_map(*bubble, *lesson.about);
}

/// The arrow comes from the side that the lesson gives, or else, where that would lie on the heads-up display, a
/// button or another sign, from below, the right or the left of what it points at, whichever is clear first.
void TutorialGuide::point_arrow(const Lesson& lesson) {
    const std::vector<Bounds> taken = taken_from_arrows(lesson);
    const auto clear = [&taken](const Bounds& reach) {
        return std::ranges::none_of(taken, [&reach](const Bounds& other) { return reach.meets(other); });
    };
    const std::vector<ArrowOptions> ways = arrow_ways(lesson);
    for (const ArrowOptions& way : ways) {
        arrow_ = create_tutorial_arrow(layer_of(lesson), *lesson.point_at, way);
        if (clear(arrow_->reach())) return;
    }
    arrow_ = create_tutorial_arrow(layer_of(lesson), *lesson.point_at, ways.front());
}

/// The screen's texts and controls and the other signs, on the canvas.
std::vector<Bounds> TutorialGuide::taken_from_arrows(const Lesson& lesson) const {
    const Environment& env = services_.core.env;
    const Sights screen = texts_and_controls(screen_, {0, 0, env.W, env.H}, lesson.about);
    std::vector<Bounds> taken = joined({screen.controls, screen.texts});
    for (const Ref<RoadSign>& sign : board_.signs()) {
        if (sign.get() != lesson.about) taken.push_back(sign->content_bounds());
    }
    return taken;
}

/// The lesson's own way first; the others stand off what the arrow points at as far as that way stands off a sign.
std::vector<ArrowOptions> TutorialGuide::arrow_ways(const Lesson& lesson) {
    std::vector<ArrowOptions> ways{{.rotation = lesson.rotation, .offset = kArrowOffset}};
    if (!lesson.about) return ways;
    const Bounds target = lesson.about->content_bounds();
    const double gap = -kArrowOffset.y - kSignHeight / 2;
    const double across = target.width() / 2 + gap;
    const double down = target.height() / 2 + gap;
    ways.push_back({.rotation = lesson.rotation + kHalfTurn, .offset = {0, down}});
    ways.push_back({.rotation = lesson.rotation + kQuarterTurn, .offset = {across, 0}});
    ways.push_back({.rotation = lesson.rotation - kQuarterTurn, .offset = {-across, 0}});
    return ways;
}

/// Off its arrow and what that points at, and else as clear as it can be of the signs, the truck, the score and the
/// screen's other texts and controls.
void TutorialGuide::keep_clear_of_the_map(SpeechBubble& bubble, const DisplayObject& about) const {
    const Environment& env = services_.core.env;
    const Bounds canvas{0, 0, env.W, env.H};
    std::vector<Bounds> must{about.content_bounds()};
    if (arrow_.alive()) must.push_back(arrow_->reach());
    const Sights rather = texts_and_controls(*board_.parent(), canvas, {&board_.countries(), bubble_.get()});
    keep_clear(bubble, canvas, must, rather);
}

void TutorialGuide::track_winnipeg() {
    if (!tutorial_.due() || tutorial_.step() < Step::goal) return;
    services_.core.messages.send_message<msg::KillBubbles>();
    tutorial_.next_step();
    setup_step();
}

void TutorialGuide::hud_button_click() {
    if (tutorial_.due() && !bubble_active_) show_bubble(plan_lesson());
}

}  // namespace pellvane
