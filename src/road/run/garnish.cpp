/*
 * Plants scenery pictures as bits that travel with the stage. The constructor fills the visible
 * verges once, then starts a timer that adds one picture per period at kSpawnX while the road
 * moves. The picture names are copied from the background at construction, so a later change of
 * scenery does not reach an existing Garnish. Snowmen come only from the timer, and burst when
 * hit.
 */
#include "road/run/garnish.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/background.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {
namespace {

constexpr Ms kGarnishPeriod = 550ms;

/// There was a man in it.
constexpr std::array kSnowmanPieces{"_gfx/entities/mutants/scavengers/scavenger_piece1.png",
                                    "_gfx/road/scene-snow/snowman_bit_1.png",
                                    "_gfx/road/scene-snow/snowman_bit_2.png",
                                    "_gfx/road/scene-snow/snowman_bit_3.png",
                                    "_gfx/road/scene-snow/snowman_bit_4.png",
                                    "_gfx/road/scene-snow/snowman_bit_5.png"};

// Bits are planted with ignore set; add_next clears it for snowmen so that they can be hit.
BitRef plant(Stage& stage, const std::string& image, int lane, double x) {
    BitRef bit = stage.bits.spawn_bit(image, lane, x);
    bit->object->name = "Garnish";
    bit->img->anchorY = 1;
    bit->ignore = true;
    bit->road_bound = true;
    stage.move_with_stage(*bit->object);
    return bit;
}

void burst_snowman(Stage& stage, DisplayObject& snowman, int lane) {
    Random& rnd = stage.services.core.rnd;
    const Point middle{snowman.x, snowman.y - snowman.height() / 2};
    drift_away(*stage.services.effects.blood_spurt(*stage.foreground, snowman.position()));
    stage.services.kit.sound.man_death();
    for (const char* image : kSnowmanPieces) {
        const Point at = middle + scatter(rnd, {-30, -20}, {60, 20});
        stage.bits.throw_piece({.image = image, .lane = lane, .at = at, .saved = true});
    }
    // Last, because the snowman's position and height are read above.
    snowman.remove();
}

}  // namespace

// The lanes are held as a span, not a copy, so the array behind them has to outlive this object.
Garnish::Garnish(Stage& stage, const Background& background, std::span<const int> lanes)
    : stage_(stage), images_(background.current_scenery_objects()), lanes_(lanes), scope_(stage.engine()) {
    fill_verges();
    scope_.every(kGarnishPeriod, [this] { add_next(); });
}

void Garnish::fill_verges() {
    Random& rnd = stage_.services.core.rnd;
    // The distance the road covers in one period, so the first row is spaced like what the timer
    // adds. At 0.2 per millisecond it is 110; if kSpawnX were 1000, ten places would be filled,
    // from 110 to 1100.
    const double step = stage_.current_speed() * kGarnishPeriod.count();
    // A standing road would give a step of 0, which the loop divides by.
    if (step <= 0) return;
    for (int place = 1; place <= std::ceil(kSpawnX / step); ++place) {
        const std::string image = rnd.pick(images_);
        // Drawing a snowman leaves this place empty.
        if (image != kSnowman) plant(stage_, image, rnd.pick(kBorderLanes), place * step);
    }
}

void Garnish::add_next() {
    // The timer goes on while the road stands; without this test, pictures would pile up at
    // kSpawnX.
    if (stage_.current_speed() <= 0) return;
    Random& rnd = stage_.services.core.rnd;
    const std::string image = rnd.pick(images_);
    const int lane = rnd.pick(lanes_);
    const BitRef bit = plant(stage_, image, lane, kSpawnX);
    if (image != kSnowman) return;
    bit->ignore = false;
    // The weak reference does not keep the snowman alive, and a hit after it is gone does nothing.
    bit->on_hit = [&stage = stage_, snowman = Weak<DisplayObject>(bit->object), lane] {
        if (snowman) burst_snowman(stage, *snowman, lane);
    };
}

}  // namespace pellvane
