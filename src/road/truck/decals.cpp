/*
 * Places pictures on the rectangles of the truck's side, in one group for stickers and one for
 * damage marks. On the player's truck a new mark takes the saved entry whose index is the number
 * of marks already shown, so marks come back in the same order; other trucks draw theirs afresh.
 * Stickers are rebuilt as a whole from the saved ids and positions, two lists that must match
 * index by index. Both kinds end in stick, which also offers the picture to the hatch.
 */
#include "road/truck/decals.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/unlockables.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

/// Stickers are drawn for the town's truck, and damage marks for the road's.
constexpr double kRoadStickerScale = 0.716;
constexpr double kTownMarkScale = 1.2;
/// Up to thirty marks may burn, and the truck must still show through them.
constexpr double kFireScale = 0.55;
/// The serving hatch, which never burns.
constexpr int kHatchRect = 2;

// Saved places count from 1, so 0 is refused and the size itself is valid: of three rectangles, 1
// to 3 pass. Users subtract 1 before indexing.
template <class List>
bool is_place_in(const List& list, int place) {
    return place >= 1 && place <= std::ssize(list);
}

/// Where a picture lies within its rectangle, as saved: each share from 0 to 1.
bool is_spot(double x, double y) {
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

bool is_sticker(const std::string& path) {
    return std::ranges::any_of(unlockable_data().data, [&](const Unlockable& unlockable) {
        return unlockable.type == UnlockType::decal && unlockable.decal_path() == path;
    });
}

}  // namespace

// The groups are made in the order in which the members are declared, stickers first, and that
// order puts the damage on top.
TruckDecals::TruckDecals(Truck& truck)
    : truck_(truck),
      decal_group_(truck.look.fender_group->add_group()),
      damage_group_(truck.look.fender_group->add_group()) {}

void TruckDecals::apply_damage_decal(bool flame) {
    const DamageDecal entry = next_entry(flame);
    const auto holder = stick(*damage_group_, truck_.data.damage_decals[entry.img - 1], entry.rect_i,
                              {entry.x, entry.y}, truck_.in_town ? kTownMarkScale : 1);
    // The entry's own flag decides, not the argument, so a saved mark burns or not as it did when
    // it was first drawn.
    marks_.push_back({holder, entry.flame ? ignite(*holder) : nullptr});
}

// Must run before the new mark joins marks_, whose size is the index. With three marks shown and
// five entries saved, the fourth entry is used; with three saved, a new one is appended first.
DamageDecal TruckDecals::next_entry(bool flame) {
    if (truck_.kind != TruckKind::player) return draw_entry(flame);
    auto& saved = truck_.core.inv.ensure<DamageDecalPositions>()->positions;
    if (saved.size() < marks_.size()) {
        truck_.core.log.warning(
            "There are more decals than decal positions! This should not happen, something went wrong.");
    }
    while (saved.size() <= marks_.size()) saved.push_back(draw_entry(flame));

    DamageDecal& entry = saved[marks_.size()];
    const TruckData& data = truck_.data;
    // An entry that does not fit this truck's lists is redrawn and overwritten in the save,
    // because the code that uses it indexes without a check of its own.
    if (!is_place_in(data.damage_decals, entry.img) || !is_place_in(data.decal_rects, entry.rect_i) ||
        !is_spot(entry.x, entry.y)) {
        entry = draw_entry(flame);
    }
    return entry;
}

DamageDecal TruckDecals::draw_entry(bool flame) {
    Random& rnd = truck_.core.rnd;
    DamageDecal entry;
    entry.rect_i = rnd(truck_.data.decal_rects.size());
    entry.img = rnd(truck_.data.damage_decals.size());
    entry.x = rnd();
    entry.y = rnd();
    entry.flame = flame && entry.rect_i != kHatchRect;
    return entry;
}

Ref<Group> TruckDecals::stick(Group& layer, const std::string& image, int rect_i, Point spot, double scale) {
    const TruckBox& rect = truck_.data.decal_rects[rect_i - 1];
    const Point corner = truck_.look.to_pixels({rect.x, rect.y});
    const Point span = truck_.look.to_pixels({rect.w, rect.h});

    const auto holder = layer.add_group();
    const auto picture = holder->add_picture(image, {.scale = scale});
    // The picture's width is taken off the room, so it stays within the sides. In a rectangle from
    // x = 100, 200 wide, a picture 40 wide has its centre at 120 for share 0 and at 280 for share
    // 1.
    holder->x = corner.x + spot.x * (span.x - picture->width()) + picture->width() / 2;
    holder->y = corner.y + spot.y * (span.y + picture->height()) - picture->height() / 2;
    // Has to follow the placing, since the hatch tests the bounds where the decal lies now.
    if (truck_.hatch) truck_.hatch->carry_if_inside(*holder);
    return holder;
}

Ref<DisplayObject> TruckDecals::ignite(Group& holder) {
    // In town the fire lies on top of the whole truck, clear of the hatch's clipping.
    Group& parent = truck_.in_town ? truck_ : holder;
    // The holder may by now hang in the hatch's shutter, so its place is converted through content
    // coordinates and not read from its x and y.
    const Point at = parent.content_to_local(holder.local_to_content());
    const auto fire = truck_.services.effects.get_particle_only(parent, "fire-small", at);
    fire->set_scale(kFireScale * (truck_.in_town ? kTownMarkScale : 1));
    return fire;
}

// The saved entries are left alone here. As the index starts again from 0, the next mark takes the
// first of them that is still saved.
void TruckDecals::remove_damage() {
    for (Mark& mark : marks_) {
        // In town the fire is a child of the truck, so discarding the holder would not take it
        // along.
        mark.fire.discard();
        mark.holder.discard();
    }
    marks_.clear();
}

void TruckDecals::apply_decal(const std::string& image) {
    truck_.core.player_data.custom_decals.ids.push_back(image);
    refresh_decals();
}

void TruckDecals::remove_decal(const std::string& image) {
    auto& [ids, positions] = truck_.core.player_data.custom_decals;
    // apply_decal adds only an id, so the positions can be the shorter list. Levelling them first
    // makes the offset found in one valid in the other. Only the first copy of a repeated sticker
    // goes.
    positions.resize(ids.size());
    if (const auto found = std::ranges::find(ids, image); found != ids.end()) {
        positions.erase(positions.begin() + (found - ids.begin()));
        ids.erase(found);
    }
    refresh_decals();
}

void TruckDecals::refresh_decals() {
    for (const auto& sticker : std::exchange(stickers_, {})) sticker->remove();
    if (truck_.kind != TruckKind::player) return;

    auto& [ids, positions] = truck_.core.player_data.custom_decals;
    positions.resize(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An id that is no known decal is passed over but keeps its slot, so the later ones still
        // match their positions.
        if (is_sticker(ids[i])) add_sticker(ids[i], positions[i]);
    }
}

// The position is a reference into the player data. A place drawn here for an empty or unfit one
// is therefore kept, and the sticker does not jump at the next refresh.
void TruckDecals::add_sticker(const std::string& image, std::optional<DecalPosition>& position) {
    const auto& rects = truck_.data.decal_rects;
    Random& rnd = truck_.core.rnd;
    if (!position || !is_place_in(rects, position->i) || !is_spot(position->x, position->y)) {
        truck_.core.log.info("NEW POSITION");
        position = {.i = rnd(rects.size()), .x = rnd(), .y = rnd()};
    }
    const double scale = truck_.in_town ? 1 : kRoadStickerScale;
    stickers_.push_back(stick(*decal_group_, image, position->i, {position->x, position->y}, scale));
}

}  // namespace pellvane
