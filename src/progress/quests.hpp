#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.hpp"

namespace pellvane {

struct Kit;

/// What the quests need to know of the world.
class QuestMap {
public:
    virtual int location() const = 0;
    /// The quest waiting in the current city, or null.
    virtual std::shared_ptr<QuestRecord> get_quest() const = 0;
    virtual bool has_garage_here() const = 0;
    virtual std::string get_specific_city_name(int city) const = 0;

protected:
    ~QuestMap() = default;
};

struct QuestOffer {
    std::string id;
    std::string text;
};

struct QuestReward {
    Currency reward_type = Currency::cash;
    int reward = 0;
};

/// The delivery that the player carries, from the offer to the payment. A quest is offered (and is then pending),
/// accepted (active), confirmed (kept in the inventory) and at last removed.
class Quests {
public:
    explicit Quests(Kit& kit) : kit_(kit) {}

    /// Without a map there are no offers and no destination is ever reached.
    void set_map(const QuestMap* map) { map_ = map; }
    /// Forgets the active and the pending quest.
    void init();

    /// The active quest, or null. After a restart this is the one kept in the inventory.
    std::shared_ptr<QuestRecord> active_quest();
    bool has_quest() { return active_quest() != nullptr; }

    /// A fugitive at the kitchen's window, if one waits in this city and no quest is carried.
    std::optional<QuestOffer> get_tacobuilder_quest();
    /// The same for a package, in the garage and in the shop.
    std::optional<QuestOffer> get_rovaz_quest();
    std::optional<QuestOffer> get_jocco_quest();

    /// The city keeps its quest until `World::remove_quest`.
    void accept_quest(std::string_view id, std::optional<std::string> passenger = {});
    void decline_quest(std::string_view id);
    /// Puts the active quest in the inventory, which is not written.
    void confirm_quest();
    void remove_quest();

    /// The active quest if it leads to the current city, else null.
    std::shared_ptr<QuestRecord> at_quest_destination();
    /// What is owed here, if anything. The caller pays it and then removes the quest.
    std::optional<QuestReward> complete_quest();
    std::optional<QuestKind> get_active_quest_type();
    /// The roster key of the fugitive on board.
    std::optional<std::string> get_active_quest_customer();

    /// Rolls whether the cop gives chase on this trip. He comes at most once for each quest.
    bool do_cop();
    /// How the chase ended: false when the cop got away.
    void set_cop_destroyed(bool destroyed);
    bool is_busted();

private:
    std::optional<QuestOffer> make_offer(QuestKind kind);

    Kit& kit_;
    const QuestMap* map_ = nullptr;
    std::shared_ptr<QuestRecord> active_;
    std::shared_ptr<QuestRecord> pending_;
};

}  // namespace pellvane
