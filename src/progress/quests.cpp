/*
 * Carries one quest from offer to payment through two shared pointers, pending_ and active_. An
 * offer sets pending_ from the map, accepting moves it to active_, confirming puts the same record
 * in the inventory, and removing clears it from both places. has_quest loads active_ from the
 * inventory when it is empty, so the methods here call it, directly or through another, before
 * they read active_.
 */
#include "progress/quests.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane {

namespace {

constexpr double kCopChance = 0.33;

const char* offer_texts(QuestKind kind, bool in_garage) {
    if (kind == QuestKind::fugitive) return "#customer-quests";
    return in_garage ? "#rovaz-quests" : "#jocco-quests";
}

}  // namespace

// Clears only what is held in memory. If the inventory still has a quest, the next active_quest
// picks it up again.
void Quests::init() {
    active_.reset();
    pending_.reset();
}

std::shared_ptr<QuestRecord> Quests::active_quest() {
    if (!active_) active_ = kit_.core.inv.getItem<QuestRecord>();
    return active_;
}

std::optional<QuestOffer> Quests::get_tacobuilder_quest() {
    return make_offer(QuestKind::fugitive);
}

std::optional<QuestOffer> Quests::get_rovaz_quest() {
    kit_.core.log.info("Do we have a Rovaz package quest?");
    return make_offer(QuestKind::package);
}

std::optional<QuestOffer> Quests::get_jocco_quest() {
    kit_.core.log.info("Do we have a Jocco package quest?");
    return make_offer(QuestKind::package);
}

std::optional<QuestOffer> Quests::make_offer(QuestKind kind) {
    if (!kit_.core.switches.ALLOW_QUESTS || !map_ || has_quest()) return std::nullopt;
    pending_ = map_->get_quest();
    if (!pending_ || pending_->kind != kind) return std::nullopt;
    const Strings& strings = kit_.strings;
    const std::string city = map_->get_specific_city_name(pending_->destination);
    const std::string currency = strings.getString(fmt::format("#{}_name", name_of(pending_->reward_type)));
    const char* texts = offer_texts(kind, map_->has_garage_here());
    return QuestOffer{pending_->id, strings.getRandomStringWithArguments(texts, city, pending_->reward, currency)};
}

void Quests::accept_quest(std::string_view id, std::optional<std::string> passenger) {
    kit_.core.log.info(fmt::format("Quest {} has been accepted.", id));
    // The id is only logged: whatever is pending becomes active, and with nothing pending the call
    // changes nothing.
    if (!pending_) return;
    if (passenger) pending_->active_passenger = std::move(passenger);
    active_ = std::exchange(pending_, nullptr);
}

void Quests::decline_quest(std::string_view id) {
    kit_.core.log.info(fmt::format("Quest {} has been declined.", id));
    pending_.reset();
}

// The inventory shares the record, so how a cop chase ends is saved with it.
void Quests::confirm_quest() {
    if (has_quest()) kit_.core.inv.put(active_, 0);
}

void Quests::remove_quest() {
    // Both have to go: with the inventory's record left, active_quest would bring the quest back.
    active_.reset();
    kit_.core.inv.removeItem<QuestRecord>();
}

std::shared_ptr<QuestRecord> Quests::at_quest_destination() {
    return has_quest() && map_ && active_->destination == map_->location() ? active_ : nullptr;
}

// Only reports the reward. The quest stays active, so asking again before remove_quest gives the
// same reward again.
std::optional<QuestReward> Quests::complete_quest() {
    const auto quest = at_quest_destination();
    if (!quest) return std::nullopt;
    kit_.core.log.info("We are at the destination!");
    return QuestReward{quest->reward_type, quest->reward};
}

std::optional<QuestKind> Quests::get_active_quest_type() {
    return has_quest() ? std::optional(active_->kind) : std::nullopt;
}

std::optional<std::string> Quests::get_active_quest_customer() {
    // An empty type never equals fugitive, so active_ is read only when there is a quest.
    return get_active_quest_type() == QuestKind::fugitive ? active_->active_passenger : std::nullopt;
}

bool Quests::do_cop() {
    if (!has_quest() || active_->cop_state != CopState::unmet) return false;
    const double roll = kit_.core.rnd();
    kit_.core.log.info(fmt::format("COP ROLL: {}, against chance of {}", roll, kCopChance));
    // A roll of 0.2 starts a chase and 0.33 does not. The roll changes no state; it is
    // set_cop_destroyed that ends further rolls for this quest.
    return roll < kCopChance;
}

void Quests::set_cop_destroyed(bool destroyed) {
    if (!has_quest()) return kit_.core.log.error("Unable to set the cop state since there is no active quest.");
    active_->cop_state = destroyed ? CopState::dead : CopState::busted;
}

bool Quests::is_busted() {
    return has_quest() && active_->cop_state == CopState::busted;
}

}  // namespace pellvane
