/*
 * Gives Rovaz's unprompted tips: one on a badly damaged truck, one on a truck that the player can
 * afford or nearly afford. Conditions on health and scrap are judged when a check is called, but
 * the line waits on a timer in scope_ and is dropped if the room is busy when it fires.
 */
#include "stores/garage/rovaz_advice.hpp"

#include "core/core.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "road/truck/current_truck.hpp"

namespace pellvane::store {
namespace {

constexpr double kBadlyDamagedBelow = 0.75;
constexpr int kGapWorthAGamble = 100;  // Scrap.
constexpr Ms kReadTime = 6000ms;

}  // namespace

void RovazAdvice::check_for_truck_repair() {
    Core& core = room_.core;
    // With a maximum of 100 he speaks at 74 and keeps silent at 75.
    if (core.inv.getItemCount("health") >= kBadlyDamagedBelow * get_current_max_health(core)) return;
    scope_.after(2000ms, [this] {
        if (room_.busy()) return;
        room_.say(room_.kit.strings.getString("#rovaz-fix-truck"), {.read_time = kReadTime});
        room_.kit.sound.play("jocco-unhappy");
    });
}

void RovazAdvice::check_for_truck_purchase_hint(const Good& truck, const DisplayObject* slot_machine) {
    if (room_.core.settings.difficulty == Difficulty::hard) return;
    const Strings& strings = room_.kit.strings;
    const int shortfall = truck.price - room_.core.inv.getWholeCount("scrap");
    // For a truck at 500, scrap of 500 brings the first tip and 450 the slot machine tip with a
    // shortfall of 50; 400 leaves exactly 100 and brings none.
    if (shortfall <= 0) {
        push(strings.getString("#rovaz-can-afford"), truck.place - Point{60, 0});
    } else if (shortfall < kGapWorthAGamble && slot_machine) {
        push(strings.getStringWithArguments("#rovaz-pushing-slots", shortfall),
             slot_machine->position() - Point{50, 50});
    }
}

void RovazAdvice::push(std::string line, Point target) {
    // The repair tip starts at 2000ms and reads for 6000ms, so this one comes as that ends. Text
    // and target are held by value, as the caller's are gone by then.
    scope_.after(8000ms, [this, line = std::move(line), target] {
        // If the line is not accepted, sound and arrow are left out too.
        if (room_.busy() || !room_.say(line, {.read_time = kReadTime, .priority = 2})) return;
        room_.kit.sound.play("jocco-unhappy");
        Group* arrow = create_tutorial_arrow(*room_.floor, target, {.rotation = 300}).get();
        arrow->tween({.alpha = 0, .time = 500ms, .delay = 10s, .on_complete = [arrow] { arrow->remove(); }});
    });
}

}  // namespace pellvane::store
