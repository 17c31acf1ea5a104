#pragma once

#include <optional>

#include "kit/audio/sounds.hpp"
#include "road/truck/services.hpp"
#include "stores/rules/cooldown.hpp"
#include "stores/stock/garage_stock.hpp"
#include "stores/stock/shop_stock.hpp"
#include "stores/store_view.hpp"
#include "world/world.hpp"

namespace pellvane {

/// The shop, the garage and the slot machine: what they keep between visits, and the layers below them. Making it
/// registers their scenes; it follows the start and the end of a game by itself.
struct Stores {
    explicit Stores(TruckServices& below);

    /// Nothing unless a shop or a garage is on screen.
    std::optional<store::StoreView> on_show() const;
    /// Does what the back button of the store on screen does.
    void press_back();

    Engine& engine;
    Core& core;
    Kit& kit;
    Progress& progress;
    World& world;
    Hud& hud;

    store::ShopStock shop;
    store::GarageStock garage;

    /// The people outside and whether they have eaten, to be heard through the wall. The town sets these as it hides.
    Crowd town_list;
    bool town_fed = false;

    store::Cooldown jocco_hint;
    store::Cooldown rovaz_hint;

private:
    Scope scope_;
};

}  // namespace pellvane
