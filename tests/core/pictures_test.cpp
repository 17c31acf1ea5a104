/*
 * Walks the item catalogue, the gun table and the unlockables and expects each picture path they
 * name to exist in the assets folder. A failing path is printed.
 */
#include "core/unlockables.hpp"
#include "fixture.hpp"

namespace pellvane::test {
namespace {

class TablePictures : public BareCore {
protected:
    void expect_baked(std::initializer_list<std::string> paths) {
        // An empty path means the row names no such picture, so it passes.
        for (const std::string& path : paths)
            EXPECT_TRUE(path.empty() || engine.files.exists(Folder::assets, path)) << path;
    }
};

TEST_F(TablePictures, OfItemsAndGunsAreBaked) {
    for (const ItemDefinition& item : catalogue().all()) {
        expect_baked({item.img, item.trayImg, item.goldTrayImg, item.shop_img});
        for (const auto& mount : {item.action_params, item.empty, item.exhaust}) {
            // A mount is optional, so it is tested before its paths are read.
            if (mount) expect_baked({mount->img, mount->town_img});
        }
    }
    for (const char* id : kGunIds) {
        const WeaponRecord& gun = *core.weapons.get_weapon_data(id);
        expect_baked({gun.active, gun.passive, gun.town, gun.town_active});
    }
}

TEST_F(TablePictures, OfUnlockablesAreBaked) {
    for (const Unlockable& row : unlockable_data().data) {
        // Only decal rows have a decal path to check; other rows pass an empty string.
        expect_baked({row.button_active, row.button_inactive, row.type == UnlockType::decal ? row.decal_path() : ""});
    }
}

}  // namespace
}  // namespace pellvane::test
