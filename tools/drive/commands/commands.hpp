/*
 * Declares the functions that add the driver's commands, a group each, and calls them together in
 * add_all_commands. A new group needs both a declaration and a call there, or its commands are not
 * added with the rest. The driver is only passed on by reference, so its forward declaration is
 * enough.
 */
#pragma once

namespace pellvane {

class Driver;

// One function to each file of this folder.
void add_input_commands(Driver& driver);
void add_report_commands(Driver& driver);
void add_condition_commands(Driver& driver);
void add_layout_commands(Driver& driver);
void add_scene_commands(Driver& driver);
void add_core_commands(Driver& driver);
void add_world_commands(Driver& driver);
void add_store_commands(Driver& driver);
void add_stage_commands(Driver& driver);
void add_truck_commands(Driver& driver);
void add_run_commands(Driver& driver);
void add_kitchen_commands(Driver& driver);
void add_town_commands(Driver& driver);
void add_worldmap_commands(Driver& driver);
void add_frontend_commands(Driver& driver);

// Commands may keep a reference to `driver`, as the conditions do, so it must outlive them.
inline void add_all_commands(Driver& driver) {
    add_input_commands(driver);
    add_report_commands(driver);
    add_condition_commands(driver);
    add_layout_commands(driver);
    add_scene_commands(driver);
    add_core_commands(driver);
    add_world_commands(driver);
    add_store_commands(driver);
    add_stage_commands(driver);
    add_truck_commands(driver);
    add_run_commands(driver);
    add_kitchen_commands(driver);
    add_town_commands(driver);
    add_worldmap_commands(driver);
    add_frontend_commands(driver);
}

}  // namespace pellvane
