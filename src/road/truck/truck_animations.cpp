/*
 * Builds the frame lists for the driver and the wheels, on the road and in town. Small helpers
 * turn pose numbers into frame names and wrap them in sequences, which driver() and add_tires()
 * gather into one record per atlas. Each public function keeps its record in a static local, built
 * on the first call and shared by all later ones, so the reference it returns stays good.
 */
#include "road/truck/truck_animations.hpp"

namespace pellvane {

namespace {

constexpr char kAtRest[] = "driver_default";

FrameNames poses(const std::string& gesture, std::initializer_list<int> numbers) {
    return frame_names("driver_" + gesture + "_", numbers, 2);
}

FrameNames poses(const std::string& gesture, int first, int last) {
    return frame_names("driver_" + gesture + "_", first, last, 2);
}

FrameNames repeated(const FrameNames& frames, int times) {
    FrameNames all;
    for (int pass = 0; pass < times; ++pass) all.insert(all.end(), frames.begin(), frames.end());
    return all;
}

/// From rest and back to it.
Sequence gesture(const std::string& name, const FrameNames& frames, Ms time, int passes = 1) {
    // The rest frame is part of every pass, so a gesture that runs twice comes back to rest in
    // between.
    return {name, joined({{kAtRest}, frames, {kAtRest}}), time, passes};
}

Sequence cthulhu(int rounds, Ms time) {
    // A round is pose 1 and then poses 2 to 6 three times, 16 frames. The closing pose 1 follows
    // the last round only, so with a rest frame at both ends one round makes 19 frames and two
    // make 35.
    const FrameNames start = poses("cthulhu", {1});
    const FrameNames round = joined({start, repeated(poses("cthulhu", 2, 6), 3)});
    return gesture("cthulhu", joined({repeated(round, rounds), start}), time);
}

Sequence fall_back(int frames_down, Ms time) {
    // Pose 7 is held by repeating its frame, so frames_down sets the length of the hold. With the
    // rests, 5 gives 16 frames in all and 20 gives 31.
    const FrameNames down = repeated(poses("fallback", {7}), frames_down);
    return gesture("fall_back", joined({poses("fallback", 1, 6), down, poses("fallback", 8, 10)}), time);
}

FrameNames slam() {
    return poses("slamfist", {1, 2, 3, 4, 3, 2, 1});
}

/// Adds the gestures that are the same on the road and in town, around the fist, which is not.
AnimationRecord driver(const std::string& image, std::vector<Sequence> sequences, Sequence slam_fist) {
    // The stretch has no pictures of its own: it borrows the slamfist poses and holds the third
    // for five frames.
    sequences.insert(
        sequences.end(),
        {gesture("scratch_head", poses("scratchhead", {1, 2, 3, 4, 5, 6, 5, 4, 5, 6, 5, 4, 5, 6, 5, 4, 3, 2, 1}),
                 1100ms),
         gesture("scratch_chin", poses("scratchchin", {1, 2, 3, 4, 5, 4, 5, 4, 5, 4, 5, 4, 3, 2, 1}), 1100ms),
         std::move(slam_fist),
         gesture("point", poses("pointing", {1, 2, 3, 4, 5, 4, 3, 4, 5, 4, 3, 4, 5, 4, 3, 2, 1}), 1100ms),
         gesture("stretch", poses("slamfist", {1, 2, 3, 3, 3, 3, 3, 2, 1}), 600ms)});
    return {image, std::move(sequences)};
}

void add_tires(AnimationRecord& record, const std::string& kind, const FrameNames& frames) {
    record.animations.push_back({kind + "_forward", frames, kWheelTurnTime});
    // The same frames from last to first, so that one set of pictures serves both directions.
    record.animations.push_back({kind + "_backward", {frames.rbegin(), frames.rend()}, kWheelTurnTime});
}

AnimationRecord truck_wheels(const std::string& image) {
    AnimationRecord record{.image = image};
    for (const std::string kind : {"normal", "western", "armored"}) {
        add_tires(record, kind, frame_names(kind + "_", 0, 3, 2));
    }
    return record;
}

}  // namespace

const AnimationRecord& road_driver_animations() {
    // The fist here has no closing rest frame, and no pass count either, so Sequence's default
    // applies where gesture() would set one pass.
    static const AnimationRecord record = driver("_gfx/road/road_driver_atlas.png",
                                                 {{"normal", {kAtRest}},
                                                  cthulhu(1, 1000ms),
                                                  gesture("eating", poses("eating", 1, 9), 750ms),
                                                  fall_back(5, 750ms)},
                                                 {"slam_fist", joined({{kAtRest}, slam()}), 600ms});
    return record;
}

const AnimationRecord& town_driver_animations() {
    // fall_to_back ends on pose 7 instead of returning to rest, and the frames of to_back lack the
    // "driver_" prefix, so neither goes through gesture().
    static const AnimationRecord record =
        driver("_gfx/town/trucks/town_driver_atlas.png",
               {{"to_back", frame_names("to_back_", 1, 14, 2), 450ms, 1},
                {"normal", {kAtRest}},
                cthulhu(2, 2000ms),
                gesture("eating", poses("eating", 1, 9), 1300ms, 2),
                fall_back(20, 2000ms),
                {"fall_to_back", joined({{kAtRest}, poses("fallback", 1, 7)}), 500ms, 1}},
               gesture("slam_fist", slam(), 400ms));
    return record;
}

const AnimationRecord& wheel_animations() {
    static const AnimationRecord record = [] {
        AnimationRecord wheels = truck_wheels("_gfx/road/truck-wheels/wheel_atlas.png");
        // These frames count from 1 and have a longer prefix than their kind, so the loop in
        // truck_wheels() cannot make them. The town's record has no such tyres.
        add_tires(wheels, "copcar", frame_names("copcar_wheel_", 1, 4, 2));
        return wheels;
    }();
    return record;
}

const AnimationRecord& town_wheel_animations() {
    static const AnimationRecord record = truck_wheels("_gfx/town/trucks/wheel_atlas.png");
    return record;
}

}  // namespace pellvane
