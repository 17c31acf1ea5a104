#pragma once

// The records of the bosses and their followers. Each is kept beside its behaviour.

#include "road/stage/entity_definition.hpp"

namespace pellvane::bosses {

EntityDefinition vulture();
EntityDefinition scavenger_mobile();
EntityDefinition bomber();
EntityDefinition chainsaw_rider();
EntityDefinition ant();
EntityDefinition devil_chicken();
EntityDefinition devil_son();
EntityDefinition devilchick();
EntityDefinition cop_car();

/// The two beats of the wings with which the devil chicken and its son both crow.
FrameNames devil_flap(const std::string& standing, const std::string& spread);

}  // namespace pellvane::bosses
