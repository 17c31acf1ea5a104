/*
 * Shows a delivery's marker at its destination, keeps it hopping and opens a dialog with the terms
 * when it is touched. The constructor picks the picture, settles where the marker rests and starts
 * the first hop; from then on each landing starts the next one. resting_y_ ties the parts
 * together: hops leave from it and return to it, and reach() measures from it. The board must
 * already have its signs and truck, since a parcel's place is worked out from them once, at
 * construction.
 */
#include "worldmap/map/quest_marker.hpp"

#include "core/collision.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "world/world.hpp"
#include "worldmap/map/map_board.hpp"

namespace pellvane {
namespace {

struct Face {
    std::string_view customer;
    const char* file;
};
constexpr Face kFaces[] = {
    {"coodee", "map-coodee.png"}, {"sientey", "map-sientey.png"},
    {"firey", "map-firey.png"},   {"marzolt_senior", "map-marzolt-senior.png"},
    {"josh", "map-josh.png"},     {"zoey", "map-zoe.png"},
    {"skelly", "map-skelly.png"},
};
constexpr double kFaceScale = 0.5;

constexpr double kStepDown = 0.75;  ///< Of the height of what is in the way.
constexpr double kTruckClearance = 50;

constexpr int kShortestPause = 200, kLongestPause = 2000;
constexpr int kLowestHop = 5, kHighestHop = 30;
constexpr Ms kHalfHop = 200ms;
constexpr double kHopVolume = 0.5;
constexpr Ms kTellingInterval = 1000ms;

/// Null for a parcel.
const char* face_of(const QuestRecord& quest) {
    // A passenger who is not in kFaces gives null as well, and is then drawn with the parcel's
    // picture at full size.
    if (quest.kind != QuestKind::fugitive) return nullptr;
    const Face* face = std::ranges::find(kFaces, quest.active_passenger.value_or(""), &Face::customer);
    return face == std::end(kFaces) ? nullptr : face->file;
}

}  // namespace

QuestMarker::QuestMarker(Group& parent, World& world, const QuestRecord& quest, const MapBoard& board,
                         Group& bubble_host)
    : Picture(parent, face_of(quest) ? map_gfx + face_of(quest) : road_gfx + "contraband-map.png"),
      world_(world),
      quest_(quest),
      bubble_host_(&bubble_host) {
    place({.at = map_position(world.get_city(quest.destination)),
           .scale = face_of(quest) ? kFaceScale : 1,
           .name = "quest-marker"});
    if (quest.kind == QuestKind::package) step_out_from_under(board);
    // Taken after the step aside, which changes y, and before the first hop, which needs it.
    resting_y_ = y;
    on_touch([this](const TouchEvent& event) {
        if (event.began()) tell_terms();
        return true;
    });
    hop();
}

Bounds QuestMarker::reach() const {
    // Undoes the current hop, so the answer is the same at any moment. With a resting y of 400 and
    // y now at 385, the bounds move down by 15, and the top is then raised by the 30 of the
    // highest hop.
    const Bounds resting = content_bounds().moved({0, resting_y_ - y});
    return {resting.xMin, resting.yMin - kHighestHop, resting.xMax, resting.yMax};
}

void QuestMarker::step_out_from_under(const MapBoard& board) {
    // Puts the marker below whatever it overlaps. Each call tests the y that the one before left,
    // so the order counts, and the truck, tried last, has the final word. A truck 90 high, with
    // its clearance of 50, sends the marker 0.75 * 140 = 105 below the truck's y.
    const auto avoid = [this](const DisplayObject& other, double other_height) {
        if (!doAABBsOverlap(content_bounds(), other.content_bounds())) return;
        engine().log.info("worldmap: the quest marker overlaps " + other.name);
        y = other.y + kStepDown * other_height;
    };
    for (const Ref<RoadSign>& sign : board.signs()) {
        if (sign->city != quest_.destination) avoid(*sign, sign->plate_size().height);
    }
    avoid(board.truck(), board.truck().height() + kTruckClearance);
}

void QuestMarker::hop() {
    const Ms pause{world_.core.rnd(kShortestPause, kLongestPause)};
    const int rise = world_.core.rnd(kLowestHop, kHighestHop);
    // Copied into the tween's callback below, as hop() has long returned by the time the marker
    // lands. Calling hop() again draws a new pause and height.
    const auto land = [this] {
        world_.kit.sound.play("tortilla-land", kHopVolume);
        hop();
    };
    tween({.y = resting_y_ - rise,
           .time = kHalfHop,
           .delay = pause,
           .easing = ease::out_quart,
           .on_start = [this] { world_.kit.sound.play("tortilla-swipe", kHopVolume); },
           .on_complete =
               [this, land] {
                   tween({.y = resting_y_, .time = kHalfHop, .easing = ease::in_quart, .on_complete = land});
               }});
}

void QuestMarker::tell_terms() {
    // Touches within a second of the last telling are ignored, so dialogs do not pile up.
    if (engine().now() < next_telling_) return;
    next_telling_ = engine().now() + kTellingInterval;
    const Strings& strings = world_.kit.strings;
    const Environment& env = world_.core.env;
    const std::string terms = strings.getStringWithArguments(
        quest_.kind == QuestKind::fugitive ? "#delivery-fugitive" : "#delivery-package",
        world_.get_specific_city_name(quest_.destination), quest_.reward,
        strings.getString(quest_.reward_type == Currency::scrap ? "#scrap_name" : "#cash_name"));
    // The dialog goes to the other half of the screen, to leave the marker in view. If XC is 480,
    // a marker at 700 puts it at 240, and one at 300 puts it at 720.
    const bool on_the_right = local_to_content().x > env.XC;
    world_.kit.ui.dialog(*bubble_host_, {.speechText = terms,
                                         .position = {on_the_right ? env.XC / 2 : env.XC * 1.5, env.YC},
                                         .width = 400,
                                         .height = 200,
                                         .fontSize = 35,
                                         .notail = true,
                                         .dismissible = true,
                                         .eat_clicks = true});
}

}  // namespace pellvane
