#include "core/display/relative_insert.hpp"

#include "engine/engine.hpp"

namespace pellvane {

void relative_insert(Group& group, DisplayObject& object) {
    if (group.removed() || !object.parent()) {
        return group.engine().log.error("Invalid arguments passed to relative_insert");
    }
    // Through the parent, because the object's own origin is not at its x and y when it is anchored off centre.
    const Point on_screen = object.parent()->local_to_content(object.position());
    group.insert(object);
    object.set_position(group.content_to_local(on_screen));
}

}  // namespace pellvane
