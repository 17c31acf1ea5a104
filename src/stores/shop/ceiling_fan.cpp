/*
 * Spins the shop's fan and plays its hum until it is removed. The golden one runs on a single
 * endless tween, while the plain one makes one full turn at a time, so that each turn can begin
 * with a roll for a stall; after the stall, break_down starts the turns again.
 */
#include "stores/shop/ceiling_fan.hpp"

#include "core/core.hpp"

namespace pellvane::store {
namespace {

constexpr int fan_chance = 5;  // A roll from 1 to 100 below this stalls a turn.
constexpr char kHum[] = "shop-fan";
constexpr char kGoldenHum[] = "shop-fan-golden";

}  // namespace

CeilingFan::CeilingFan(Group& parent, Kit& kit, bool is_golden)
    : Picture(parent, is_golden ? "_gfx/shop/pvln_shop_fan_gold.png" : "_gfx/shop/pvln_shop_fan.png"),
      golden(is_golden),
      kit_(kit) {
    name = "fan";
    kit.sound.play(golden ? kGoldenHum : kHum);
    if (golden) {
        tween({.rotation = 10 * 360, .time = 2500ms, .iterations = kForever});
    } else {
        turn();
    }
}

void CeilingFan::turn() {
    // Rolls of 1 to 4 stall it, so 4 turns in 100 on average.
    if (kit_.core.rnd(100) < fan_chance) return break_down();
    tween({.rotation = 360, .delta = true, .time = 300ms, .on_complete = [this] { turn(); }});
}

void CeilingFan::break_down() {
    kit_.sound.stop(kHum);
    kit_.sound.play("shop-fan-off");
    rotation = kit_.core.rnd(0, 360);
    tween({.rotation = 25, .delta = true, .time = 500ms});
    after(Ms(kit_.core.rnd(600, 3000)), [this] {
        kit_.sound.play(kHum);
        turn();
    });
}

void CeilingFan::on_removed() {
    kit_.sound.stop(golden ? kGoldenHum : kHum);
}

}  // namespace pellvane::store
