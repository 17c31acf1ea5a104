#pragma once

#include "road/bosses/scripted_boss.hpp"

namespace pellvane {

/// Takes a dead devil's place on the stage, so that its last moments are paused and shut down with the stage. It lies
/// in the lane that the truck is in, and removes itself at the end.
class DevilCorpse : public Group {
protected:
    DevilCorpse(Group& lane_group, ScriptedBoss& devil, std::string_view frame);

    void shower(int count, Point at, Point velocity, bool scatter = true) const;

    const Ref<ScriptedBoss> devil_;
    Stage& stage_;
    const int lane_;
    Ref<Picture> body_;
};

/// Jerks about in the air for four seconds, bleeding, and crashes into the truck's lane.
class ChickenCorpse : public DevilCorpse {
public:
    ChickenCorpse(Group& lane_group, ScriptedBoss& chicken, std::function<void(Point at)> on_crash);

private:
    void bleed(int wound);
    void convulse(int count);
    void spill(bool both_ways) const;
    void fall();
    void crash();

    const double facing_;
    const std::function<void(Point)> on_crash_;
};

/// Rises, writhing, implodes until only one piece is left, and that drives a pit into the road.
class SonCorpse : public DevilCorpse {
public:
    SonCorpse(Group& lane_group, ScriptedBoss& son, Callback on_over);

private:
    void writhe(int count);
    void implode();
    void crash();

    const Callback on_over_;
};

}  // namespace pellvane
