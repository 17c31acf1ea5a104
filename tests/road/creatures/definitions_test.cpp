/*
 * Checks that the table of entities agrees with the pictures, sounds, texts and zones that it
 * refers to, and plays through what roadside things and obstacles do to the truck and to each
 * other. The tests share one fixture under three names. Most of them use `meet` to put an entity
 * into a lane at a given x, let time pass or deal damage, and then read the blows to the truck,
 * the drops or what is showing. The truck drives in lane 5, so an entity in another lane is out of
 * its way.
 */
#include "core/catalogue.hpp"
#include "road/creatures/billboard.hpp"
#include "road/creatures/fixture.hpp"
#include "road/stage/zones.hpp"

namespace pellvane::test {
namespace {

using Definitions = AmongCreatures;
using Roadside = AmongCreatures;
using Obstacles = AmongCreatures;

TEST_F(Definitions, NameOnlyFramesPicturesSoundsItemsAndTextsThatExist) {
    for (const auto& [id, kind] : services.definitions.all()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(game.kit.strings.find(kind.name_id));
        for (const Sequence& sequence : kind.animation.animations) {
            for (const std::string& frame : sequence.frames)
                EXPECT_FALSE(view->add_frame(kind.animation, frame)->missing()) << frame;
        }
        std::vector<std::string> pictures = joined({kind.gibs, kind.unique_gibs});
        if (!kind.image.empty()) pictures.push_back(kind.image);
        for (const DeathBit& drop : kind.death_bits) {
            pictures.push_back(picture_of(drop));
            EXPECT_TRUE(catalogue().find(drop.reward.bit)) << drop.reward.bit;
        }
        for (const std::string& path : pictures) EXPECT_FALSE(view->add_picture(path)->missing()) << path;
        for (const std::string& sound :
             {kind.hit_sound, kind.hit_sound_alt, kind.attack_sound, kind.death_sound, kind.background_sound}) {
            // An empty name stands for no sound and is allowed. Any other must be known.
            EXPECT_TRUE(sound.empty() || Sounds::knows(sound)) << sound;
            game.kit.sound.load_specific(sound);
        }
        EXPECT_GT(new_icon(services, *view, id)->width(), 0);
    }
}

TEST_F(Definitions, CoverEveryZone) {
    for (std::size_t index = 0; index < kZoneCount; ++index) {
        const ZoneRecord& zone = zone_record(static_cast<Zone>(index));
        std::vector<std::string> ids = zone.animals;
        // These three lists carry weights, which do not matter here: even the rarest entry must
        // have a definition.
        for (const WeightedList* list : {&zone.enemies, &zone.extras, &zone.hazards}) {
            for (const WeightedEntity& entry : list->entries) ids.push_back(entry.id);
        }
        for (const std::string& id : ids) EXPECT_TRUE(services.definitions.find(id)) << id;
    }
}

TEST_F(Definitions, DropWhatTheyAreWorth) {
    const std::vector<std::tuple<std::string, int, int>> yields{
        {"cow", 1, 1},        {"pig", 1, 1},         {"zombie", 1, 1},     {"bear", 1, 1},
        {"spiderbaby", 0, 0}, {"billboard", 0, 0},   {"tumbleweed", 0, 0}, {"boombarrel", 3, 5},
        {"roadsign", 5, 7},   {"scrapheap", 10, 15}, {"rocks", 0, 0},      {"junkerhulk", 0, 0}};
    for (const auto& [kind, least, most] : yields) {
        // Clears away what the kind before it dropped, so that `drops` counts this one alone. Both
        // bounds are included: a road sign may leave 5, 6 or 7 pieces.
        stage->loot_layer->remove_children();
        meet(kind, 4, 900)->take_damage(DamageAmount::max());
        EXPECT_TRUE(between(drops(), least, most)) << kind;
    }
}

TEST_F(Obstacles, CostAShareOfTheTrucksHealth) {
    // Lists the blows in the order in which they fall, not their sum: spikes hit twice for 800
    // each, and a junker hulk does not hurt at all.
    const std::vector<std::pair<std::string, std::vector<int>>> costs{
        {"scrapheap", {500}},   {"trashcan", {100}},           {"rocks", {3300}},
        {"spikes", {800, 800}}, {"antboss_pit", {2000, 2000}}, {"junkerhulk", {}}};
    for (const auto& [kind, expected] : costs) {
        // A fresh trip for each kind, so that no damage carries over from the one before.
        set_out();
        const auto obstacle = meet(kind, 5, 700);
        EXPECT_EQ(blows_until([&] { return obstacle->removed(); }), expected) << kind;
    }
}

TEST_F(Obstacles, SpareCartWheelsAndThenShowNoWarning) {
    EXPECT_EQ(count_in(*meet("spikes", 4, 700), "spike_trap"), 2);
    // With these tires the truck passes over spikes and pits unharmed, so the warning beside the
    // trap goes: one picture is left of the two above.
    set_out({"westerntires"});
    const auto spikes = meet("spikes", 5, 700);
    EXPECT_EQ(count_in(*spikes, "spike_trap"), 1);
    ASSERT_TRUE(until_gone(meet("antboss_pit", 5, 900)));
    EXPECT_EQ(damage_taken(), 0);
}

TEST_F(Obstacles, APitSwallowsWalkersAndLootButNotFlyers) {
    // On a standing road the pit stays at 700, and whatever reaches it gets there by its own
    // movement.
    halt();
    const auto pit = meet("antboss_pit", 4, 700);
    const auto walker = meet("speeter", 4, 850);
    const auto frog = meet("frogles", 4, 705);
    const auto bird = meet("vulturebomb", 4, 760);
    stage->drops.create_collectable_bits({.at = {675, pit->y - 30}, .lane = 4, .death_bits = {meat_drop("antmeat")}});
    // Moves the loot right over the pit, so the outcome does not depend on where the drop came to
    // lie.
    stage->loot_layer->children().at(0)->x = pit->x;
    // Sets the frog on fire without killing it. A burning creature has to fall in like any other.
    frog->take_damage(1, {.flame = true});

    ASSERT_TRUE(until([&] { return walker->do_remove; }));
    EXPECT_EQ(walker->sprite->sequence(), "airborne");
    EXPECT_NEAR(walker->local_to_content().x, pit->x, 70);
    engine.advance(550ms);
    EXPECT_TRUE(walker->removed() && frog->removed());
    EXPECT_FALSE(bird->removed());
    // What a pit swallows leaves no loot and does not count as a kill.
    EXPECT_EQ(drops(), 0);
    EXPECT_EQ(stage->entities.action_stats.kills, 0);
}

TEST_F(Obstacles, RocksThatFallIntoAPitTakeTheScoopWithThem) {
    set_out({kMonsterScoop});
    meet("antboss_pit", 4, 900);
    // Only 48 units from the pit and in the same lane, so the rocks fall in without the truck
    // touching either. The scoop is lost all the same.
    const auto rocks = meet("rocks", 4, 948);
    engine.advance(600ms);
    EXPECT_TRUE(rocks->dead && rocks->removed());
    EXPECT_FALSE(player->upgrades.has(kMonsterScoop));
}

TEST_F(Roadside, BarrelsSetEachOtherOffAcrossLanes) {
    // The second barrel is one lane and 180 units away from the first. The monster is 270 units
    // from the second barrel and the cow 520, which is out of reach.
    const auto first = meet("boombarrel", 4, 700);
    const auto second = meet("boombarrel", 5, 880);
    const auto near = meet("doommonster", 5, 1150);
    const auto far = meet("cow", 5, 1400);
    first->take_damage(50);
    // No time has passed since the hit: the second barrel goes off within the same call.
    EXPECT_TRUE(second->dead);
    EXPECT_TRUE(between(near->max_health - near->health, 350, 450));
    EXPECT_EQ(far->health, 20);
    EXPECT_EQ(damage_taken(), 0);
}

TEST_F(Roadside, ABarrelHurtsATruckAtMostOneLaneAway) {
    // Lane 3 is two lanes from the truck, so the blast must not reach it. The barrel rammed below
    // costs a single blow, not one for the collision and another for the blast.
    meet("boombarrel", 3, 300)->take_damage(50);
    EXPECT_EQ(damage_taken(), 0);
    const auto rammed = meet("boombarrel", 5, 600);
    const auto blows = blows_until([&] { return rammed->removed(); });
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_TRUE(between(blows[0], 1000, 1499));
}

TEST_F(Roadside, ATumbleweedWandersOverTheRoadLanesOnly) {
    // Far enough out that the weed does not leave the stage during the four minutes of watching.
    const auto weed = meet("tumbleweed", 5, 100000);
    std::set<int> visited;
    // The comma makes the condition false at every step, so this runs for the full time and notes
    // each lane on the way.
    until([&] { return visited.insert(weed->lane), false; }, 240s);
    EXPECT_EQ(visited, (std::set{4, 5, 6}));
    EXPECT_TRUE(between(weed->y, stage->lane(4).y - 63, stage->lane(6).y - 31));
}

TEST_F(Roadside, ASignLosesItsBeardOnce) {
    const std::string portrait = "_gfx/entities/collectable/billboard/credits_marzolt";
    const auto sign = entity_cast<Billboard>(meet("billboard", 3, 700));
    sign->init_sign({.img = portrait + ".png", .title = "#art", .name = "M", .beard = portrait + "_shaved.png"});
    sign->take_damage(1);
    sign->take_damage(1);
    EXPECT_EQ(showing("marzolt_shaved"), 1);
    // The second hit adds no hair: the six pieces are those of the first.
    EXPECT_EQ(showing("tovel_hair"), 6);
}

TEST_F(Roadside, AnEndlessTipStopsShrinking) {
    const auto sign = entity_cast<Billboard>(meet("billboard", 3, 700));
    std::string tip;
    while (tip.size() < 4000) tip += "taco ";
    // The tip holds 800 words, far more than the sign can take at a readable size. The lettering
    // must stop at size 10 and not shrink towards nothing.
    sign->init_garage_tutorial_sign(tip);
    const auto& parts = sign->children();
    // The text is the last child but one. If the order of the parts changes, the cast to a
    // reference throws.
    EXPECT_EQ(dynamic_cast<Text&>(*parts[parts.size() - 2]).font_size(), 10);
}

}  // namespace
}  // namespace pellvane::test
