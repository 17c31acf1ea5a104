#pragma once

#include <string_view>

namespace pellvane {

/// The behaviour and development switches, as set for release. Read them at the moment of use: scripts and the QA keys
/// flip them while the game runs.
struct Switches {
    bool ALLOW_QUESTS = true;
    bool enforce_letterboxing = true;
    bool encode_save_data = true;
    bool steamworks_enabled = false;

    bool debug_development_mode = false;
    bool debug_json_readability = false;
    bool debug_print = false;
    bool debug_qa_utilities = false;
    bool debug_worldmap = false;
    bool debug_enable_profiler = false;
    bool debug_poster_test = false;
    bool debug_show_every_sound = false;
    bool debug_no_fade = false;
    bool debug_positioning = false;
    bool debug_show_map_points = false;
    bool debug_map_nosnap = false;
    bool debug_town_waypoints = false;
    bool debug_bypass_action = false;
    bool debug_unlock_recipes = false;
    bool debug_curves = false;
    bool debug_draw_bounds = false;
    bool debug_draw_wireframe = false;
    bool debug_function_counting = false;
    bool debug_full_upgrade_ammo = false;
    bool debug_physics = false;
    bool debug_invulnerable = false;
    bool debug_log_text_width = false;
    bool debug_show_safe_zone = false;
    bool debug_title_bypass = false;
    bool allow_all_ingredients = false;
    bool allow_all_recipes = false;

    /// Sets a switch by its name; false when there is none.
    bool set(std::string_view name, bool on);

    /// The switches with what follows from them: development mode brings logging, the tools and readable saves, and
    /// any development switch or unscrambled saves mark the run as one in development mode.
    Switches derived() const;
};

}  // namespace pellvane
