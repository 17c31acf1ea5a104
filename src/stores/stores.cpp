/*
 * Registers how the shop, garage and slot machine scenes are made, and ties the stored stock to
 * the start and end of a game. The scene factories and listeners hold a pointer to this object, so
 * it must stay at one address while they can still be called.
 */
#include "stores/stores.hpp"

#include "core/core.hpp"
#include "stores/garage/garage_visit.hpp"
#include "stores/room/store_scene.hpp"
#include "stores/shop/shop_visit.hpp"
#include "stores/slots/slot_scene.hpp"

namespace pellvane {

Stores::Stores(TruckServices& below)
    : engine(below.engine),
      core(below.core),
      kit(below.kit),
      progress(below.progress),
      world(below.world),
      hud(below.hud),
      shop(kit),
      garage(kit),
      scope_(engine) {
    using namespace store;
    engine.scenes.add(scene_id::shop,
                      [this](Group& view) { return std::make_unique<SceneOf<ShopVisit, ShopParams>>(view, *this); });
    engine.scenes.add(scene_id::garage, [this](Group& view) {
        return std::make_unique<SceneOf<GarageVisit, GarageParams>>(view, *this);
    });
    engine.scenes.add(scene_id::slotmachine, [this](Group& view) { return std::make_unique<SlotScene>(view, *this); });

    core.messages.add_message<msg::OnNewGame>(scope_, [this] {
        shop.on_newgame();
        core.inv.removeItem<SlotFtue>();
    });
    // Garages are made anew right here; shops lose just their file and are made anew on
    // msg::OnNewGame.
    scope_.listen(world.game_erased, [this] {
        shop.erase();
        garage.erase();
    });
}

std::optional<store::StoreView> Stores::on_show() const {
    // The cast gives null for a scene of another kind, and for no scene at all.
    const auto* scene = dynamic_cast<const store::StoreScene*>(engine.scenes.current());
    return scene ? scene->look() : std::nullopt;
}

void Stores::press_back() {
    if (auto* scene = dynamic_cast<store::StoreScene*>(engine.scenes.current())) scene->press_back();
}

}  // namespace pellvane
