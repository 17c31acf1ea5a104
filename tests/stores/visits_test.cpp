// The shop and the garage, played with the mouse.

#include "road/truck/truck_data.hpp"
#include "stores/fixture.hpp"

namespace pellvane::test {
namespace {

using Lines = std::vector<store::Cart::Line>;
using Shop = InStore;
using Garage = InStore;

// Follows one cart through being filled, refused, partly emptied and paid for. The money and goods
// are checked only after the reload, so a purchase that did not last beyond the running game would
// fail here.
TEST_F(Shop, ACartIsFilledRefusedPartlyEmptiedAndPaidFor) {
    stock_shop({"onions", "mold", "beans"});
    have({{"cash", 25}});
    enter("shop");
    // The sixth tap, a second mold, is more than 25 cash can bear. It brings the refusal and
    // leaves the cart at two onions, one mold and two beans.
    for (const char* id : {"onions", "mold", "onions", "beans", "beans", "mold"}) tap(std::string("good-") + id);
    EXPECT_EQ(view().speech, text("#jocco-strapped"));
    EXPECT_EQ(view().cart, (Lines{{"onions", 2}, {"mold", 1}, {"beans", 2}}));

    // The x is read while the mold still stands in the cart, because its last piece goes with the
    // next tap. The beans must then close up into that slot.
    const double middle_slot = find("cart-mold")->x;
    tap("cart-mold");
    tap("cart-onions");
    EXPECT_EQ(find("cart-beans")->x, middle_slot);
    // After 100ms the question is up but its buttons take no clicks yet, so this yes is lost. The
    // escape then closes the question with nothing paid, and one onion and two beans still make
    // 13.
    tap("keeper", 100ms);
    tap("answer-yes");
    EXPECT_EQ(view().question, text("#jocco-buy")) << "the buttons had not faded in";
    escape();
    EXPECT_EQ(view().total, 13);

    // The counter leads to the same question as the keeper. Paying 13 of the 25 cash leaves 12,
    // and the onion and the mold that were put back are not among the goods counted after the
    // reload.
    tap("counter");
    answer("yes", 0ms);
    wait_for_town();
    EXPECT_TRUE(arrivals[0].fromStore);
    EXPECT_EQ(arrivals[0].townType, Scenery::snow);
    reload();
    EXPECT_EQ((std::vector{count("cash"), count("onions"), count("beans"), count("mold")}), (std::vector{12, 1, 2, 0}));
}

TEST_F(Shop, TheGoldenFanMovesFromTheShelfToTheWall) {
    stock_shop({"onions", "golden-fan"});
    have({{"cash", 5000}});
    enter("shop");
    tap("price-golden-fan");
    tap("good-golden-fan");
    tap("keeper");
    answer("yes");
    wait_for_town();
    // The bought fan is not kept as an inventory item: its owner's record is the city's entry in
    // golden_fans. That entry must outlast the visit, since the next one shows the fan as
    // something to tap and has only the onions left for sale.
    EXPECT_FALSE(inv().getItem("golden-fan"));
    EXPECT_TRUE(core().player_data.golden_fans.contains(kCity));

    enter("shop");
    EXPECT_EQ(view().goods.size(), 1u);
    tap("fan");
    EXPECT_EQ(view().speech, text("#jocco-fan-golden"));
}

// A robbed shelf, 41 asadameat and a stranded truck all give Jocco something to say. The waits pin
// the order: at six seconds the lament is up with no question, and the offers follow one by one.
TEST_F(Shop, SurplusIsOfferedAfterTheLamentAndBeforeTheRescue) {
    shop().shelves[0].robbed = true;
    have({{"asadameat", 41}, {"cheese", 10}});
    strand();
    enter("shop");
    wait(6000ms);
    EXPECT_EQ(view().speech, text("#jocco-wasrobbed"));
    EXPECT_EQ(view().question, "");
    wait(1500ms);
    // This yes sells the surplus: of 41 asadameat 20 stay, and the other 21 bring 10 scrap. The no
    // that follows turns down the rescue, so the ten cheese are untouched.
    answer("yes");
    EXPECT_EQ(view().question, text("#jocco-take-condiments"));
    answer("no");
    escape();
    wait_for_town();
    reload();
    EXPECT_EQ((std::vector{count("asadameat"), count("scrap"), count("cheese")}), (std::vector{20, 10, 10}));
}

TEST_F(Shop, BackIsIgnoredWhileTheMachineIsHeldDown) {
    stock_shop({}, true);
    shop().shelves[0].robbed = true;
    have({{"asadameat", 41}});
    enter("shop");
    Pilot pilot(engine());
    const Point machine = pilot.find_name("slot-machine")->area.centre();
    // The button is still down when back is pressed. The mouse then moves 400 units off before the
    // release, so that the release does not count as a tap that opens the machine. The visit must
    // run on to its question as if nothing had been pressed.
    pilot.press(machine);
    escape();
    pilot.move(machine + Point{0, 400});
    pilot.release();
    wait(100ms);
    EXPECT_EQ(view().speech, text("#jocco-wasrobbed"));
    wait(7500ms);
    EXPECT_FALSE(view().question.empty());
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(Shop, NowAndThenJoccoComesUpFromUnderTheCounterAndBuysNoMeat) {
    // So much meat normally brings a question as soon as the shop is entered, which is how the
    // loop below tells the usual visit from the rare one.
    have({{"asadameat", 99}});
    enter("shop");
    // Enters again until a visit opens without a question. The limit of 500 ends the loop if that
    // visit does not turn up, and the checks on the keeper's height and the question then decide
    // the test.
    for (int visit = 0; visit < 500 && !view().question.empty(); ++visit) enter("shop");
    const double hidden = find("keeper")->y;
    wait(7s);
    const double peeking = find("keeper")->y;
    wait(2s);
    // A smaller y is higher on the screen: he is higher at seven seconds than at the start, and
    // higher again at nine.
    EXPECT_LT(peeking, hidden);
    EXPECT_LT(find("keeper")->y, peeking);
    EXPECT_EQ(view().question, "");
}

TEST_F(Shop, TheBackKeyWorksAgainAfterTheRecipeBook) {
    enter("shop");
    tap("book", 2s);
    // The first escape closes the book and must not leave the shop too. Only the second one, after
    // the book has had time to go, gives the single arrival in town.
    escape(3s);
    EXPECT_TRUE(arrivals.empty());
    escape(1s);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(Shop, TheTutorialPlaysThrough) {
    inv().ensure<Ftue>()->enabled = true;
    world().set_city(2);
    // A city with a quest offers a package after a purchase, which would come between paying and
    // the town.
    world().get_current_city_data().quest = nullptr;
    have({{"cash", 20}});
    enter("shop");
    // None of these three may answer yet: the tutorial must still be asking for its first step
    // afterwards.
    for (const char* name : {"back", "book", "keeper"}) tap(name);
    EXPECT_TRUE(reads("twice"));
    // The third pick is ignored, so the cart holds two cheese however often the player taps.
    for (int pick = 0; pick < 3; ++pick) tap("good-cheese");
    EXPECT_EQ(view().cart, (Lines{{"cheese", 2}}));
    // The step follows the cart and can go backwards: with one cheese left it is step 3, and with
    // an empty cart the player is back at step 1.
    tap("cart-cheese");
    EXPECT_EQ(view().tutorial_step, 3);
    tap("cart-cheese");
    EXPECT_EQ(view().tutorial_step, 1);

    for (const char* name : {"good-cheese", "good-cheese", "cart-cheese", "keeper"}) tap(name);
    // Refusing to pay does not end the tutorial or lose the cart. It asks for the payment again,
    // and only the finished purchase marks it completed in the save.
    answer("no");
    EXPECT_TRUE(reads("to pay"));
    tap("keeper");
    answer("yes");
    wait_for_town();
    reload();
    EXPECT_TRUE(inv().ensure<ShopFtue>()->completed);
}

TEST_F(Shop, TheTutorialWaitsForAPlayerWhoCanAffordIt) {
    inv().ensure<Ftue>()->enabled = true;
    stock_shop({"mold", "onions"});
    // With 5 cash the shop behaves as usual: goods can be picked, the keeper asks for payment, and
    // back asks about the filled cart, none of which the tutorial would allow at its start. One
    // cash more, at the next visit, starts it at step 1.
    have({{"cash", 5}});
    enter("shop");
    for (const char* name : {"good-onions", "keeper"}) tap(name);
    answer("no");
    tap("back");
    answer("yes");
    wait_for_town();

    have({{"cash", 6}});
    enter("shop");
    EXPECT_EQ(view().tutorial_step, 1);
}

TEST_F(Garage, ACartIsFilledRefusedPartlyEmptiedAndPaidFor) {
    stock_garage({"garage-rocket", "meatfan", "epicshield", "insaneshield", "toolkit", "steeltires"});
    inv().ensure<CurrentTruck>()->parts = {"steelshield"};
    const auto price = [this](const char* id) { return core().prices.get_garage_price(id); };
    // Enough for two rockets and the shield with 1 scrap over, so that the meatfan is refused
    // whatever the price list says.
    const int scrap = 2 * price("garage-rocket") + price("epicshield") + 1;
    have({{"scrap", scrap}, {"rockets", 1}});
    enter("garage");
    for (const char* name : {"good-garage-rocket", "good-garage-rocket", "good-epicshield"}) tap(name);
    EXPECT_TRUE(view().speech.starts_with("BEWARE"));
    // A shield is a single piece: once in the cart it is gone from the shelf, and taking it out of
    // the cart puts it back there. Rockets can be picked again and again.
    EXPECT_FALSE(sees("good-epicshield"));
    tap("good-meatfan");
    EXPECT_EQ(view().speech, text("rovaz-nogo"));
    EXPECT_EQ(view().cart, (Lines{{"garage-rocket", 2}, {"epicshield", 1}}));

    tap("cart-epicshield");
    EXPECT_TRUE(sees("good-epicshield"));
    // Back asks about the filled cart and escape declines, so the cart is still there for the
    // picks that follow.
    tap("back");
    escape();
    tap("good-epicshield");
    tap("cart-garage-rocket");
    tap("keeper", 0ms);
    // The rocket is tapped right after paying and must not count. From 2r + e + 1 scrap one rocket
    // and the shield leave r + 1; a late second rocket would leave 1 and raise the rockets to 3.
    tap("good-garage-rocket", 0ms);
    EXPECT_NEAR(wait_for_town().count(), 2100, 100);
    reload();
    EXPECT_EQ(count("scrap"), price("garage-rocket") + 1);
    EXPECT_EQ(count("rockets"), 2);
    // The new shield takes the place of the steelshield fitted at the start instead of joining it.
    EXPECT_EQ(get_current_truck_parts(core()), std::vector<std::string>{"epicshield"});
}

TEST_F(Garage, ARepairPlaysItsShowAndIsSavedAtOnce) {
    stock_garage({"toolkit"});
    have({{"scrap", 50}, {"health", 740}});
    // The world is already running with a sideways pull when the garage is entered, so the show
    // has to cope with physics that something else has started and set.
    engine().physics.start();
    engine().physics.set_gravity({-20, 0});
    enter("garage");
    wait(2s);
    EXPECT_EQ(view().speech, text("#rovaz-fix-truck"));
    tap("good-toolkit");
    tap("keeper", 5s);
    EXPECT_FALSE(sees("keeper"));
    EXPECT_TRUE(sees("scrap-piece"));
    // Back during the show neither skips nor repeats anything. Reading the inventory from the save
    // at this point proves that the repair was written before the show ended: health went from 740
    // to 1000 and the toolkit took 35 of 50 scrap.
    escape(0ms);
    inv().read();
    EXPECT_EQ((std::vector{count("health"), count("scrap")}), (std::vector{1000, 15}));
    EXPECT_NEAR(wait_for_town().count(), 6100, 100);
    // The pieces that fell during the show must be gone from the physics world once the garage is
    // left.
    EXPECT_EQ(engine().physics.body_count(), 0u);
}

TEST_F(Garage, ATruckIsBoughtOnceItCanBePaidFor) {
    stock_garage({"garage-rocket"}, true);
    inv().ensure<CurrentTruck>()->parts = {"panel-heavy"};
    have({{"scrap", 140}, {"health", get_current_max_health(core())}});
    enter("garage");
    wait(8500ms);
    // The truck costs 200, so a player with 140 scrap is told of the 60 still lacking.
    EXPECT_TRUE(reads("the 60 scrap"));
    tap("good-truck-typical", 1s);
    answer("yes");
    EXPECT_EQ(view().speech, text("rovaz-nogo"));

    have({{"scrap", 250}});
    wait(4s);
    // A rocket waits in the cart when the truck is bought. The truck is paid for alone: 250 less
    // 200 leaves 50 scrap and no rocket.
    tap("good-garage-rocket");
    tap("good-truck-typical");
    answer("yes");
    // The sale is under way, so the machine must not open over it.
    tap("slot-machine");
    EXPECT_EQ(engine().scenes.overlay_name(), "");
    wait_for_town();
    reload();
    EXPECT_EQ(get_current_truck_type(core()), "truck-typical");
    EXPECT_EQ((std::vector{count("scrap"), count("rockets")}), (std::vector{50, 0}));
    // The heavy panel moves to the new truck, so its full health lies above the bare truck's own
    // value, and the truck is handed over with all of it.
    EXPECT_GT(count("health"), get_truck_data("truck-typical")->health);
    EXPECT_EQ(count("health"), get_current_max_health(core()));
}

TEST_F(Garage, APhoneSellsGunsToTheLastTruck) {
    inv().ensure<CurrentTruck>()->type = "truck-chrome";
    inv().ensure<CurrentTruck>()->weapon = "m16";
    have({{"scrap", 300}, {"health", get_current_max_health(core())}});
    // Written before the reload so that the phone's game starts with this truck and weapon.
    inv().write();
    reload(DeviceProfile::ios);
    world().set_city(winnipeg_city);
    enter("garage");
    tap("good-shotgun");
    tap("keeper", 0ms);
    EXPECT_NEAR(wait_for_town().count(), 3150, 100);
    EXPECT_EQ(get_current_truck_weapon(core()), "shotgun");
}

TEST_F(Garage, AnUrgentLineHoldsOffOthersOnlyWhileItIsUp) {
    stock_garage({"toolkit"}, true);
    strand();
    // Eight cash is exactly one pull at the garage's machine, so the stranded player can be told
    // to play for gas although the truck is also badly damaged.
    have({{"cash", 8}, {"scrap", 5}, {"health", 100}});
    enter("garage");
    wait(3s);
    EXPECT_EQ(view().speech, text("#rovaz-play-slots-for-gas"));
    tap("hud-scrap_gar");
    EXPECT_EQ(view().speech, text("#rovaz-yourscrap"));
    tap("price-toolkit");
    EXPECT_EQ(view().speech, text("#desc-toolkit"));
}

TEST_F(Garage, TheTutorialPlaysThroughWithoutScrapAndAcrossARestart) {
    inv().ensure<Ftue>()->enabled = true;
    have({{"rockets", 10}});
    enter("garage");
    // Taps on anything but the current target are ignored, or the first bubble would not be the
    // one about the price sign when the loop begins.
    for (const char* name : {"back", "good-garage-rocket", "good-truck-typical", "keeper"}) tap(name);
    // Each pair gives words from a step's bubble and the one object whose tap leads on to the next
    // step.
    const std::pair<const char*, const char*> steps[] = {{"price sign", "price-garage-rocket"},
                                                         {"the rocket to put", "good-garage-rocket"},
                                                         {"put it back", "cart-garage-rocket"},
                                                         {"Trucks are for sale", "good-truck-typical"}};
    for (const auto& [words, target] : steps) {
        EXPECT_TRUE(reads(words)) << words;
        tap(target, 1s);
    }
    EXPECT_FALSE(sees("good-garage-rocket"));
    const auto goods = view().goods;

    // Restarting in the middle must bring the player back to step 5 with as many goods as before.
    // The tutorial counts as completed only after the keeper's last bubble has been seen and the
    // garage left.
    reload();
    enter("garage");
    EXPECT_EQ(view().tutorial_step, 5);
    EXPECT_EQ(view().goods.size(), goods.size());
    tap("keeper", 2s);
    EXPECT_TRUE(reads("That's all"));
    tap("back");
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_FALSE(find("tutorial-step"));
    reload();
    EXPECT_TRUE(inv().ensure<GarageFtue>()->completed);
}

TEST_F(Garage, TheTutorialsLastBubbleIsWideAndLeavesTheGoodsTheCounterAndTheMachineInSight) {
    const std::pair<DeviceProfile, std::optional<Size>> shapes[] = {
        {DeviceProfile::desktop, std::nullopt},
        {DeviceProfile::android, Size{1560, 720}},
        {DeviceProfile::desktop, Size{1024, 768}},
        {DeviceProfile::tablet, Size{2048, 1536}},
    };
    for (const auto& [device, screen] : shapes) {
        reload(device, screen);
        inv().ensure<Ftue>()->enabled = true;
        *inv().ensure<GarageFtue>() = {};
        // Without the tutorial's rocket it starts at Rovaz, in a room full of things to tap.
        stock_garage({"toolkit", "steelshield", "panel-light", "steeltires", "meatfan", "insaneshield"}, true);
        enter("garage");
        ASSERT_EQ(view().tutorial_step, 5);
        tap("keeper", 600ms);
        ASSERT_TRUE(reads("That's all"));

        const Size canvas = Pilot(engine()).canvas();
        const std::string shape = std::to_string(int(canvas.width)) + "x" + std::to_string(int(canvas.height));
        const Bounds bubble = find("tutorial-bubble")->content_bounds();
        // The overlap with the canvas equals the bubble itself only if no part of it sticks out.
        EXPECT_EQ(Bounds(0, 0, canvas.width, canvas.height).overlap(bubble), bubble) << shape;
        EXPECT_GT(bubble.width(), bubble.height()) << shape;
        int spared = 0;
        for (const Sighting& seen : Pilot(engine()).visible()) {
            const std::string& name = seen.object->name;
            Bounds kept = seen.object->content_bounds();
            // A tap on the machine lands in its middle, on its reels.
            if (name == "slot-machine") kept = Bounds::around(kept.centre(), {100, 100});
            if (!name.starts_with("good-") && !name.starts_with("price-") && name != "slot-machine" &&
                name != "counter") {
                continue;
            }
            ++spared;
            EXPECT_FALSE(bubble.meets(kept)) << name << " at " << shape;
        }
        // Six goods and the truck make seven, their signs seven more, and the machine and the
        // counter bring it to 16. The count keeps the test from passing because an object was not
        // found and so was not compared.
        EXPECT_EQ(spared, 16) << "the goods, the truck, their signs, the machine and the counter";
    }
}

/// What Jocco and Rovaz do alike.
class EitherStore : public InStore, public ::testing::WithParamInterface<std::string> {
protected:
    bool in_shop() const { return GetParam() == "shop"; }
    std::string line(const std::string& id) { return text(((in_shop() ? "#jocco-" : "#rovaz-") + id).c_str()); }

    // Fills both stores, whichever one is under test, because the rescue test visits the other one
    // first.
    void stock(bool slot_machine = false) {
        stock_shop({"beans"}, slot_machine);
        stock_garage({"garage-rocket"}, slot_machine);
    }

    void pick() { tap(in_shop() ? "good-beans" : "good-garage-rocket"); }

    void buy_something() {
        enter(GetParam());
        pick();
        tap("keeper");
        // The garage sells as soon as Rovaz is tapped; only the shop asks first.
        if (in_shop()) answer("yes");
    }
};

// The store's name becomes the end of each test's name, so it has to consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Stores, EitherStore, ::testing::Values("shop", "garage"),
                         [](const auto& store) { return store.param; });

TEST_P(EitherStore, TheRoomAloneReachesTheScreensEdgesOnEveryShape) {
    // The tall desktop shapes and the tablet show more above and below than 16:9, the phones less.
    const std::pair<DeviceProfile, Size> shapes[] = {
        {DeviceProfile::desktop, {1136, 640}},  {DeviceProfile::desktop, {1024, 768}},
        {DeviceProfile::desktop, {1280, 1024}}, {DeviceProfile::tablet, {2048, 1536}},
        {DeviceProfile::android, {1560, 720}},  {DeviceProfile::ios, {2436, 1125}},
    };
    for (const auto& [device, screen] : shapes) {
        reload(device, screen);
        enter(GetParam());
        const Size canvas = Pilot(engine()).canvas();
        // Not a reflection of its ceiling or floor: the picture of the room itself, the right way up.
        const bool covered = std::ranges::any_of(Pilot(engine()).visible(), [&](const Sighting& seen) {
            const auto* picture = dynamic_cast<const Picture*>(seen.object.get());
            if (!picture || picture->path().find("_bg") == std::string::npos || picture->yScale < 0) return false;
            const Bounds room = picture->content_bounds();
            // The room must reach or pass all four edges of the canvas, so a picture that is too
            // narrow or too low on one side fails.
            return room.xMin <= 0 && room.yMin <= 0 && room.xMax >= canvas.width && room.yMax >= canvas.height;
        });
        EXPECT_TRUE(covered) << screen.width << "x" << screen.height;
    }
}

TEST_P(EitherStore, TheSameGoodsStandOnTheSameShelvesAfterARestart) {
    // Nothing is stocked here: the goods are those the game chose by itself, and each is noted
    // with its exact place.
    const auto shelves = [this] {
        enter(GetParam());
        std::vector<std::tuple<std::string, double, double>> seen;
        for (const auto& good : view().goods) {
            const auto picture = find("good-" + good.id);
            seen.emplace_back(good.id, picture->x, picture->y);
        }
        return seen;
    };
    const auto before = shelves();
    // Two empty rooms would also be equal, so there must be something to compare.
    EXPECT_GE(before.size(), 3u);
    inv().write();
    reload();
    EXPECT_EQ(shelves(), before);
}

TEST_P(EitherStore, AFilledCartIsDumpedOnlyWhenTheKeeperIsTold) {
    stock();
    have({{"cash", 50}, {"scrap", 50}});
    enter(GetParam());
    pick();
    escape(0ms);
    EXPECT_EQ(view().question, text("#jocco-dump"));
    // This escape comes while the buttons are still fading in and must count as a no: the question
    // goes and the cart stays.
    escape();
    EXPECT_EQ(view().question, "") << "the back key answers while the buttons fade in";
    EXPECT_EQ(view().cart.size(), 1u);
    tap("back");
    answer("yes", 0ms);
    // Pressing back again while the truck is already leaving must not cause a second arrival.
    escape(3s);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ((std::vector{count("cash"), count("scrap")}), (std::vector{50, 50}));
}

TEST_P(EitherStore, AnEmptyCartGetsOneTipInThirtySeconds) {
    enter(GetParam());
    tap("keeper");
    EXPECT_NE(view().speech, "");
    // The second tap still falls within thirty seconds of the tip and gets silence. One more
    // second and the time the taps take carry the third past the limit.
    wait(28s);
    tap("keeper");
    EXPECT_EQ(view().speech, "");
    wait(1s);
    tap("keeper");
    EXPECT_NE(view().speech, "");
}

TEST_P(EitherStore, APackageIsDeclinedTakenAndHandedOver) {
    stock();
    have({{"cash", 100}, {"scrap", 100}});
    // The city's store has to be the one under test, or the package would wait in the other.
    world().get_current_city_data().garage = !in_shop();
    world().get_current_city_data().quest = std::make_shared<QuestRecord>(
        QuestRecord{.id = "3-1", .start = kCity, .destination = 1, .reward = 77, .reward_type = Currency::scrap});
    // A no leaves the quest with the city, so the second round is offered it again. A yes takes it
    // from the city, and get_quest() then gives nothing.
    for (const char* reply : {"no", "yes"}) {
        EXPECT_TRUE(world().get_quest());
        buy_something();
        wait(4s);
        answer(reply);
        wait_for_town();
    }
    EXPECT_FALSE(world().get_quest());

    reload();
    world().set_city(1);
    strand();
    // Stranded, with meat to sell and no money, the player would get other questions here. The
    // handover comes first: the taps and the escape change nothing, no question appears, and the
    // 77 scrap are paid.
    have({{"cash", 0}, {"scrap", 0}, {"asadameat", 99}});
    enter(GetParam());
    for (const char* name : {"keeper", "counter"}) tap(name);
    escape(8s);
    EXPECT_EQ(view().question, "");
    wait(2s);
    EXPECT_EQ(count("scrap"), 77);
    EXPECT_FALSE(progress().quests.has_quest());
    tap("alert-button-1", 4s);
    EXPECT_TRUE(view().busy);
    // For a moment after the alert is closed the store is still busy; back works once that has
    // passed.
    wait(1100ms);
    escape();
    wait_for_town();
}

TEST_P(EitherStore, AStrandedPlayerIsRescuedOnceAndThenChoosesAnEnding) {
    stock();
    strand();
    have({{"cheese", 7}, {"onions", 5}});
    // The first rescue comes from the other keeper, which shows that both share the memory of
    // having helped. It takes ten condiments: 7 cheese and 5 onions leave 2.
    enter(GetParam() == "shop" ? "garage" : "shop");
    answer("yes");
    wait_for_town();
    EXPECT_EQ(arrivals.back().rescue, Rescue::fill_gas_tank);
    EXPECT_EQ(count("cheese") + count("onions"), 2);

    have({{"cheese", 50}});
    const std::pair<const char*, Rescue> endings[] = {
        {"yes", Rescue::detonate_truck}, {"no", Rescue::attack_truck}, {"third", Rescue::game_over}};
    for (const auto& [button, outcome] : endings) {
        // Cleared for each ending, so that the size of 1 below counts this visit alone.
        arrivals.clear();
        enter(GetParam());
        EXPECT_EQ(view().question, line("already-helped"));
        wait(1s);
        // Located once, since the button may be gone after the first click. The second click and
        // the escape hit a decision already made and must not add an arrival or change the ending.
        const Point at = Pilot(engine()).locate_name(std::string("answer-") + button);
        click(engine(), at);
        click(engine(), at);
        escape(3s);
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals[0].rescue, outcome);
    }
}

TEST_P(EitherStore, TheMachineTeachesSpinsPaysAndUnlocksAFlag) {
    const char* stake = in_shop() ? "scrap" : "cash";
    const char* prize = in_shop() ? "cash" : "scrap";
    // The machines mirror each other: the shop's takes 5 scrap and pays cash, the garage's takes 8
    // cash and pays scrap.
    const int cost = in_shop() ? 5 : 8;
    stock(true);
    // One short of the stake, so nothing can be spent while the machine is being explained.
    have({{stake, cost - 1}});
    enter(GetParam());
    tap("slot-machine", 400ms);
    tap("handle", 1s);
    EXPECT_TRUE(reads(fmt::format("takes {} and pays out {}", stake, prize))) << "it was still sliding in";
    tap("handle", 1s);
    EXPECT_FALSE(sees("tutorial-step"));
    EXPECT_EQ(count(stake), cost - 1);

    int won = 0;
    // Pulls until a win is above 31. The flag must be missing before every pull, so smaller wins
    // do not unlock it, and it must be owned once the loop ends.
    for (int pull = 0; pull < 300 && won <= 31; ++pull) {
        EXPECT_FALSE(core().player_data.owns("flag-mexico"));
        // With two stakes in hand, a second pull during the spin would show. Exactly one stake
        // must be left: 10 - 5 = 5 in the shop, 16 - 8 = 8 in the garage. The prize starts at 0,
        // so its count afterwards is the win.
        have({{stake, 2 * cost}, {prize, 0}});
        tap("handle", 900ms);
        tap("handle", 0ms);
        escape(0ms);
        wait(20s);
        ASSERT_EQ(count(stake), cost);
        won = count(prize);
    }
    EXPECT_TRUE(core().player_data.owns("flag-mexico"));

    escape(1500ms);
    EXPECT_EQ(engine().scenes.overlay_name(), "");
    EXPECT_TRUE(reads(std::to_string(won)));
    // Opened a second time, the machine no longer explains itself.
    tap("slot-machine", 1s);
    EXPECT_FALSE(sees("tutorial-step"));
    tap("back", 1s);
    escape();
    wait_for_town();
}

}  // namespace
}  // namespace pellvane::test
