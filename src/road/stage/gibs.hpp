#pragma once

#include <string>
#include <vector>

#include "road/stage/bits.hpp"

// What flies when something dies. In the less gruesome mode it is confetti, sweets and toys.

namespace pellvane {

class Entity;
struct ZoneRecord;

inline constexpr char kBloodSplat[] = "_gfx/effects/blood_splat.png";
inline constexpr char kBloodStain[] = "_gfx/effects/blood_stain.png";
inline constexpr char kConfettiSplat[] = "_gfx/entities/baby_mode/confetti_splat.png";

struct GibShower {
    std::vector<std::string> images;  ///< None is used twice before all have been.
    int count = 0;
    int lane = 0;
    Point at;
    Point velocity;            ///< Px/s, give or take 100.
    bool scatter = false;      ///< Also into the lanes on either side.
    bool keep_images = false;  ///< Even in the less gruesome mode.
    BitTag tag = BitTag::blood_gib;
};

void spawn_gibshower(Stage& stage, const GibShower& shower);

/// An entity's drops, body pieces, gibs and splat. The entity may have been removed already.
void spawn_bit_explosion(const Entity& entity, Point at);

/// The four pieces of an egg's shell, thrown from a little above its top.
void throw_shell_pieces(Stage& stage, int lane, Point at, double scale = 1);

/// Has the stage keep the pictures of the zone's deaths in memory, so that no fight stalls on loading one.
void preload_gibs(Stage& stage, const ZoneRecord& zone);
void preload_audio(Stage& stage, const ZoneRecord& zone);

}  // namespace pellvane
