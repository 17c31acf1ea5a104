#include "worldmap/map/tutorial_guide.hpp"

#include <algorithm>

#include "core/collision.hpp"
#include "core/core.hpp"
#include "core/display/curves.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "kit/kit.hpp"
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
constexpr double kScoreClearance = 85;
constexpr Size kTargetRoom{220, 20};
constexpr double kGap = 4;  // Between a bubble and what it keeps clear of.
constexpr double kHudClearance = 140;
constexpr Size kArrowSize{60, 90};
/// Of a bubble past one thing and then the next.
constexpr int kMostSteps = 4;

bool covers_any(const Bounds& box, const std::vector<Bounds>& others) {
    return std::ranges::any_of(others, [&box](const Bounds& other) { return box.meets(other); });
}

/// Moves the bubble down (`way` 1) or up (-1) just past what it covers, and on past what it then covers, and keeps it
/// there once it is clear of everything, short of the HUD and the score.
template <class Measure>
bool step_past(DisplayObject& bubble, const Measure& on_screen, const std::vector<Bounds>& others, double way,
               Size screen) {
    const double start = bubble.y;
    for (int step = 0; step < kMostSteps; ++step) {
        const Bounds box = on_screen();
        if (box.yMin < kHudClearance || box.yMax > screen.height - kScoreClearance) break;
        if (!covers_any(box, others)) return true;
        double shift = 0;
        for (const Bounds& other : others) {
            if (!box.meets(other)) continue;
            const double needed = way > 0 ? other.yMax + kGap - box.yMin : other.yMin - kGap - box.yMax;
            shift = way > 0 ? std::max(shift, needed) : std::min(shift, needed);
        }
        bubble.y += shift;
    }
    bubble.y = start;
    return false;
}

/// On a low screen a bubble would lie under the score. It moves up, and then, if it hides what it is about or the
/// other signs and the truck (`others`, on the canvas), just above or below them, or to the left of what it is about,
/// or to its right, whichever comes first that hides nothing.
void keep_clear(DisplayObject& bubble, Point target, Size screen, const std::vector<Bounds>& others) {
    const Size size{bubble.width(), bubble.height()};
    bubble.y -= std::max(0.0, bubble.local_to_content().y + size.height / 2 - (screen.height - kScoreClearance));
    // Measured at its full size, which it is still growing to.
    const auto on_screen = [&bubble, size] {
        return Bounds::around(bubble.parent()->local_to_content(bubble.position()), size);
    };
    const bool on_target = doAABBsOverlap(Bounds::around(bubble.position(), size), Bounds::around(target, kTargetRoom));
    const double left = target.x - (kTargetRoom.width + size.width) / 2;
    const double right = target.x + (kTargetRoom.width + size.width) / 2;
    const double home = bubble.x;
    for (const double x : {home, left, right}) {
        if (x == home && on_target) continue;
        bubble.x = x;
        const Bounds box = on_screen();
        bubble.x += std::max(0.0, kGap - box.xMin) - std::max(0.0, box.xMax + kGap - screen.width);
        if (!covers_any(on_screen(), others)) return;
        if (step_past(bubble, on_screen, others, 1, screen) || step_past(bubble, on_screen, others, -1, screen)) return;
    }
    bubble.x = left;
}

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
    const Lesson lesson = plan_lesson();
    show_bubble(lesson);
    if (lesson.point_at) {
        arrow_ = create_tutorial_arrow(layer_of(lesson), *lesson.point_at,
                                       {.rotation = lesson.rotation, .offset = kArrowOffset});
    }
    if (lesson.pan_to) board_.slider.pan_to(board_.within_map(*lesson.pan_to));
    if (tutorial_.step() == Step::farewell) tutorial_.finish();
}

void TutorialGuide::end_step() {
    remove_arrow();
    bubble_ = nullptr;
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
    const Point sign = board_.show_sign(kPhoenix).position();
    tutorial_.allow(worldmap_data(kPhoenix).name, true);
    return {.position = sign + Point{0, 170}, .point_at = sign};
}

TutorialGuide::Lesson TutorialGuide::drive_to_las_vegas() {
    const Point sign = board_.show_sign(kLasVegas).position();
    tutorial_.allow(worldmap_data(kLasVegas).name, true);
    return {.position = board_.show_sign(kAlbuquerque).position() + Point{0, 150}, .point_at = sign};
}

TutorialGuide::Lesson TutorialGuide::buy_gas() {
    const Environment& env = services_.core.env;
    tutorial_.allow(kTownButton, false);
    return {.text = "#world_tutorial_alt",
            .on_map = false,
            .position = {1.5 * env.XC, env.YC},
            .point_at = town_button_.position()};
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
    if (lesson.point_at && !lesson.pan_to) {
        std::vector<Bounds> others = in_the_way();
        others.push_back(arrow_area(layer_of(lesson), *lesson.point_at, lesson.rotation));
        keep_clear(*bubble, *lesson.point_at, services_.core.env.size(), others);
    }
}

/// Where the arrow that the lesson puts up after its bubble will stand, on the canvas: its body lies behind its tip.
Bounds TutorialGuide::arrow_area(const Group& layer, Point target, double rotation) {
    const Point tip = target + kArrowOffset;
    const Point body = tip + getRotatedVector({0, -kArrowSize.height / 2}, to_radians(rotation));
    const double across = rotation == 0 ? kArrowSize.width : kArrowSize.height;
    return Bounds::around(layer.local_to_content(body), {across, kArrowSize.height});
}

std::vector<Bounds> TutorialGuide::in_the_way() const {
    std::vector<Bounds> shown{board_.truck().content_bounds()};
    for (const Ref<RoadSign>& sign : board_.signs()) shown.push_back(sign->content_bounds());
    return shown;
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
