#pragma once

#include "core/records.hpp"
#include "core/saves/json_fields.hpp"

namespace pellvane {

/// Quests are saved both in the inventory and with the world's cities.
template <>
struct JsonCodec<QuestRecord> {
    static bool read(JsonView json, QuestRecord& quest);
    static void write(JsonSlot json, const QuestRecord& quest);
};

}  // namespace pellvane
