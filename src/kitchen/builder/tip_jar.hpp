#pragma once

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane::kitchen {

/// How full the jar looks, from 0 (empty) to 4. It counts tips, not their amounts, and is full when everybody in the
/// largest town has tipped.
int tip_jar_stage(int tips);

/// The jar on the sill.
class TipJar : public Group {
public:
    TipJar(Group& parent, Point at);

    void add_tip() { set_tips(tips_ + 1); }
    void take_back_tip() { set_tips(tips_ - 1); }

private:
    void set_tips(int tips);

    Ref<Group> cash_;
    int tips_ = 0;
};

}  // namespace pellvane::kitchen
