/*
 * Paints children in list order, later ones over earlier; a container first sets a clip, which
 * Painter::paint undoes afterwards.
 */
#include "engine/display/group.hpp"
#include "engine/render/painter.hpp"

namespace pellvane {

void Group::draw(Painter& painter) const {
    for (const auto& child : children_) painter.paint(*child);
}

void Container::draw(Painter& painter) const {
    const Bounds window = *extent();
    if (!painter.can_see(window)) return;
    painter.clip_to(window);
    Group::draw(painter);
}

}  // namespace pellvane
