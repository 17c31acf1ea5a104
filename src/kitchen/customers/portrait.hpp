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
    /// Does nothing when that face already shows. For the time of a `hold`, the customer's mood does not change it.
    void show_face(Face face, Ms hold = 0ms);
    bool inMoodSwing() const { return hold_.active(); }
    /// Swells for a moment; `mirrored` turns it round on the way.
    void pop(bool mirrored = false);

    /// Ducks and comes up again that many times.
    void hop(int times);
    bool hopping() const { return hop_.active(); }
    void stand_still();

protected:
    virtual void on_new_face() {}

private:
    Ref<Picture> picture_;
    Face face_ = Face::neutral;
    Handle hold_;
    Handle hop_;
};

}  // namespace pellvane::kitchen
