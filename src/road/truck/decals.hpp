#pragma once

#include <string>
#include <vector>

#include "core/player_data.hpp"
#include "core/records.hpp"
#include "engine/display/group.hpp"

namespace pellvane {

class Truck;

/// What is stuck on a truck's side: the player's stickers, and over them the marks of damage.
class TruckDecals {
public:
    explicit TruckDecals(Truck& truck);

    /// The player's marks are kept in the inventory, so that the next truck built shows the same ones.
    void apply_damage_decal(bool flame);
    int damage_count() const { return static_cast<int>(marks_.size()); }
    void remove_damage();

    /// These change the player data, by a sticker's picture path, and leave writing it to the caller.
    void apply_decal(const std::string& image);
    void remove_decal(const std::string& image);
    /// Shows the stickers that the player data lists now.
    void refresh_decals();
    int sticker_count() const { return static_cast<int>(stickers_.size()); }

private:
    struct Mark {
        Ref<Group> holder;
        Ref<DisplayObject> fire;
    };

    DamageDecal next_entry(bool flame);
    DamageDecal draw_entry(bool flame);
    /// `spot` is shares of the room that the picture has in the rectangle, which is counted from 1.
    Ref<Group> stick(Group& layer, const std::string& image, int rect_i, Point spot, double scale);
    Ref<DisplayObject> ignite(Group& holder);
    void add_sticker(const std::string& image, std::optional<DecalPosition>& position);

    Truck& truck_;
    Ref<Group> decal_group_;
    Ref<Group> damage_group_;
    std::vector<Mark> marks_;
    std::vector<Ref<Group>> stickers_;
};

}  // namespace pellvane
