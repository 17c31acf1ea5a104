/*
 * Holds the tables that make the game harder and more varied from zone to zone, and picks the taco
 * that a customer orders. order_table cuts the weights down to one zone's list, and roll_for_taco
 * draws from such a list or from the single-recipe starting one. The recipes that a zone reveals
 * are listed separately in get_tacos_for_zone and have to agree with the weights.
 */
#include "core/ramps.hpp"

#include <algorithm>
#include <array>

#include "core/random.hpp"

namespace pellvane {

namespace {

// Indexed by index_of(zone), so the values must stand in zone order.
template <class T>
using ByZone = std::array<T, kZoneCount>;

constexpr ByZone<TacoOrderRamp> kOrderRamp = {{
    {3, 0, 0},    // A
    {3, 0, 0},    // B
    {4, 50, 0},   // C
    {4, 50, 0},   // D
    {5, 66, 25},  // E
    {5, 66, 25},  // F
    {6, 66, 25},  // G
    {6, 66, 25},  // H
    {7, 75, 50},  // I
    {7, 75, 50},  // J
}};

// The lowest is 2, so that even after the easy penalty a kill scores at least 1.
constexpr ByZone<int> kKillScores = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kEasyKillPenalty = 1;
constexpr int kHardKillBonus = 2;

constexpr char kStartingRecipe[] = "cheesetaco";
// As the only entry in its table, the recipe is picked whatever the exact weight.
constexpr int kStartingWeight = 100;

struct RecipeWeights {
    std::string_view name;
    // Relative weights, not percentages: they needn't add up to 100. A 0 keeps the recipe out of
    // that zone's table, and values left off the end of a row are 0 too.
    ByZone<int> chance;
};

// A recipe is all the rage in the zone that reveals it, and then settles down.
// clang-format off
constexpr RecipeWeights kOrderWeights[] = {
    //                       A    B    C    D    E    F    G    H    I
    {"cheesetaco",        { 70,  60,  40,  40,  40,  40,  40,  40,  40}},
    {"asadataco",         {100,  60,  40,  40,  40,  40,  40,  40,  40}},
    {"speetertaco",       {100,  80,  60,  40,  40,  40,  40,  40,  40}},
    {"catfishtaco",       {100,  80,  60,  50,  50,  50,  50,  50,  50}},
    {"pollotaco",         {  0, 100,  80,  50,  50,  50,  50,  50,  50}},
    {"enchilada",         {  0, 100,  80,  50,  50,  50,  50,  50,  50}},
    {"frogtaco",          {  0, 100,  80,  60,  60,  60,  60,  60,  60}},
    {"chickenenchilada",  {  0,   0, 100,  80,  50,  50,  50,  50,  50}},
    {"menacingtaco",      {  0,   0, 100,  80,  60,  60,  60,  60,  60}},
    {"moldtaco",          {  0,   0, 100,  80,  60,  60,  60,  60,  60}},
    {"nothingtaco",       {  0,   0,   0,  20,  40,  20,  20,  20,  20}},
    {"hoppertaco",        {  0,   0,   0, 100,  80,  60,  60,  60,  60}},
    {"carnitastaco",      {  0,   0,   0, 100,  80,  60,  60,  60,  60}},
    {"helltaintaco",      {  0,   0,   0,   0, 100,  80,  60,  60,  60}},
    {"zombietaco",        {  0,   0,   0,   0, 100,  80,  60,  60,  60}},
    {"condorktaco",       {  0,   0,   0,   0, 100,  80,  60,  60,  60}},
    {"fuzztaco",          {  0,   0,   0,   0,   0, 100,  80,  60,  60}},
    {"supertaco",         {  0,   0,   0,   0,   0, 100,  80,  60,  60}},
    {"spidertaco",        {  0,   0,   0,   0,   0, 100,  80,  60,  60}},
    {"modcattaco",        {  0,   0,   0,   0,   0,   0, 100,  80,  80}},
    {"anttaco",           {  0,   0,   0,   0,   0,   0, 100,  80,  80}},
    {"beartaco",          {  0,   0,   0,   0,   0,   0,   0,  80,  80}},
    {"guytaco",           {  0,   0,   0,   0,   0,   0,   0, 100, 100}},
    {"shocktaco",         {  0,   0,   0,   0,   0,   0,   0, 100, 100}},
};
// clang-format on

/// From zone E on, frog tacos are listed after the two recipes that follow them above.
void move_frogs_down(OrderTable& table) {
    const auto frogs = std::ranges::find(table, "frogtaco", &OrderChance::name);
    // Rotating three entries by one turns frogtaco, chickenenchilada, menacingtaco into
    // chickenenchilada, menacingtaco, frogtaco. At least two entries must follow the frogs, which
    // the weights ensure in the zones where this finds them.
    if (frogs != table.end()) std::rotate(frogs, frogs + 1, frogs + 3);
}

}  // namespace

const TacoOrderRamp& taco_order_ramp(Zone zone) {
    return kOrderRamp[index_of(zone)];
}

int most_customers() {
    // Compares the rows by maxcustomers and takes that field from the winner, so the answer
    // follows the table when it is edited.
    return std::ranges::max(kOrderRamp, {}, &TacoOrderRamp::maxcustomers).maxcustomers;
}

OrderTable order_table(Zone zone) {
    OrderTable table;
    for (const auto& [name, chance] : kOrderWeights) {
        // Keeps the order of kOrderWeights. Zone A gets cheesetaco 70, then asadataco, speetertaco
        // and catfishtaco at 100 each.
        if (chance[index_of(zone)] > 0) table.push_back({name, chance[index_of(zone)]});
    }
    // The order doesn't change a recipe's odds, but it does decide which recipe a given roll lands
    // on.
    if (zone >= Zone::E) move_frogs_down(table);
    return table;
}

OrderTable start_order_table() {
    return {{kStartingRecipe, kStartingWeight}};
}

// Walks the table, taking each weight off the roll until nothing is left. In zone A the total is
// 370, and a roll of 200 goes to 130, 30 and -70, which picks speetertaco. An empty table gives no
// recipe, so callers must handle that.
std::optional<std::string> roll_for_taco(const OrderTable& table, Random& rnd) {
    int total = 0;
    for (const OrderChance& entry : table) total += entry.chance;
    int roll = rnd(total);
    for (const OrderChance& entry : table) {
        roll -= entry.chance;
        if (roll <= 0) return std::string(entry.name);
    }
    return std::nullopt;
}

std::vector<std::string> get_starting_tacos() {
    return {kStartingRecipe};
}

// Each recipe is listed under the first zone where its weight is above 0. Move both together, or
// customers will order a recipe before it is revealed or not until later. Zones past H reveal
// nothing new.
std::vector<std::string> get_tacos_for_zone(Zone zone) {
    switch (zone) {
        case Zone::A: return {"asadataco", "speetertaco", "catfishtaco"};
        case Zone::B: return {"pollotaco", "enchilada", "frogtaco"};
        case Zone::C: return {"menacingtaco", "moldtaco", "chickenenchilada"};
        case Zone::D: return {"carnitastaco", "hoppertaco", "nothingtaco"};
        case Zone::E: return {"helltaintaco", "zombietaco", "condorktaco"};
        case Zone::F: return {"fuzztaco", "supertaco", "spidertaco"};
        case Zone::G: return {"modcattaco", "anttaco"};
        case Zone::H: return {"guytaco", "shocktaco", "beartaco"};
        default: return {};
    }
}

// Zone A gives 1 on easy, 2 on normal and 4 on hard.
int get_score_from_zone(Zone zone, Difficulty difficulty) {
    const int score = kKillScores[index_of(zone)];
    if (difficulty == Difficulty::easy) return score - kEasyKillPenalty;
    return difficulty == Difficulty::hard ? score + kHardKillBonus : score;
}

}  // namespace pellvane
