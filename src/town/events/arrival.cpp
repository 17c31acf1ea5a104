/*
 * Plays the truck's entry into a town as a chain of timers and callbacks, each step starting the
 * next. start() waits for the crowd to notice and then for the roll-in, and hurry() skips what is
 * left of those waits. Entries by road and by air both end in complete(), which parks the truck
 * and then sees to recipes, tutorial and quest. If a recipe card goes up, the quest and the
 * crowd's impatience wait until it closes.
 */
#include "town/events/arrival.hpp"

#include "core/catalogue.hpp"
#include "core/ramps.hpp"
#include "progress/progress.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr Ms kTimeToNotice = 2500ms;
constexpr Ms kTimeToRollIn = 2000ms;
constexpr Ms kTimeToPassTheLine = 1500ms;

}  // namespace

Arrival::Arrival(Visit& visit) : visit_(visit), scope_(visit.engine) {}

void Arrival::start() {
    visit_.kit.sound.enter_town();
    entrance_timer_ = scope_.after(kTimeToNotice, [this] { notice_truck(); });
}

void Arrival::hurry() {
    // The one timer covers both waits, 2500ms and then 2000ms. After them the truck is already
    // rolling, and another roll_in() would start the entrance twice.
    if (!entrance_timer_.active()) return;
    entrance_timer_.cancel();
    visit_.townsfolk.look_at_truck();
    // Must be set before roll_in(), which picks the sounds by it; later it also decides between
    // skidding and driving in.
    truck_speedup_ = true;
    roll_in();
}

void Arrival::notice_truck() {
    visit_.townsfolk.look_at_truck();
    if (!visit_.townsfolk.empty()) {
        visit_.kill_bubbles();
        visit_.townsfolk.living().front()->bark("#customer_relieved");
    }
    entrance_timer_ = scope_.after(kTimeToRollIn, [this] { roll_in(); });
}

void Arrival::roll_in() {
    const TruckData& model = visit_.truck.vehicle->data;
    if (truck_speedup_) visit_.kit.sound.play("skid");
    visit_.kit.sound.play(truck_speedup_ ? model.arrivefast : model.arrive);
    visit_.townsfolk.line_up(Facing::left, [this] {
        visit_.townsfolk.cheer_the_truck();
        doTruckIntroSequence();
    });
}

void Arrival::doTruckIntroSequence() {
    visit_.backdrop->remove_hush_spot();
    // An air entry leaves here, so truck_speedup_ changes only its sounds.
    if (visit_.params.air_entry) return visit_.truck.drop_in([this] { crash_land(); });
    const auto parked = [this] { complete(); };
    truck_speedup_ ? visit_.truck.skid_in(parked) : visit_.truck.drive_in(parked);
    scope_.after(kTimeToPassTheLine, [this] {
        for (const Ref<Townsperson>& person : visit_.townsfolk.living()) person->face(Facing::right);
    });
}

void Arrival::crash_land() {
    // First, so that the tutorial does not send the player to serve them.
    visit_.townsfolk.crush_living();
    complete();
    visit_.kit.sound.play("fence-destruction");
    visit_.core.shake_display(6);
    visit_.truck.dip(10, 150ms, 200ms);
}

void Arrival::complete() {
    visit_.truck.park();
    // A wanted truck stays shut until the cop has been.
    if (!visit_.progress.quests.is_busted()) visit_.set_phase(Phase::idle);
    if (auto recipes = reveal_recipes(); !recipes.empty()) show_new_recipes(std::move(recipes));
    visit_.kill_bubbles();
    visit_.tutorial.begin();
    // The card's closing callback does the rest; going on here would settle the quest twice.
    if (recipe_card_) return;
    visit_.passengers.settle_quest();
    if (!visit_.tutorial.active()) visit_.townsfolk.start_impatience();
}

std::vector<std::string> Arrival::reveal_recipes() {
    World& world = visit_.world;
    // The insert both tests and marks the zone: second is false if it was already there. The
    // starting city returns before it, so stopping there leaves the zone unmarked, and another
    // town in that zone can still reveal its recipes.
    if (world.location() == starting_city || !world.visited_zones.insert(world.zone()).second) return {};
    world.save_world();
    Inventory& inv = visit_.core.inv;
    std::vector<std::string> recipes = get_tacos_for_zone(world.zone());
    for (const std::string& id : recipes) {
        inv.addItem(id);
        for (const auto& [ingredient, portions] : catalogue().at(id).ingredients) {
            inv.ensure<RevealedMeats>()->ingredients.insert(ingredient);
        }
    }
    if (!recipes.empty()) inv.write();
    return recipes;
}

void Arrival::show_new_recipes(std::vector<std::string> recipes) {
    const auto closed = [this] {
        visit_.take_back_key();
        visit_.passengers.settle_quest();
        visit_.townsfolk.start_impatience();
    };
    recipe_card_ = visit_.root->add<RecipeCard>(
        visit_.kit,
        RecipeCardOptions{.recipes = std::move(recipes),
                          .may_close = [this] { return visit_.tutorial.on_click(Control::recipe_continue); },
                          .on_closed = closed,
                          .hud = visit_.hud.faces()});
}

}  // namespace pellvane::town
