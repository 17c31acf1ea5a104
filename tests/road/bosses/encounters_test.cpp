// What holds for every encounter: when it comes, what a win books, and that neither a pause nor the truck's death can
// derail it.

#include "road/bosses/fixture.hpp"

namespace pellvane::test {
namespace {

struct Encounter {
    StateId state;
    std::optional<Boss> boss;
    Zone zone;
    std::vector<std::string> enemies;
    int bonus;
    int booked_kills;  ///< Each is worth the zone's score as well.
    int volley;        ///< The damage of `open_fire`, chosen so that the fight goes through all its phases.
};

const Encounter kEncounters[] = {
    {StateId::vultureboss, Boss::vultureboss, Zone::B, {kVultureBossId}, 50, 1, 50},
    {StateId::scrap, Boss::scrap, Zone::C, {kScavengerMobileId}, 100, 1, 35},
    {StateId::antboss, Boss::antboss, Zone::F, {kAntBossId}, 200, 0, 190},
    {StateId::devilboss, Boss::devilboss, Zone::J, {kDevilChickenId, kDevilSonId}, 700, 2, 500},
    {StateId::cop, std::nullopt, Zone::A, {kCopCarId}, 0, 1, 130},
};

void PrintTo(const Encounter& encounter, std::ostream* out) {
    *out << name_of(encounter.state);
}

class EveryEncounter : public InAFight, public testing::WithParamInterface<Encounter> {
protected:
    const Encounter& fight = GetParam();

    /// Hurts all that is on the road twice a second, except during a pause.
    void open_fire() {
        stage().foreground->every(500ms, [this] { stage().entities.damage_all_entities(fight.volley); });
    }

    /// Where everything on the stage is, and what it shows.
    std::vector<std::tuple<double, double, double, int>> still_life() {
        std::vector<std::tuple<double, double, double, int>> seen;
        const std::function<void(const Group&)> note = [&](const Group& group) {
            for (const Ref<DisplayObject>& child : group.children()) {
                const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                // A tracer is drawn for one frame, paused or not.
                if (dynamic_cast<const Line*>(child.get())) continue;
                seen.emplace_back(child->x, child->y, child->xScale, sprite ? sprite->frame_number() : 0);
                if (child->as_group()) note(*child->as_group());
            }
        };
        for (const Ref<Group>& layer : {stage().floor, stage().lane_group, stage().foreground}) note(*layer);
        return seen;
    }

    void expect_booked() {
        for (const std::string& enemy : fight.enemies) EXPECT_EQ(kills_of(enemy), 1) << enemy;
        EXPECT_EQ(score(), fight.bonus + stage().entities.action_stats.kills * world().get_entity_score_from_zone());
        EXPECT_GE(stage().entities.action_stats.kills, fight.booked_kills);
        EXPECT_TRUE(fight.boss ? completed(*fight.boss) : quest->cop_state == CopState::dead);
    }
};

TEST_P(EveryEncounter, ComesLateInTheRouteHoldsTheGasAndIsBookedWhenWon) {
    constexpr double kRoute = 1;
    if (!fight.boss) carry_delivery();
    // The cop comes only on some trips.
    for (int trip = 0; trip < 30 && !(game->run.current && run().states.is_in(fight.state)); ++trip) {
        inv().setItemCount("gas", 3);
        *inv().ensure<Statistics>() = {};
        set_out({.gas = kRoute, .zone = fight.zone, .boss = fight.boss});
        truck().invulnerable = true;
        keep_road_clear();
        wait_until([&] { return !run().states.is_in(StateId::normal); });
        stage().cancel_timers();
        if (run().states.is_in(StateId::end)) wait_for_scene(scene_id::town);
    }
    ASSERT_EQ(state(), name_of(fight.state));
    EXPECT_NEAR(run().route.share_remaining(), 0.145, 0.005);

    const double gas_before = gas();
    open_fire();
    wait_for_state(StateId::end);
    EXPECT_EQ(gas(), gas_before);
    EXPECT_NEAR(run().route.share_remaining(), 0.145, 0.005);
    wait(100ms);
    expect_booked();
    wait_for_scene(scene_id::town);
    EXPECT_FALSE(arrival.air_entry);
}

TEST_P(EveryEncounter, StandsStillDuringAPauseAtAnyMomentAndIsStillWon) {
    begin(fight.state);
    open_fire();
    for (int pauses = 0; run().states.is_in(fight.state); ++pauses) {
        ASSERT_LT(pauses, 300) << "the fight never ends";
        run().controls.do_pause();
        const auto before = still_life();
        const int damage = damage_taken();
        // Every so often for longer than any wait in a fight.
        wait(pauses % 4 == 0 ? 2600ms : 1100ms);
        ASSERT_EQ(state(), "pause");
        ASSERT_TRUE(still_life() == before) << "pause " << pauses;
        ASSERT_EQ(damage_taken(), damage);
        run().controls.do_unpause();
        wait(430ms);
    }
    ASSERT_EQ(state(), "end");
    wait(100ms);
    expect_booked();
    wait_for_scene(scene_id::town);
}

TEST_P(EveryEncounter, BooksNothingAfterTheTrucksDeathAtAnyMoment) {
    constexpr int kMoments = 12;
    begin(fight.state);
    open_fire();
    const Ms length = wait_for_state(StateId::end);

    for (int moment = 0; moment <= kMoments; ++moment) {
        SCOPED_TRACE(moment);
        engine().scenes.go_to(scene_id::title);
        engine().settle();
        new_game_setup(world());
        begin(fight.state);
        open_fire();
        wait((length - 300ms) * moment / kMoments);
        if (!run().states.is_in(fight.state)) continue;
        wreck_truck();
        // One player leaves as soon as he may, the next watches what goes on behind his wreck.
        wait(moment % 2 == 0 ? 12s : 2500ms);
        EXPECT_EQ(state(), "death");
        engine().scenes.go_to(scene_id::title);
        wait(10s);
        const auto statistics = inv().getItem<Statistics>();
        EXPECT_TRUE(!statistics || (statistics->score == 0 && statistics->kills.empty()));
        EXPECT_FALSE(fight.boss ? completed(*fight.boss) : quest->cop_state != CopState::unmet);
    }
}

TEST_P(EveryEncounter, WrecksATruckThatDoesNothing) {
    begin(fight.state);
    truck().vitals.set_health(500);
    wait_for_state(StateId::death);
    EXPECT_FALSE(truck().vitals.killer().empty());
    wait(15s);
}

TEST_P(EveryEncounter, HasAnIconForTheStatistics) {
    for (const std::string& enemy : fight.enemies) {
        const Bounds box = new_icon(game->stage, engine().display.root(), enemy)->local_bounds();
        EXPECT_GT(box.width(), 100);
        EXPECT_LT(box.centre().length(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryEncounter, testing::ValuesIn(kEncounters), testing::PrintToStringParamName());

}  // namespace
}  // namespace pellvane::test
