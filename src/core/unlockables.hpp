#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellvane {

enum class UnlockType { truck, upgrade, tacobuilder_skin, decal };

/// A reward that outlives a game. Who owns which is in `PlayerData::unlocks`.
struct Unlockable {
    std::string id;  ///< Of an upgrade, also its item id.
    UnlockType type = UnlockType::decal;
    std::string truck;            ///< Trucks: the truck id.
    std::string button_active;    ///< Upgrades and skins: the tray's button when on...
    std::string button_inactive;  ///< ...and when off.
    std::string img;              ///< Decals: the picture, under `decal_gfx`.
    std::string sound;            ///< Decals: played when switched on; may be empty.

    /// The whole path of a decal's picture.
    std::string decal_path() const;
};

struct UnlockableData {
    std::vector<std::string> order;     ///< The ids that the title's tray shows, in its order.
    std::vector<std::string> standing;  ///< The ids that every player owns from the first start.
    std::vector<Unlockable> data;

    /// Null for an unknown id; otherwise good for ever.
    const Unlockable* find(std::string_view id) const;
};

const UnlockableData& unlockable_data();

}  // namespace pellvane
