#pragma once

#include "engine/scene/scene.hpp"
#include "kitchen/builder/visit.hpp"

namespace pellvane::kitchen {

/// The inside of the truck, parked in a town. It takes `KitchenParams`, and goes back to the town with `TownParams`.
class KitchenScene : public Scene {
public:
    KitchenScene(Group& view, Kitchen& kitchen);

    void will_show(const SceneParams& params) override;
    void will_hide() override;
    void did_hide() override { visit_.reset(); }

    /// Null between visits.
    const Visit* visit() const { return visit_.get(); }

private:
    Kitchen& kitchen_;
    std::optional<Scenery> townType_;
    std::unique_ptr<Visit> visit_;
};

}  // namespace pellvane::kitchen
