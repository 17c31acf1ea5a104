#include "autoplay/last_boss.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "core/core.hpp"
#include "core/weapons.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/upgrades.hpp"

namespace pellvane::autoplay {

namespace {

// The devil son's fight, timed from its hatching. It can be hurt once it is out of its egg; then it charges its laser,
// fires it for a while, and pours dark matter for three blows, over and over, striking whatever the lane.
constexpr int kLastBossHealth = 25000;
constexpr double kRocketShare = 0.1;  ///< Of its health, for each rocket.
constexpr Ms kWoundableFrom = 6500ms;
constexpr Ms kFirstCharge = 11000ms;
constexpr Ms kCycle = 10300ms;
constexpr Ms kLaserFrom = 3300ms;  ///< Into a cycle.
constexpr Ms kLaserTime = 2000ms;
constexpr double kLaserToll = 1250;
constexpr std::array<Ms, 3> kDarkMatterBlows = {6300ms, 7300ms, 8300ms};
constexpr double kDarkMatterBlow = 417;
/// For rolls that run high and shots that go astray.
constexpr double kTollMargin = 1.1;
constexpr int kPelletsAShot = 4;  ///< A shotgun's, each with the gun's damage.

double damage_per_ms(Core& core) {
    const std::string gun = get_current_truck_weapon(core);
    const WeaponRecord* record = core.weapons.get_weapon_data(gun);
    if (!record) return 0;
    const DamageRange damage = core.weapons.get_weapon_damage(gun);
    const int pellets = record->type == ProjectileKind::shotgun ? kPelletsAShot : 1;
    return pellets * (damage.min + damage.max) / 2.0 / record->rate.count();
}

/// What the son's blows take from the truck until that time.
double toll_until(Ms end) {
    double toll = 0;
    for (Ms cycle = kFirstCharge; cycle < end; cycle += kCycle) {
        const Ms lasing = std::clamp(end - cycle - kLaserFrom, Ms{0}, kLaserTime);
        toll += kLaserToll * (lasing / kLaserTime);
        for (const Ms blow : kDarkMatterBlows) toll += cycle + blow <= end ? kDarkMatterBlow : 0;
    }
    return toll;
}

}  // namespace

int toll_of_the_last_boss(Core& core, int more_rockets) {
    const bool launcher = std::ranges::count(get_current_truck_parts(core), kRocketLauncher) > 0;
    const int rockets = launcher ? core.inv.getWholeCount("rockets") + more_rockets : 0;
    const double health = kLastBossHealth * std::max(0.0, 1 - rockets * kRocketShare);
    const double rate = damage_per_ms(core);
    if (rate <= 0) return std::numeric_limits<int>::max();
    return static_cast<int>(kTollMargin * toll_until(kWoundableFrom + Ms{health / rate}));
}

}  // namespace pellvane::autoplay
