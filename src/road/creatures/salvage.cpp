// The things by the road that are good for nothing but scrap.

#include "progress/progress.hpp"
#include "road/creatures/bystander.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/services.hpp"

namespace pellvane::creatures {

namespace {

/// Blank: whoever puts it up adds the text.
class RoadSign : public Bystander {
public:
    using Bystander::Bystander;

private:
    // The base class deals with the death first, and then one shot sign is reported for each call.
    void on_death(const HitOptions& options) override {
        Bystander::on_death(options);
        services.progress.analyze.shot_sign();
    }
};

// The six pieces, numbered 1 to 6, each become a scrap drop. The sign gives no hit box, and
// inanimate() does not fill one in as mutant() would.
EntityDefinition road_sign() {
    return inanimate(
        {.id = "entity_roadsign",
         .name = "Roadsign",
         .name_id = "#roadsign",
         .make = make_entity<RoadSign>,
         .image = roadside_file("roadsign/road_sign_large.png"),
         .health = 50,
         .show_health = false,
         .death_bits = scrap_drops(numbered_pictures(roadside_file("roadsign/road_sign_large_piece_"), 1, 6)),
         .drop_rate = {5, 7},
         .hit_sound = "sign-hit",
         .death_sound = "sign-destroy"});
}

// Both ends of the piece range count, so there are eleven possible drops, from
// scrappile_piece1.png on.
EntityDefinition scrap_heap() {
    return inanimate({.id = "entity_scrapheap",
                      .name = "Scrap",
                      .name_id = "#scrap-heap",
                      .make = make_entity<Obstruction<5>>,
                      .image = roadside_file("scrappile/scrappile.png"),
                      .health = 100,
                      .hit_box = kGenerousHitBox,
                      .death_bits = scrap_drops(numbered_pictures(roadside_file("scrappile/scrappile_piece"), 1, 11)),
                      .drop_rate = {10, 15},
                      .death_sound = "trashcan-shot"});
}

// The braces choose the overload that takes a list of numbers: {1, 3} means pictures 1 and 3, not
// the range from 1 to 3.
EntityDefinition trash_can() {
    return inanimate(
        {.id = "entity_trashcan",
         .name = "Trashcan",
         .name_id = "#trashcan",
         .make = make_entity<Obstruction<1>>,
         .image = roadside_file("trashcan/pvln_trashcan.png"),
         .health = 50,
         .hit_box = kGenerousHitBox,
         .death_bits = scrap_drops(numbered_pictures(roadside_file("trashcan/pvln_trashcan_bit_"), {1, 3})),
         .drop_rate = {3, 5},
         .death_sound = "trashcan-shot"});
}

}  // namespace

void add_salvage(EntityRegistry& registry) {
    // The list compiles because the three builders share one signature, without parameters and
    // returning an EntityDefinition. A builder that takes arguments would have to be registered
    // separately.
    for (const auto define : {road_sign, scrap_heap, trash_can}) registry.add(define());
}

}  // namespace pellvane::creatures
