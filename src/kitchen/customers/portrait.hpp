#pragma once

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"
#include "kitchen/customers/roster.hpp"

namespace pellvane::kitchen {

/// Somebody's head and shoulders, as seen from inside the truck.
class Portrait : public Group {
public:
    Portrait(Group& parent, const CustomerRecord& of);

    const CustomerRecord& who;

    Face face() const { return face_; }
    /// Does nothing when that face already shows.
    void show_face(Face face);
    /// Swells for a moment; `mirrored` turns it round on the way.
    void pop(bool mirrored = false);

protected:
    virtual void on_new_face() {}

private:
    Ref<Picture> picture_;
    Face face_ = Face::neutral;
};

}  // namespace pellvane::kitchen
