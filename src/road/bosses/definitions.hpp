#pragma once

// The records of the bosses and their followers. Each is kept beside its behaviour.

#include "road/stage/entity_definition.hpp"

namespace pellvane::bosses {

EntityDefinition cop_car();

}  // namespace pellvane::bosses
