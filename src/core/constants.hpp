#pragma once

#include <string>

#include "engine/base/time.hpp"

namespace pellvane {

/// Shown on the title and stamped into every save file.
inline constexpr char version[] = "1.2.4";

/// The size that layouts were designed at. The canvas in use is `Environment::W` by `Environment::H`.
inline constexpr double canvas_width = 1136;
inline constexpr double canvas_height = 640;

// Fonts. The order font changes with the language: see `Environment::order_font`.
inline constexpr char game_font[] = "Lassiter.ttf";
inline constexpr char number_font[] = "hh-samuel.ttf";
inline constexpr char original_order_font[] = "minipixel.ttf";
inline constexpr double hud_font_size = 40;
inline constexpr double hud_bar_font_size = 28;
inline constexpr double garage_font_size = 30;

// A new game.
inline constexpr int starting_city = 1;
inline constexpr char starting_city_id[] = "#san-diego";
inline constexpr int initial_cash = 20;
inline constexpr int initial_scrap = 40;
inline constexpr char initial_truck[] = "truck-family";
inline constexpr int initial_health = 1000;  ///< Of trucks that are not the player's.
inline constexpr int initial_gas = 3;        ///< Given by the developer menu.

inline constexpr int tacos_minimum_served = 6;  ///< What a town must eat for a happy farewell.
inline constexpr int max_garage_purchases = 3;  ///< Distinct goods in the garage's cart.

// Chances, in percent.
inline constexpr int rain_chance = 40;
inline constexpr int dust_chance = 70;
inline constexpr int sound_bodily_function_percent = 10;

/// The length of an ordinary scene change.
inline constexpr Ms change_scene_speed = 300ms;

// Picture folders; append a file name with `+`.
inline const std::string taco_building_gfx = "_gfx/tacobuilding/";
inline const std::string town_gfx = "_gfx/town/";
inline const std::string ui_gfx = "_gfx/ui/";
inline const std::string title_gfx = "_gfx/title/";
inline const std::string road_gfx = "_gfx/road/";
inline const std::string map_gfx = "_gfx/map/";
inline const std::string decal_gfx = "_gfx/premiumshop/decals/";

// Pictures under `ui_gfx`.
inline constexpr char file_back_button[] = "menubutton_back.png";
inline constexpr char file_tire_button[] = "menubutton_tire.png";

// Files in the documents folder.
inline constexpr char file_save_inv[] = "save-inv.txt";
inline constexpr char file_save_world[] = "save-world.txt";
inline constexpr char file_save_shops[] = "save-shops.txt";
inline constexpr char file_save_garages[] = "save-garages.txt";
inline constexpr char file_save_settings[] = "save-settings.txt";
inline constexpr char file_save_stage[] = "save-stage.txt";
inline constexpr char file_player_data[] = "data.pvl";

inline constexpr double deg_to_rad = 0.0174532925;
inline constexpr double rad_to_deg = 57.2957795;

}  // namespace pellvane
