#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "road/stage/entity_definition.hpp"

// What the creatures' records have in common.

namespace pellvane {

using Pictures = std::vector<std::string>;

/// Forgives a near miss.
inline constexpr BoxShape kGenerousHitBox{.w = 1.4, .h = 1.2};
inline constexpr Ms kFlashTime = 150ms;

/// Paths below the folder of the mutants, and below that of the things by the road.
std::string mutant_file(std::string_view path);
std::string roadside_file(std::string_view path);

/// `numbered_pictures("bit_", 1, 3)` is "bit_1.png" to "bit_3.png".
Pictures numbered_pictures(std::string_view stem, int first, int last, int digits = 1);
Pictures numbered_pictures(std::string_view stem, std::initializer_list<int> numbers);

/// The one frame shown for a moment after a hit.
Sequence hit_sequence(std::string frame, std::string name = "hit");
/// The one frame shown while it falls into a pit.
Sequence airborne_sequence(std::string frame);

/// Completes the record of a lifeless thing: it is no kill, does not burn, has no guts and keeps to its lane, and the
/// scoop smashes it.
EntityDefinition inanimate(EntityDefinition own);

/// Completes the record of a mutant: it bleeds, and a near miss hits it unless it has a hit box of its own.
EntityDefinition mutant(EntityDefinition own);

/// Each picture as a drop worth one scrap.
std::vector<DeathBit> scrap_drops(const Pictures& pictures);
/// Drops worth a dollar each.
std::vector<DeathBit> cash_drops();

}  // namespace pellvane
