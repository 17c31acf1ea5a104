/*
 * Exercises the world's saves, its reset and its starting gifts on a booted game. The fixture
 * builds a new map, turns the world into text so that two states compare as one string, and plants
 * raw text as the save file. Broken saves are judged through exist_saved(), which reads what the
 * file says and doesn't settle for its presence.
 */
#include "support/booted_game.hpp"
#include "world/world_save.hpp"

namespace pellvane::test {
namespace {

class WorldState : public BootedGame {
protected:
    void start_game() {
        world().init();
        world().newgame();
    }

    std::string world_as_text() {
        return write_world_save({world().location(), world().visited_zones, world().get_data()}).dump();
    }

    void put_save(std::string_view text) { engine().files.write(Folder::documents, file_save_world, text); }
};

TEST_F(WorldState, ASavedWorldComesBackWhole) {
    world().save_world();
    EXPECT_FALSE(world().exist_saved()) << "nothing is saved before the map exists";
    start_game();
    world().set_city(2);
    world().set_visited();
    world().visited_zones = {Zone::A, Zone::C};
    world().get_city(2).revealed = true;
    world().get_city(2).connect[0].line_visible = true;
    world().get_city(2).connect[1].greenline_visible = true;
    world().save_world();
    const std::string before = world_as_text();
    // A copy, so that it can still be compared once the world it came from has been replaced.
    const std::vector<Link> links = world().get_city(2).connect;

    restart();
    ASSERT_TRUE(world().exist_saved());
    world().init();
    world().load_world();
    EXPECT_EQ(world_as_text(), before);
    EXPECT_EQ(world().get_city(2).connect, links);
    EXPECT_EQ(world().previous_location(), 2);
    EXPECT_EQ(std::ranges::count(core().player_data.visited, true), 2);
}

TEST_F(WorldState, ASaveThatDoesNotHangTogetherIsUnreadable) {
    // Doubled braces print as one, so the second argument becomes the members of the second
    // record: save("2", "city":2) gives city 1 with a road to 2 at 2 gas, then a bare city 2.
    const auto save = [](std::string_view curloc, std::string_view second_city) {
        return fmt::format(
            R"({{"curloc":{},"zones":[],"cities":[{{"city":1,"lines":[{{"city":2}}],"gas":[2]}},{{{}}}]}})", curloc,
            second_city);
    };
    // The unspoilt pattern must load, or the refusals below would prove nothing. City 3 has no
    // record in it and so counts as destroyed.
    put_save(save("2", R"("city":2)"));
    world().load_world();
    EXPECT_EQ(world().get_city_id(), "#phoenix");
    EXPECT_TRUE(world().get_city(3).destroyed);

    // Beside the empty object, these break one link at a time: a current city out of range,
    // without a record or given as a string, a road to a city that is absent, destroyed or
    // unknown, a road without gas or with 0, a quest to city 70.
    for (const std::string& bad :
         {std::string("{}"), save("67", R"("city":2)"), save("3", R"("city":2)"), save("\"1\"", R"("city":2)"),
          save("1", R"("city":0)"), save("1", R"("city":3)"), save("1", R"("city":2,"destroyed":true)"),
          save("1", R"("city":2,"lines":[{"city":1}])"), save("1", R"("city":2,"lines":[{"city":99}],"gas":[1])"),
          save("1", R"("city":2,"lines":[{"city":1}],"gas":[0])"),
          save("1", R"("city":2,"quest":{"start":2,"destination":70,"package":true})")}) {
        put_save(bad);
        EXPECT_FALSE(world().exist_saved()) << bad;
    }
}

TEST_F(WorldState, AnUnreadableSaveIsReplacedByTheWorldInMemory) {
    world().init();
    put_save("rubbish");
    // No save_world() is called here: loading itself writes the new file.
    world().load_world();
    EXPECT_EQ(sandbox.logged("Attempting to recover"), 1);
    EXPECT_TRUE(world().exist_saved());
}

TEST_F(WorldState, GameOverErasesTheGameButNotWhereThePlayerHasBeen) {
    start_game();
    world().crowd_ate_tacos(4);
    world().crowd_ate_tacos(3);
    EXPECT_EQ(world().taco_count(starting_city), 7);
    EXPECT_TRUE(core().inv.getItem("cheesetaco")->discovered);
    Scope scope(engine());
    int heard = 0;
    scope.listen(world().game_erased, [&] { ++heard; });
    scope.listen(world().replaced, [&] { ++heard; });

    world().gameover();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(world().exist_saved() || engine().files.exists(Folder::documents, file_save_inv));
    EXPECT_TRUE(core().inv.items().empty());
    EXPECT_EQ(world().taco_count(starting_city), 0);
    EXPECT_TRUE(core().player_data.visited[0]);
}

TEST_F(WorldState, TheLastUnseenCityMakesATraveller) {
    for (int city = 1; city <= kCityCount; ++city) {
        // Asked before each visit, so an award one city too early fails as well.
        EXPECT_FALSE(progress().game_connect.progress_of(Achievement::the_traveller).complete);
        world().set_city(city);
        world().set_visited();
    }
    EXPECT_TRUE(progress().game_connect.progress_of(Achievement::the_traveller).complete);
}

TEST_F(WorldState, TheTutorialHoldsBackTheToppings) {
    for (const bool tutorials : {false, true}) {
        // Empties the last pass's gifts, or the second count of cheese would be 7 instead of 1.
        core().inv.destroy();
        core().inv.ensure<Ftue>()->enabled = tutorials;
        world().give_first_ingredients();
        EXPECT_EQ(core().inv.getWholeCount("cheese"), tutorials ? 1 : 6);
        EXPECT_EQ(core().inv.getItem<TacoFtue>() != nullptr, tutorials);
        world().give_second_ingredients();
        EXPECT_EQ(core().inv.getWholeCount("onions"), 6);
    }
}

TEST_F(WorldState, AStoreWhoseNameIsGoneTakesAnotherForGood) {
    start_game();
    EXPECT_FALSE(world().get_buildingname(starting_city));
    world().get_city(2).shopname = 999;
    const auto name = world().get_buildingname(2);
    // The index is read after the call, which has put a valid one in place of 999.
    EXPECT_EQ(name, game->kit.strings.getindex("#shop_names", *world().get_city(2).shopname));
    EXPECT_EQ(world().get_buildingname(2), name);
    EXPECT_EQ(engine().log.error_count(), 0);
}

}  // namespace
}  // namespace pellvane::test
