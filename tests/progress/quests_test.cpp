/*
 * Puts a quest record into city 2 of a booted game and drives it through offer, acceptance,
 * confirmation, completion and removal. The id of an offer ties the first steps together. The
 * accepted quest lives in progress(), apart from the record in the city, and reaches a restarted
 * game through core().inv.
 */
#include "support/booted_game.hpp"

namespace pellvane::test {
namespace {

class Deliveries : public BootedGame {
protected:
    Quests& quests() { return progress().quests; }

    void wait_in_phoenix(QuestKind kind) {
        world().set_city(2);
        world().get_city(2).quest = std::make_shared<QuestRecord>(QuestRecord{
            .id = "2-32", .start = 2, .destination = 32, .kind = kind, .reward = 95, .reward_type = Currency::scrap});
    }

    // Leaves a fugitive quest accepted and confirmed for the customer "zoey". Fugitives are
    // offered by get_tacobuilder_quest, packages by get_jocco_quest and get_rovaz_quest.
    void board_fugitive() {
        wait_in_phoenix(QuestKind::fugitive);
        quests().accept_quest(quests().get_tacobuilder_quest().value().id, "zoey");
        quests().confirm_quest();
    }
};

TEST_F(Deliveries, AnOfferNeedsTheRightKindAndFreeHands) {
    EXPECT_FALSE(quests().get_jocco_quest());
    wait_in_phoenix(QuestKind::package);
    EXPECT_FALSE(quests().get_tacobuilder_quest());
    const QuestOffer offer = quests().get_jocco_quest().value();
    for (const char* word : {"Denver", "95", "Scrap"})
        EXPECT_NE(offer.text.find(word), std::string::npos) << offer.text;

    // Declining withdraws the offer, so its old id no longer starts a quest. The record stays in
    // the city, and a fresh offer with a new id can still be taken.
    quests().decline_quest(offer.id);
    quests().accept_quest(offer.id);
    EXPECT_FALSE(quests().has_quest());
    quests().accept_quest(quests().get_rovaz_quest().value().id);
    EXPECT_EQ(quests().get_active_quest_type(), QuestKind::package);
    EXPECT_FALSE(quests().get_rovaz_quest());
}

TEST_F(Deliveries, AQuestOutlivesItsCityAndARestartAndPaysAtItsDestination) {
    board_fugitive();
    world().remove_quest();
    // The cop has been met and was not destroyed, which is what is_busted reports after the
    // restart.
    quests().set_cop_destroyed(false);
    core().inv.write();

    restart();
    core().inv.read();
    EXPECT_EQ(quests().get_active_quest_customer(), "zoey");
    EXPECT_TRUE(quests().is_busted());
    EXPECT_FALSE(quests().complete_quest());
    world().set_city(32);
    EXPECT_EQ(quests().complete_quest().value().reward, 95);
    quests().remove_quest();
    EXPECT_FALSE(quests().has_quest());
}

TEST_F(Deliveries, TheCopComesOnATripInThreeUntilHeHasBeenMet) {
    const auto chases = [this] {
        return std::ranges::count_if(std::views::iota(0, 1000), [this](int) { return quests().do_cop(); });
    };
    EXPECT_EQ(chases(), 0);
    board_fugitive();
    // About a third of 1000 trips. The standard deviation is near 15, so a margin of 60 is four of
    // them and chance failures are rare.
    EXPECT_NEAR(static_cast<double>(chases()), 330, 60);
    quests().set_cop_destroyed(true);
    EXPECT_EQ(chases(), 0);
    EXPECT_FALSE(quests().is_busted());
}

TEST_F(Deliveries, ARewardIsPaidBeforeItsShowWhichClearsItselfAway) {
    progress().rewards.do_quest_reward(Currency::cash, 100, Gender::female);
    progress().rewards.do_quest_reward(Currency::scrap, 95);
    EXPECT_EQ(core().inv.getWholeCount("cash"), 100);
    EXPECT_EQ(core().inv.getWholeCount("scrap"), 95);
    engine().advance(6000ms);
    EXPECT_TRUE(find("quest-reward"));
    engine().advance(200ms);
    EXPECT_FALSE(find("quest-reward"));
    EXPECT_EQ(engine().log.error_count(), 0);
}

}  // namespace
}  // namespace pellvane::test
