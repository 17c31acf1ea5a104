/*
 * Plays the map scene the way a player does, with clicks, drags and keys from the pilot, and moves
 * the engine's clock on by hand before looking at the scene, the world or the drawn bounds. A
 * change made straight to the world, the inventory or the language is followed by showing the map
 * again, so that what is drawn reflects it. Trips end in blank scenes that note the parameters
 * handed to them. A few tests skip the scene and call the rules for trips, abandoned towns and
 * road danger directly, and the last group runs with the lessons on.
 */
#include <fmt/format.h>

#include <set>

#include "drive/layout.hpp"
#include "engine/display/picture.hpp"
#include "engine/text/text.hpp"
#include "kit/text/strings.hpp"
#include "worldmap/fixture.hpp"
#include "worldmap/trip_rules.hpp"

namespace pellvane::test {
namespace {

using Map = OnTheMap;

/// On the canvas, what the letters of a sign's texts cover, in the order that they were made: the name, then the gas.
std::vector<Bounds> letters_on(const Group& sign) {
    // Looks at the sign's direct children and passes over those that aren't text, such as icons.
    // Ink boxes are in the text's own coordinates, so each goes through the text's transform
    // before boxes of two texts can be compared.
    std::vector<Bounds> found;
    for (const Ref<DisplayObject>& part : sign.children()) {
        const auto* text = dynamic_cast<const Text*>(part.get());
        if (!text) continue;
        for (const Bounds& line : text->ink()) found.push_back(text->content_transform().apply(line));
    }
    return found;
}

TEST_F(Map, ATripHandsOverHalfWayAndArrivesBehindTheRoadScene) {
    new_game();
    EXPECT_FALSE(shows("townbutton"));
    // Neither this click nor the one on the options may disturb the trip: the truck leads nowhere
    // from the starting city, and the options stay shut once the truck is moving.
    pilot().click_name("map-truck");
    click_sign(kPhoenix);
    pilot().click_name("options");
    // Counted from the last click, the map is still up at 900 ms, the road scene has taken over by
    // 1200 ms, and the arrival is done by 2000 ms.
    wait(900ms);
    EXPECT_EQ(scene(), scene_id::worldmap);
    wait(300ms);
    EXPECT_EQ(scene(), scene_id::action_scene);
    // Between the handover and the arrival the world still names the city that was left, so code
    // that runs as the road scene opens can't take location() for the destination.
    EXPECT_EQ(world().location(), starting_city);
    EXPECT_EQ(trip.gas, 2);
    EXPECT_EQ(trip.cityname, "Phoenix");
    EXPECT_FALSE(trip.final_level || trip.boss);

    wait(800ms);
    EXPECT_EQ(world().location(), kPhoenix);
    EXPECT_EQ(world().previous_location(), starting_city);
    EXPECT_TRUE(world().get_city(kPhoenix).visited);
    // Arriving reveals the neighbours of the new city, and Las Vegas is one of Phoenix's.
    EXPECT_TRUE(world().get_city(kLasVegas).revealed);
}

TEST_F(Map, AnEndedGameLeavesNoArrivalPending) {
    new_game();
    click_sign(kPhoenix);
    pilot().wait_for_scene(scene_id::action_scene);
    world().gameover();
    // Far longer than the arrival needs after the handover, so one still pending would have moved
    // the player to Phoenix by now.
    wait(3s);
    EXPECT_EQ(world().location(), starting_city);
    EXPECT_TRUE(inv().items().empty());
}

TEST_F(Map, AContinuedGameShowsTheSameRoadsAndTheTownLeftToDie) {
    new_game();
    travel_to(kPhoenix);
    // Taken after the trip, because leaving changes the roads: those of the city left behind stay
    // drawn but lose their green line.
    const std::vector<Link> roads_left = world().get_city(starting_city).connect;
    restart_and_continue();

    EXPECT_EQ(world().location(), kPhoenix);
    EXPECT_EQ(world().get_city(starting_city).connect, roads_left);
    for (const Link& road : roads_left) EXPECT_TRUE(road.line_visible && !road.greenline_visible);
    EXPECT_FALSE(world().get_city(kPhoenix).link_to(starting_city)->greenline_visible);
    EXPECT_TRUE(world().get_city(kPhoenix).link_to(kLasVegas)->greenline_visible);
    // Must hold before the loop, which would pass without a single check if no sign were on show.
    ASSERT_EQ(map().signs_on_show().size(), world().get_city(kPhoenix).connect.size());
    for (const SignOnShow& sign : map().signs_on_show()) EXPECT_EQ(sign.dead_town, sign.city == starting_city);
}

TEST_F(Map, TheTruckAndTheTownButtonLeadBackIntoTown) {
    new_game();
    travel_to(kPhoenix);
    for (const char* control : {"map-truck", "townbutton"}) {
        pilot().click_name(control);
        // The way into town has already been chosen, so this click must not start a trip. Three
        // seconds would be enough for one to arrive and change the location.
        click_sign(kLasVegas);
        wait(3s);
        EXPECT_EQ(scene(), scene_id::town) << control;
        EXPECT_EQ(world().location(), kPhoenix) << control;
        show(scene_id::worldmap);
    }
}

TEST_F(Map, EverySignOfEveryCityIsOnScreenReadsClearAndTakesItsOwnClick) {
    new_game();
    const Bounds canvas{0, 0, core().env.W, core().env.H};
    for (const std::string_view language : language_ids) {
        game->kit.strings.setLanguage(language);
        for (const CityRecord& city : world().get_data()) {
            if (city.destroyed || city.index == winnipeg_city) continue;
            world().set_city(city.index);
            show(scene_id::worldmap);
            for (const SignOnShow& sign : map().signs_on_show()) {
                SCOPED_TRACE(testing::Message() << city.name << " to " << sign.city << " in " << language);
                // The union equals the canvas just when the sign lies wholly inside it. A sign
                // starting at x = -5 would stretch the union to -5 and fail.
                EXPECT_EQ(canvas.united(sign.area), canvas);
                EXPECT_EQ(sign.gas, city.link_to(sign.city)->gas);
                const auto rows = letters_on(static_cast<const Group&>(*find(fmt::format("sign-{}", sign.city))));
                // One box for the name and one for the gas. A third would mean that a text came
                // out in more pieces than expected, and with fewer the indexing below would run
                // off the end.
                ASSERT_EQ(rows.size(), 2u);
                EXPECT_FALSE(rows[0].meets(rows[1])) << "the name runs into the gas";
                // Being visible isn't enough: whatever else lies over the sign's centre, the first
                // object there that hears touches has to be the sign itself.
                const auto under = objects_under(engine().display.root(), sign.area.centre());
                const auto taker =
                    std::ranges::find_if(under, [](const auto& object) { return object->hears_touches(); });
                EXPECT_EQ((*taker)->name, "sign-" + std::to_string(sign.city));
            }
        }
    }
}

TEST_F(Map, InEveryLanguageTheGasKeepsClearOfTheIcons) {
    constexpr int kNewYork = 20;  // Its neighbours have short names.
    new_game();
    // The bare lookup is there for its effect, which is to leave a town record without customers.
    inv().ensure<TownActionData>()->towns["#albany"];  // Nobody lives there, so its sign shows a skull.
    world().set_city(kNewYork);
    for (const std::string_view language : language_ids) {
        game->kit.strings.setLanguage(language);
        show(scene_id::town);
        show(scene_id::worldmap);
        for (const Link& road : world().get_city(kNewYork).connect) {
            SCOPED_TRACE(fmt::format("{} in {}", road.city, language));
            const auto sign = static_cast<Group*>(find(fmt::format("sign-{}", road.city)).get());
            std::vector<Bounds> icons;
            std::optional<Bounds> gas;
            for (const Ref<DisplayObject>& part : sign->children()) {
                if (dynamic_cast<Picture*>(part.get())) icons.push_back(part->content_bounds());
                const auto* text = dynamic_cast<Text*>(part.get());
                // The name is a text too, so the gas is told apart by ending in the current
                // language's word for it.
                if (text && text->text().ends_with(game->kit.strings.getString("#gas"))) gas = text->content_bounds();
            }
            ASSERT_TRUE(gas);
            // Without an icon the loop below would compare nothing and pass.
            EXPECT_FALSE(icons.empty());
            for (const Bounds& icon : icons) EXPECT_LT(icon.xMax, gas->xMin);
        }
    }
}

TEST_F(Map, OnAWidePhoneTheMapCoversTheScreenInEveryCityAndAtTheStar) {
    // Comes before new_game(), since boot_as() throws the old game away together with its settings
    // and world.
    boot_as(DeviceProfile::android, {1560, 720});
    new_game(true);
    const auto expect_covered = [this](const std::string& where) {
        // Compares the left and right edges alone, as the width is what a 1560 by 720 screen has
        // in excess.
        const Bounds map = find("map")->content_bounds();
        EXPECT_LE(map.xMin, 0) << where;
        EXPECT_GE(map.xMax, core().env.W) << where;
    };
    expect_covered("the first lesson");
    travel_to(kPhoenix);
    travel_to(kLasVegas);
    // Gives the map time to pan to the star. The assertion then makes sure that the lesson is up,
    // so that the check doesn't measure an ordinary view.
    wait(5s);
    ASSERT_TRUE(shows("map-tutorial"));
    expect_covered("the goal star");
    for (const CityRecord& city : world().get_data()) {
        if (city.destroyed || city.index == winnipeg_city) continue;
        world().set_city(city.index);
        show(scene_id::worldmap);
        expect_covered(city.name);
    }
}

TEST_F(Map, TheScoreStandsClearOfTheSignsAndTheButtonsInEveryCityOnADesktopAndAWidePhone) {
    in_every_city({{DeviceProfile::desktop, {1136, 640}}, {DeviceProfile::android, {1560, 720}}}, [this] {
        const Bounds score = find("score")->content_bounds();
        for (const SignOnShow& sign : map().signs_on_show()) EXPECT_FALSE(score.meets(sign.area)) << sign.city;
        for (const char* button : {"options", kTownButton}) {
            EXPECT_FALSE(score.meets(find(button)->content_bounds())) << button;
        }
    });
}

TEST_F(Map, ACityFactLeavesTheSignsInSightAndTheHudWholeInEveryCityAndElseKeepsItsPlace) {
    // Measures the group's first child, which is the box itself, after the opening animation has
    // had 600 ms to finish.
    const auto open_fact = [this] {
        pilot().click_name("hud-city");
        wait(600ms);
        return find("city-fact")->as_group()->children().front()->content_bounds();
    };
    // Boxes that don't meet overlap in a box of negative size. Unclamped, -10 by -20 would count
    // as an area of 200, and a sign far from the fact would seem to be covered.
    const auto area = [](const Bounds& box) { return std::max(box.width(), 0.0) * std::max(box.height(), 0.0); };
    const std::initializer_list<std::pair<DeviceProfile, Size>> shapes = {{DeviceProfile::desktop, {1136, 640}},
                                                                          {DeviceProfile::android, {1560, 720}},
                                                                          {DeviceProfile::desktop, {1280, 1024}}};
    in_every_city(shapes, [&] {
        const Bounds fact = open_fact();
        // Clipping to the canvas changes nothing just when the box is wholly on it.
        EXPECT_EQ(fact.overlap({0, 0, core().env.W, core().env.H}), fact);
        EXPECT_FALSE(shows("alert-button-1")) << "the tap went through to a country";
        // Where the signs crowd the map so that none leaves the room, the box takes at most a corner of one.
        for (const SignOnShow& sign : map().signs_on_show()) {
            // A sign of 100 by 60 covers 6000, so the box has to hide less than 1500 of it.
            EXPECT_LT(area(fact.overlap(sign.area)), area(sign.area) / 4) << sign.city;
        }
        // Not a corner of the HUD, its numbers included, even where they are drawn over the box.
        for (const char* element : {"hud-health", "hud-scrap", "hud-city", "hud-cash", "hud-gas"}) {
            EXPECT_FALSE(fact.meets(find(element)->content_bounds())) << element;
        }
    });
    // Where no sign is in the way, the box stands where it always did: 90 above the bottom, and at a quarter of the
    // width where the truck is not left of the middle.
    boot_as(DeviceProfile::desktop, {1136, 640});
    new_game();
    world().set_city(kAtlanta);
    show(scene_id::worldmap);
    const Bounds fact = open_fact();
    // Here y grows downwards, which makes yMax the lower edge.
    EXPECT_DOUBLE_EQ(fact.yMax, core().env.H - 90);
    EXPECT_DOUBLE_EQ(fact.xMin, 0);
}

TEST_F(Map, ADraggedMapAlwaysComesBack) {
    new_game();
    const Point home = offset();
    const Point sea{150, 350};
    // Fifteen each way is too short to count as a drag. The offset is read without a wait, so this
    // can't be a map that moved and slid back.
    pilot().drag(sea, sea + Point{15, -15});
    EXPECT_EQ(offset(), home);

    pilot().drag(sea, sea + Point{200, 100});
    // After the release the map is still out of place, and it needs up to 750 ms to slide home.
    EXPECT_GT(offset().x, home.x + 100);
    wait(750ms);
    EXPECT_EQ(offset(), home);

    pilot().drag(sea, sea + Point{200, 100});
    // A click while the map is sliding back puts it home at once, again with no wait before the
    // check. The sign clicked next must then start a trip as usual.
    pilot().click(sea);
    EXPECT_EQ(offset(), home);
    click_sign(kPhoenix);
    EXPECT_TRUE(map().journey.under_way());
}

TEST_F(Map, MexicoSpeaksAtMostTwiceAMinute) {
    new_game();
    // The point is fixed on the map, so the map's offset is added to find it on the canvas.
    const Point sonora = offset() + Point{640, 1040};
    // The clicks fall at about 0, 16 and 32 seconds. The second is met with silence and the third
    // is answered, although it comes just 16 seconds after the second: an unanswered click doesn't
    // start the quiet time again.
    for (const bool answers : {true, false}) {
        pilot().click(sonora);
        wait(1s);
        ASSERT_EQ(shows("alert-button-1"), answers);
        if (answers) pilot().click_name("alert-button-1");
        wait(15s);
    }
    pilot().click(sonora);
    wait(1s);
    EXPECT_TRUE(reads("we already have tacos"));
}

TEST_F(Map, CanadaAnswersAFingerThatSlidesOntoIt) {
    new_game();
    const Point yukon = offset() + Point{1200, 60};
    // The press lands on the HUD and the finger reaches the country afterwards, so the answer
    // can't depend on where the touch began.
    pilot().drag(find("hud-city")->local_to_content(), yukon);
    wait(1s);
    EXPECT_TRUE(shows("alert-button-1"));
}

TEST_F(Map, TheBackKeyOpensTheOptionsAndTheSignsWorkAgainAfterANewLanguage) {
    new_game();
    pilot().key("escape");
    EXPECT_EQ(scene(), scene_id::options);
    core().messages.send_message<msg::LanguageUpdate>();
    // A new language takes the signs away at once, while the options still cover the map. They are
    // back after the wait and the resume below.
    EXPECT_TRUE(map().signs_on_show().empty());
    wait(1s);
    engine().scenes.hide_overlay();
    engine().scenes.current()->resume();
    wait(100ms);
    // This is the check itself: it waits for the arrival in Tucson, which a sign deaf to clicks
    // would never bring about.
    travel_to(kTucson);
}

TEST_F(Map, TheQuestMarkerFollowsTheQuestHeld) {
    new_game();
    const auto marker_for = [&](QuestKind kind, const char* passenger) {
        progress().quests.init();
        inv().put(std::make_shared<QuestRecord>(
            QuestRecord{.destination = kLasVegas, .kind = kind, .reward = 97, .active_passenger = passenger}));
        show(scene_id::worldmap);
        // Casting to a reference throws if the marker isn't a picture, so a wrong kind of object
        // fails the test instead of yielding a path.
        return dynamic_cast<Picture&>(*find("quest-marker")).path();
    };
    // A package shows the contraband picture even with a known passenger's name on the record. A
    // fugitive gets a portrait if the passenger is known, and the same contraband picture
    // otherwise.
    EXPECT_EQ(marker_for(QuestKind::package, "zoey"), "_gfx/road/contraband-map.png");
    EXPECT_EQ(marker_for(QuestKind::fugitive, "nobody"), "_gfx/road/contraband-map.png");
    EXPECT_EQ(marker_for(QuestKind::fugitive, "zoey"), "_gfx/map/map-zoe.png");
    pilot().click_name("quest-marker");
    wait(1s);
    // The quest left by the last call is the one described, with its kind, its destination and its
    // reward of 97.
    EXPECT_TRUE(reads("fugitive off in Las Vegas for 97"));

    progress().quests.remove_quest();
    show(scene_id::worldmap);
    EXPECT_FALSE(find("quest-marker"));
}

TEST_F(Map, AQuestMarkerByTheEdgeBringsTheMapAlongWhereTheSignsStayInView) {
    constexpr int kDallas = 6;
    for (const auto& [device, screen] :
         {std::pair{DeviceProfile::desktop, Size{1136, 640}}, std::pair{DeviceProfile::ios, Size{1334, 750}}}) {
        boot_as(device, screen);
        new_game();
        // Put in place before the map is shown, because the map picks its resting position with
        // the marker in mind.
        inv().put(std::make_shared<QuestRecord>(QuestRecord{.destination = kDallas, .kind = QuestKind::package}));
        show(scene_id::worldmap);
        SCOPED_TRACE(screen.width);
        const Bounds canvas{0, 0, core().env.W, core().env.H};
        // The marker and the signs must fit at the same time: a shift that brings Dallas into view
        // may not push a sign over the opposite edge.
        EXPECT_EQ(find("quest-marker")->content_bounds().overlap(canvas), find("quest-marker")->content_bounds());
        for (const SignOnShow& sign : map().signs_on_show()) EXPECT_EQ(sign.area.overlap(canvas), sign.area);
    }
}

TEST_F(Map, ARoadHasOneSceneryAndItsBossComesUntilBeaten) {
    new_game();
    // Moves the player to one end and makes up the link to the other by hand, so that the city
    // numbers alone decide the scenery and the boss.
    const auto between = [&](int from, int to) {
        world().set_city(from);
        return trip_params(world(), {.city = to, .gas = 1});
    };
    EXPECT_EQ(between(8, 9).scene, Scenery::desert);
    EXPECT_EQ(between(9, 8).scene, Scenery::desert);
    EXPECT_EQ(between(kPhoenix, kAlbuquerque).boss, Boss::vultureboss);

    // A reference into the inventory. On a copy, the completed flags would be lost and the vulture
    // boss would keep coming.
    BossActionData& bosses = *inv().ensure<BossActionData>();
    bosses.vultureboss.completed = bosses.devilboss.completed = true;
    EXPECT_FALSE(between(kPhoenix, kAlbuquerque).boss);
    // The last road is the exception: its boss is marked as beaten just above and still comes.
    EXPECT_EQ(between(50, winnipeg_city).boss, Boss::devilboss);
    EXPECT_TRUE(between(50, winnipeg_city).final_level);
}

TEST_F(Map, AnAbandonedTownLosesPeopleByDifficulty) {
    // The numbers are the total dead after each abandonment of a town of four. Easy adds one at a
    // time, normal takes three and then the one left, hard takes all four at once. The repeated 4
    // at the end shows that an emptied town loses nobody further.
    const std::pair<Difficulty, std::vector<std::size_t>> tolls[] = {
        {Difficulty::easy, {1, 2, 3, 4, 4}}, {Difficulty::normal, {3, 4, 4}}, {Difficulty::hard, {4, 4}}};
    for (const auto& [difficulty, dead_after_each] : tolls) {
        TownRecord town{.current_customers = std::vector<std::string>(4, "josh")};
        for (const std::size_t dead : dead_after_each) {
            abandon_town(town, difficulty, core().rnd);
            EXPECT_EQ(town.dead->size(), dead) << name_of(difficulty);
        }
    }

    // Seven are dead and 5 is the one number missing from 1 to 8. Though 40 customers are listed,
    // the next death has to be 5, added at the end: numbers aren't drawn twice, nor from beyond 8.
    TownRecord crowded{.current_customers = std::vector<std::string>(40, "josh"), .dead = {{1, 2, 3, 4, 6, 7, 8}}};
    while (!is_dead_town(crowded)) abandon_town(crowded, Difficulty::easy, core().rnd);
    EXPECT_EQ(crowded.dead->at(7), 5);
    EXPECT_EQ(std::set(crowded.dead->begin(), crowded.dead->end()), (std::set{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Map, OnlyEasyGamesWarnOfRoadsThatOutclassTheGun) {
    // What counts is how far the first zone lies beyond the second. C against B is one step and
    // still harmless, D is two and gives some danger, E is three and gives great danger. Without a
    // second zone there is nothing to compare, so even J raises no warning.
    EXPECT_EQ(road_danger(Zone::A, Zone::D), Danger::none);
    EXPECT_EQ(road_danger(Zone::C, Zone::B), Danger::none);
    EXPECT_EQ(road_danger(Zone::D, Zone::B), Danger::some);
    EXPECT_EQ(road_danger(Zone::E, Zone::B), Danger::great);
    EXPECT_EQ(road_danger(Zone::J, std::nullopt), Danger::none);

    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::normal}) {
        new_game(false, difficulty);
        // Set after new_game(), which shows the map with the zones as they were. The second show()
        // draws the road again with the new zone.
        world().get_city(kTucson).zone = Zone::J;
        show(scene_id::worldmap);
        // Compares the two roads with each other, so the test doesn't depend on particular
        // colours.
        EXPECT_EQ(find("open-road-3")->fill != find("open-road-2")->fill, difficulty == Difficulty::easy);
    }
}

class MapLessons : public OnTheMap {
protected:
    // Starts the first lesson before the test body runs. A test that boots another device loses
    // this game and has to start its own.
    MapLessons() { new_game(true); }

    // Looks up the step's text in the current language, so it also works after a change of
    // language.
    bool teaches(int step) { return reads(text("#world_tutorial_mobile", step)); }
    void expect_refused(const std::string& control) {
        pilot().click_name(control);
        // By this time a trip would have reached the road scene or still be under way, and the
        // check below catches both.
        wait(1200ms);
        EXPECT_TRUE(scene() == scene_id::worldmap && !map().journey.under_way()) << control;
    }
    void reach_the_star_lesson() {
        travel_to(kPhoenix);
        travel_to(kLasVegas);
        wait(2500ms);
    }

    /// "KIND: A [BOUNDS] in HOLDER, B [BOUNDS] in HOLDER, at [BOUNDS]", back to front, for finding them in the code.
    static std::string described(const LayoutFault& fault) {
        const auto edges = [](const Bounds& box) {
            return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", box.xMin, box.yMin, box.xMax, box.yMax);
        };
        std::string line(name_of(fault.kind));
        for (const LayoutPart& part : fault.parts) {
            const DisplayObject& object = *part.object;
            const Group* holder = object.parent();
            // An object may have no parent, or one without a name. Both print as (unnamed).
            line += fmt::format(" {} {} in {},", object.name.empty() ? "(unnamed)" : object.name, edges(part.whole()),
                                holder && !holder->name.empty() ? holder->name : "(unnamed)");
        }
        return line + " at " + edges(fault.area);
    }
};

TEST_F(MapLessons, LeadToLasVegasAndTheStarAndThenStayOff) {
    EXPECT_TRUE(teaches(1));
    expect_refused("sign-3");
    expect_refused("map-truck");
    const Point first_offset = offset();
    // The check falls while the finger is still down. After the release a map that had moved would
    // slide home and hide the difference.
    pilot().press({150, 350});
    pilot().move({300, 400});
    EXPECT_EQ(offset(), first_offset);
    pilot().release();

    travel_to(kPhoenix);
    EXPECT_TRUE(teaches(2));
    expect_refused("townbutton");
    travel_to(kLasVegas);
    // Noted before the map pans away to the star, as the place it has to return to.
    const Point home = offset();
    expect_refused("sign-2");
    wait(2s);
    EXPECT_TRUE(teaches(3));

    pilot().click_name("goal-star");
    wait(3500ms);
    EXPECT_TRUE(teaches(4));
    // The way back is an animation, so the offset may differ from the start by less than one unit.
    EXPECT_LT((offset() - home).length(), 1);
    restart_and_continue();
    // Finishing the lessons switches the setting itself off, and that outlasts the restart. The
    // trip that follows shows that the signs are free again.
    EXPECT_FALSE(core().settings.ftue_on || shows("map-tutorial"));
    travel_to(kPhoenix);
}

TEST_F(MapLessons, KeepTheirArrowsOffTheDisplayAndTheirBubblesOffTheMapOnEveryShape) {
    const std::pair<DeviceProfile, Size> shapes[] = {
        {DeviceProfile::desktop, {1136, 640}},  {DeviceProfile::desktop, {1024, 768}},
        {DeviceProfile::desktop, {1280, 1024}}, {DeviceProfile::android, {1560, 720}},
        {DeviceProfile::ios, {1334, 750}},      {DeviceProfile::tablet, {1024, 768}}};
    for (const auto& [device, screen] : shapes) {
        boot_as(device, screen);
        new_game(true);
        // The lesson shows on the map's first frame, while the display is still sliding in and the signs fading in,
        // and is placed where they come to rest.
        const auto open_map_and_expect_clear = [this](const char* step) {
            // Leaves the map first, so that going back opens it anew and there is a first frame to
            // look at. go_to() is used for that because show() would wait a whole second.
            show(scene_id::town);
            engine().scenes.go_to(scene_id::worldmap);
            wait(kStep);
            SCOPED_TRACE(testing::Message()
                         << step << " on " << pilot().canvas().width << "x" << pilot().canvas().height);
            // An assertion that fails inside a lambda ends just the lambda, so the remaining steps
            // still run and report under their own trace.
            ASSERT_TRUE(shows("map-tutorial") && shows("tutorial_arrow")) << "on the first frame";
            wait(1s);  // For the display to land and the bubble to pop in.
            // Each fault is added as a failure of its own, so one run lists them together.
            for (const LayoutFault& fault : LayoutCheck(pilot()).faults()) ADD_FAILURE() << described(fault);
            const Bounds arrow = find("tutorial_arrow")->content_bounds();
            for (const Sighting& seen : pilot().visible()) {
                if (seen.object->name.starts_with("hud-")) {
                    EXPECT_FALSE(arrow.meets(seen.area)) << seen.object->name;
                }
            }
        };
        open_map_and_expect_clear("Phoenix");
        // Not travel_to(), which would open the map itself and use up the first frame of the next
        // lesson.
        click_sign(kPhoenix);
        pilot().wait_until([&] { return world().location() == kPhoenix; }, "the arrival", 5s);
        open_map_and_expect_clear("Las Vegas");
        // With 1 gas left the Las Vegas lesson gives way to the one that points back to town.
        inv().setItemCount("gas", 1);
        open_map_and_expect_clear("the pump");
    }
}

TEST_F(MapLessons, SendAPlayerShortOfGasBackToThePump) {
    inv().setItemCount("gas", 1);
    // The first trip goes through even with 1 gas. The shortage shows in Phoenix, where the
    // alternative text takes the place of lesson two.
    travel_to(kPhoenix);
    EXPECT_TRUE(reads(text("#world_tutorial_alt", 2)));
    expect_refused("sign-41");
    // Ordinarily the second lesson refuses this button. Short of gas, it is the way on.
    pilot().click_name("townbutton");
    pilot().wait_for_scene(scene_id::town);
    inv().setItemCount("gas", 2);
    show(scene_id::worldmap);
    EXPECT_TRUE(teaches(2));
    // Lessons that aren't finished survive a restart and go on at the same step.
    restart_and_continue();
    EXPECT_TRUE(teaches(2));
}

TEST_F(MapLessons, PanToTheStarAgainAfterAChangeOfLanguage) {
    reach_the_star_lesson();
    core().messages.send_message<msg::LanguageUpdate>();
    // Covers building the map again and the whole pan, which starts from the beginning.
    wait(4500ms);
    EXPECT_TRUE(teaches(3));
    pilot().click_name("goal-star");
    // The lessons count as over from the click itself, before the map has travelled back.
    EXPECT_FALSE(map().tutorial.active());
}

TEST_F(MapLessons, StartOverWithANewGameLeftOnTheRoad) {
    click_sign(kPhoenix);
    pilot().wait_for_scene(scene_id::action_scene);
    // Starts a new game while the arrival in Phoenix is still due. The two shows take two seconds,
    // long enough for it to strike, and it must not carry the new game on to lesson two.
    new_game_setup(world());
    show(scene_id::town);
    show(scene_id::worldmap);
    EXPECT_TRUE(teaches(1));
}

}  // namespace
}  // namespace pellvane::test
