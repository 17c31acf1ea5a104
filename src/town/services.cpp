/*
 * Adds the town as a scene that builds a visit when shown and finishes and destroys it when
 * hidden, with `current` pointing at it in between.
 */
#include "town/services.hpp"

#include "core/core.hpp"
#include "town/visit.hpp"

namespace pellvane {
namespace {

class TownScene final : public Scene {
public:
    TownScene(Group& view, TownServices& services) : Scene(view), services_(services) { view.name = "town"; }
    ~TownScene() override { services_.current = nullptr; }

    void will_show(const SceneParams& params) override {
        // Assigned once the visit's constructor has returned, so code run during construction
        // still finds `current` null.
        services_.current = &visit_.emplace(view(), services_, params.get<TownParams>());
    }

    void will_hide() override {
        // finish() runs while `current` is still set; the pointer is cleared before the visit
        // dies, so it does not dangle.
        visit_->finish();
        services_.current = nullptr;
        visit_.reset();
    }

    void pause() override {
        if (visit_) visit_->pause();
    }

    void resume() override {
        if (visit_) visit_->resume();
    }

private:
    TownServices& services_;
    std::optional<town::Visit> visit_;
};

}  // namespace

TownServices::TownServices(TruckServices& below, Stores& of_stores)
    : truck(below), stores(of_stores), scope_(below.engine) {
    below.engine.scenes.add(scene_id::town, [this](Group& view) { return std::make_unique<TownScene>(view, *this); });
    below.core.messages.add_message<msg::OnNewGame>(scope_, [this] {
        if (truck.core.inv.getItem<TownFtue>()) truck.core.inv.removeItem<TownFtue>();
    });
}

}  // namespace pellvane
