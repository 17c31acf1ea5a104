/*
 * Converts quests to and from JSON: a shared table of fields serves both directions, and the kind
 * is handled apart, as flags.
 */
#include "core/saves/quest_json.hpp"

namespace pellvane {

namespace {

constexpr std::tuple kQuestFields{
    Field{"id", &QuestRecord::id},
    Field{"start", &QuestRecord::start},
    Field{"destination", &QuestRecord::destination},
    Field{"reward", &QuestRecord::reward},
    Field{"reward_type", &QuestRecord::reward_type},
    Field{"cop_state", &QuestRecord::cop_state},
    Field{"active_passenger", &QuestRecord::active_passenger},
};

}  // namespace

bool JsonCodec<QuestRecord>::read(JsonView json, QuestRecord& quest) {
    // Without a true flag here the kind becomes package, whatever it was before.
    quest.kind = json["fugitive"].flag().value_or(false) ? QuestKind::fugitive : QuestKind::package;
    return read_fields(json, quest, kQuestFields);
}

void JsonCodec<QuestRecord>::write(JsonSlot json, const QuestRecord& quest) {
    write_fields(json, quest, kQuestFields);
    // False flags are written too, since the slot may still hold a true one from an earlier kind.
    for (const QuestKind kind : all_of_enum<QuestKind>()) json[name_of(kind)].set_flag(quest.kind == kind);
}

}  // namespace pellvane
