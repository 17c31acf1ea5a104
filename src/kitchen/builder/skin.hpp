#pragma once

#include <string>

#include "core/item_definition.hpp"

namespace pellvane {
struct Core;
}

namespace pellvane::kitchen {

/// The path of a fitting's picture, or of its gold twin in the gold truck. `stem` has no folder or ending.
std::string skinned(const Core& core, const std::string& stem);
/// The same for a full tray of an ingredient.
const std::string& tray_picture(const Core& core, const ItemDefinition& ingredient);

}  // namespace pellvane::kitchen
