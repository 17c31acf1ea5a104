#include "worldmap/map/tutorial_guide.hpp"

#include "core/collision.hpp"
#include "core/core.hpp"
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

/// On a low screen a bubble would lie under the score. It moves up, and then aside if that hides what it is about.
void keep_clear(DisplayObject& bubble, Point target, double screen_height) {
    const Size size{bubble.width(), bubble.height()};
    bubble.y -= std::max(0.0, bubble.local_to_content().y + size.height / 2 - (screen_height - kScoreClearance));
    if (doAABBsOverlap(Bounds::around(bubble.position(), size), Bounds::around(target, kTargetRoom))) {
        bubble.x = target.x - (kTargetRoom.width + size.width) / 2;
    }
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
    if (lesson.point_at && !lesson.pan_to) keep_clear(*bubble, *lesson.point_at, services_.core.env.H);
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
