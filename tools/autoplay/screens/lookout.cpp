/*
 * Compares each look at the stage with the one before, to learn how long things have been in view
 * and how fast they move. The same matching serves creatures, drops and shots, and the reaction
 * cutoff moves on after it. A thing that leaves the view is forgotten and counts as new if it
 * returns.
 */
#include "autoplay/screens/lookout.hpp"

#include "autoplay/hands.hpp"
#include "core/collision.hpp"
#include "road/stage/attacks.hpp"

namespace pellvane::autoplay {

namespace {

Bounds box_of(const Entity& entity) {
    return entity.hit_box();
}

Bounds box_of(const DisplayObject& object) {
    return Bounds::around(object.local_to_content(), {});
}

bool swinging(const Entity& entity) {
    return entity.sprite && entity.sprite->playing() && entity.sprite->sequence() == "attack";
}

bool swinging(const DisplayObject&) {
    return false;
}

std::vector<Ref<DisplayObject>> shots_on(const Stage& stage) {
    std::vector<Ref<DisplayObject>> shots;
    for (int lane = 1; lane <= stage.lane_count(); ++lane) {
        std::ranges::copy_if(stage.lane(lane).group->children(), std::back_inserter(shots),
                             [](const Ref<DisplayObject>& object) { return object->name == attacks::kShotName; });
    }
    return shots;
}

}  // namespace

template <class Thing>
void Lookout::follow(std::vector<Seen<Thing>>& known, const std::vector<Ref<Thing>>& present, Ms now,
                     Size screen) const {
    std::vector<Seen<Thing>> in_view;
    for (const Ref<Thing>& thing : present) {
        if (thing->removed()) continue;
        const Bounds box = box_of(*thing);
        if (!doAABBsOverlap(box, {0, 0, screen.width, screen.height})) continue;
        Seen<Thing>& seen = in_view.emplace_back(Seen<Thing>{.thing = thing, .since = now, .at = box.centre()});
        const auto before = std::ranges::find_if(known, [&](const Seen<Thing>& old) { return old.thing == thing; });
        if (swinging(*thing)) seen.swinging_since = now;
        if (before == known.end()) continue;
        seen.since = before->since;
        // A move of 12 px in 16 ms gives 0.75 px per ms. A thing just come into view keeps the
        // default velocity.
        seen.velocity = (seen.at - before->at) / (now - last_look_).count();
        // The first time is kept only while look after look finds the swing going on; one look
        // without it starts the count anew.
        if (seen.swinging_since && before->swinging_since) seen.swinging_since = before->swinging_since;
    }
    known = std::move(in_view);
}

void Lookout::watch(const Stage& stage) {
    const Ms now = stage.engine().now();
    // A second look at the same moment would make follow() divide by zero.
    if (now == last_look_) return;
    const Size screen = stage.engine().display.canvas();
    follow(entities_, stage.entities.all(), now, screen);
    follow(drops_, stage.drops.waiting(), now, screen);
    follow(shots_, shots_on(stage), now, screen);
    // Set after the calls above, which need the time of the previous look.
    last_look_ = now;
    noticed_before_ = now - kReactionTime;
}

}  // namespace pellvane::autoplay
