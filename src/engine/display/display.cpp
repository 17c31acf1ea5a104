/*
 * Builds the three top groups of the display and empties them again, holding removed objects in
 * `graveyard_` until `free_removed` drops them.
 */
#include "engine/display/display.hpp"

namespace pellvane {

Display::Display(Engine& engine, Size canvas)
    : canvas_(canvas), root_(new Group(engine)), system_(new Group(engine)), offstage_(new Group(engine)) {}

Display::~Display() {
    clear();
    root_->remove();
    system_->remove();
    free_removed();
}

Ref<Group> Display::make_offstage_group() {
    return offstage_->add_group();
}

void Display::free_removed() {
    // A destructor may remove further objects.
    while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void Display::clear() {
    // Callbacks and destructors may add objects while others go, so one pass may not be enough.
    while (!root_->children().empty() || !system_->children().empty() || !offstage_->children().empty()) {
        root_->remove_children();
        system_->remove_children();
        offstage_->remove_children();
        free_removed();
    }
    free_removed();
}

}  // namespace pellvane
