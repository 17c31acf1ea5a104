/*
 * Ties the switches to their names in one table, which serves both setting by name and deciding
 * whether a run counts as development. A switch left out of the table still works as a field, but
 * it cannot be set by name and is not seen by the search for development switches. Deriving works
 * on a copy and leaves the switches as they were set.
 */
#include "core/switches.hpp"

#include <algorithm>

namespace pellvane {

namespace {

struct NamedSwitch {
    std::string_view name;
    bool Switches::*flag;
    // Whether this switch, when on, is enough to mark the run as development; entries that leave
    // it out count.
    bool for_development = true;
};

constexpr NamedSwitch kSwitches[] = {
    {"ALLOW_QUESTS", &Switches::ALLOW_QUESTS, false},
    {"enforce_letterboxing", &Switches::enforce_letterboxing, false},
    {"encode_save_data", &Switches::encode_save_data, false},
    {"steamworks_enabled", &Switches::steamworks_enabled, false},
    {"debug_development_mode", &Switches::debug_development_mode},
    {"debug_json_readability", &Switches::debug_json_readability, false},
    {"debug_print", &Switches::debug_print},
    {"debug_qa_utilities", &Switches::debug_qa_utilities},
    {"debug_worldmap", &Switches::debug_worldmap},
    {"debug_enable_profiler", &Switches::debug_enable_profiler},
    {"debug_poster_test", &Switches::debug_poster_test},
    {"debug_show_every_sound", &Switches::debug_show_every_sound},
    {"debug_no_fade", &Switches::debug_no_fade},
    {"debug_positioning", &Switches::debug_positioning},
    {"debug_show_map_points", &Switches::debug_show_map_points},
    {"debug_map_nosnap", &Switches::debug_map_nosnap},
    {"debug_town_waypoints", &Switches::debug_town_waypoints},
    {"debug_bypass_action", &Switches::debug_bypass_action},
    {"debug_unlock_recipes", &Switches::debug_unlock_recipes},
    {"debug_curves", &Switches::debug_curves},
    {"debug_draw_bounds", &Switches::debug_draw_bounds},
    {"debug_draw_wireframe", &Switches::debug_draw_wireframe},
    {"debug_function_counting", &Switches::debug_function_counting},
    {"debug_full_upgrade_ammo", &Switches::debug_full_upgrade_ammo},
    {"debug_physics", &Switches::debug_physics},
    {"debug_invulnerable", &Switches::debug_invulnerable},
    {"debug_log_text_width", &Switches::debug_log_text_width},
    {"debug_show_safe_zone", &Switches::debug_show_safe_zone},
    {"debug_title_bypass", &Switches::debug_title_bypass},
    {"allow_all_ingredients", &Switches::allow_all_ingredients},
    {"allow_all_recipes", &Switches::allow_all_recipes},
};

}  // namespace

bool Switches::set(std::string_view name, bool on) {
    // The match is exact, case included: "allow_quests" does not find ALLOW_QUESTS.
    const auto* entry = std::ranges::find(kSwitches, name, &NamedSwitch::name);
    if (entry == std::end(kSwitches)) return false;
    this->*entry->flag = on;
    return true;
}

Switches Switches::derived() const {
    Switches result = *this;
    if (debug_development_mode) {
        result.debug_print = result.debug_qa_utilities = result.debug_worldmap = result.debug_enable_profiler = true;
        result.encode_save_data = false;
        result.debug_json_readability = true;
    }
    // Looks at the switches as they were set, not at the result, so the tools turned on above play
    // no part in the search.
    const auto in_use = [this](const NamedSwitch& entry) { return entry.for_development && this->*entry.flag; };
    // With only debug_physics on, the result is in development mode, but debug_print stays off and
    // the saves stay encoded, because the block above has been passed already. Deriving again from
    // that result would turn the tools on.
    result.debug_development_mode = !encode_save_data || std::ranges::any_of(kSwitches, in_use);
    return result;
}

}  // namespace pellvane
