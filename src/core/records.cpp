/*
 * Looks up boss records by boss or by zone; both go through `operator[]`.
 */
#include "core/records.hpp"

namespace pellvane {

BossRecord& BossActionData::operator[](Boss boss) {
    switch (boss) {
        case Boss::vultureboss: return vultureboss;
        case Boss::scrap: return scrap;
        case Boss::antboss: return antboss;
        case Boss::devilboss: break;
    }
    // Kept outside the switch so that every path returns a record.
    return devilboss;
}

std::optional<Boss> BossActionData::boss_of(Zone zone) {
    for (const Boss boss : all_of_enum<Boss>()) {
        if ((*this)[boss].zone == zone) return boss;
    }
    return std::nullopt;
}

}  // namespace pellvane
