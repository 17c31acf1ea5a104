/*
 * Keeps the entity definitions by id for lookup, and holds the list of default gut pictures.
 */
#include "road/stage/entity_definition.hpp"

namespace pellvane {

const std::vector<std::string>& default_guts() {
    static const std::vector<std::string> guts{"_gfx/effects/pvln_fx_guts_01.png", "_gfx/effects/pvln_fx_guts_02.png",
                                               "_gfx/effects/pvln_fx_guts_03.png"};
    return guts;
}

void EntityRegistry::add(EntityDefinition definition) {
    // Copied first, because the definition is moved away in the call that needs the key. A second
    // definition with the same id replaces the first.
    const std::string id = definition.id;
    definitions_.insert_or_assign(id, std::move(definition));
}

const EntityDefinition* EntityRegistry::find(std::string_view id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : &found->second;
}

}  // namespace pellvane
