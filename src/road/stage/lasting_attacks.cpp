/*
 * Builds two attacks that run until they are stopped: a beam and a rift. Each starts its tweens in
 * its constructor and moves by them alone. on_stop plays a closing movement, and the object
 * removes itself when that ends. The factories put the beam in the stage's foreground and the rift
 * on its floor.
 */
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::attacks {

namespace {

struct BeamLayer {
    Size size;
    Color color;
};

/// From the glow to the core, before the beam is stretched.
constexpr std::array<BeamLayer, 4> kBeamLayers{{
    {{81, 6}, {0.5, 0, 0, 0.5}},
    {{80, 5}, {0.7, 0, 0}},
    {{72, 4}, {0.9, 0.2, 0.2}},
    {{66, 3}, {0.9, 0.7, 0.7}},
}};

/// A red beam from a point to beyond the left edge.
class EyeLaser final : public LastingAttack {
public:
    EyeLaser(Group& parent, StageServices& services, Point from)
        : LastingAttack(parent), screen_width_(services.core.env.W), beam_(add_group({.at = from, .anchorX = 1})) {
        beam_->anchorChildren = true;
        for (const BeamLayer& layer : kBeamLayers) beam_->add_rounded_rect(layer.size, 5, {.fill = layer.color});
        // The group is anchored at its right end, so it grows to the left. On a screen 1000 px
        // wide the scale is 25, which stretches the 66 px core to 1650 px, enough to pass the left
        // edge from any point on the screen.
        beam_->tween({.xScale = screen_width_ / 40, .time = 500ms});
        beam_->tween({.yScale = 7, .time = 250ms});
        sparks_ = services.effects.get_particle_only(*this, "devilson-laser", from);
    }

    void on_stop() override {
        if (removed()) return;
        sparks_->stop();
        // The move is relative. One screen width is enough to carry the beam's right end past the
        // left edge if it started on the screen.
        beam_->tween({.x = -screen_width_, .delta = true, .time = 1500ms, .on_complete = [this] {
                          engine().log.info("Removing laser projectile");
                          remove();
                      }});
    }

private:
    double screen_width_;
    Ref<Group> beam_;
    Ref<Emitter> sparks_;
};

/// The field's picture repeats after this many px; half of it is the distance from its centre to where it is held.
constexpr double kFieldPeriod = 768;
// Serves both as the length of each mask movement and as the delay of the second stage, so the
// second starts as the first ends.
constexpr Ms kFieldPhase = 500ms;
constexpr char kOpening[] = "opening";
constexpr int kQuarks = 3;
constexpr Color kQuarkColor = Color::bytes(150, 62, 222);
constexpr Color kQuarkRim = Color::bytes(240, 208, 255);

/// A rift over the road through which another sky drifts by. The truck wobbles while it is open.
class DarkMatter final : public LastingAttack {
public:
    DarkMatter(Group& parent, Stage& stage, Point from)
        : LastingAttack(parent),
          stage_(stage),
          field_(add_picture("_gfx/effects/darkmatter_back.png", {.anchorX = 1, .anchorY = 0.75})) {
        set_position(from);
        field_->set_mask("_gfx/effects/darkmatter_mask.png");
        // open, drift and move_mask all dereference the mask, so there must be one even if
        // set_mask left none.
        if (!field_->mask) field_->mask.emplace();
        open();
        drift();
        every(
            1s, [this] { throw_quark(); }, kQuarks);
        distort_truck(true);
    }

    // Only the opening's tweens are cancelled, by their tag, so the sky keeps drifting while the
    // rift shuts. It first flattens, then narrows and slides aside, and the end of the slide
    // removes the whole attack. The truck is freed at once.
    void on_stop() override {
        if (removed()) return;
        distort_truck(false);
        cancel_tweens(kOpening);
        move_mask(&Mask::yScale, 0.1, {.easing = ease::in_out_sine});
        move_mask(&Mask::xScale, 0.1, {.delay = kFieldPhase});
        move_mask(&Mask::x, 486, {.delay = kFieldPhase, .on_complete = [this] { remove(); }});
    }

private:
    void open() {
        Mask& window = *field_->mask;
        // These starting values must be set before the move_mask calls, which read them as the
        // start of each movement.
        window.x = window.y = kFieldPeriod / 2;
        window.xScale = 0.5;
        window.yScale = 0.1;
        field_->tween({.xScale = 1.5, .time = kFieldPhase});
        move_mask(&Mask::xScale, 2, {.tag = kOpening});
        move_mask(&Mask::x, 0, {.tag = kOpening});
        move_mask(&Mask::yScale, 1.75, {.delay = kFieldPhase, .easing = ease::in_out_sine, .tag = kOpening});
    }

    /// The picture slides down while the mask slides up it, so the window stays where it is.
    void drift() {
        // The two offsets always add up to 384: at a way of 192, the picture is at 192 and the
        // mask at 384 - 192 = 192. At 768 the picture has moved by one full period, so the jump
        // back to 0 does not show.
        tween_value({.to = kFieldPeriod, .time = 10s, .iterations = kForever, .on_update = [this](double way) {
                         field_->y = way;
                         field_->mask->y = kFieldPeriod / 2 - way;
                     }});
    }

    // Sets the start, goal, time and update of the motion itself, so a caller passes only delay,
    // easing, tag or completion. The start is read at the call, not after the delay.
    void move_mask(double Mask::*property, double to, ValueTween motion) {
        motion.from = *field_->mask.*property;
        motion.to = to;
        motion.time = kFieldPhase;
        motion.on_update = [this, property](double value) { *field_->mask.*property = value; };
        tween_value(std::move(motion));
    }

    void throw_quark() {
        Core& core = stage_.services.core;
        const Ref<Polygon> quark = add_polygon({{0, 0}, {60, 60}, {-60, 60}}, {.alpha = 0, .fill = kQuarkColor});
        quark->set_stroke(kQuarkRim, 4);
        quark->tween({.alpha = 1, .time = 100ms});
        // The quark flies one screen width to the left while turning twice, then removes itself.
        // The callback captures a plain reference, so the quark's own tween holds no Ref to it.
        quark->tween({.x = -core.env.W,
                      .y = core.rnd(-300, 300),
                      .rotation = 720,
                      .time = 500ms,
                      .on_complete = [&quark = *quark] { quark.remove(); }});
        stage_.services.kit.sound.play("devilson-darkquark");
    }

    void distort_truck(bool on) {
        // The truck may be gone by the time the rift closes.
        if (stage_.truck()) stage_.truck()->distort(on);
    }

    Stage& stage_;
    Ref<Picture> field_;
};

}  // namespace

Ref<LastingAttack> create_eye_laser(Stage& stage, Point from) {
    return stage.foreground->add<EyeLaser>(stage.services, from);
}

Ref<LastingAttack> create_darkmatter(Stage& stage, Point from) {
    return stage.floor->add<DarkMatter>(stage, from);
}

}  // namespace pellvane::attacks
