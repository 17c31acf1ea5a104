/*
 * Ties a store visit to its scene: will_show builds a visit of the given class, will_hide ends and
 * destroys it, and calls in between pass straight to it. Except for look, they need a visit to be
 * there.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/scene.hpp"
#include "stores/room/store_visit.hpp"

namespace pellvane::store {

/// The scene of a shop or a garage: it owns the visit while there is one.
class StoreScene : public Scene {
public:
    using Scene::Scene;

    std::optional<StoreView> look() const { return visit_ ? std::optional(visit_->look()) : std::nullopt; }
    void press_back() { visit_->back_button_confirm(); }

    void will_hide() override {
        visit_->end();
        // Destroyed before the next show builds another, or the old destructor would stop the
        // sounds that the new visit had started.
        visit_.reset();
    }

    void pause() override { visit_->pause(); }
    void resume() override { visit_->resume(); }

protected:
    std::unique_ptr<StoreVisit> visit_;
};

template <class Visit, class Params>
class SceneOf final : public StoreScene {
public:
    SceneOf(Group& view, Stores& stores) : StoreScene(view), stores_(stores) {}

    void will_show(const SceneParams& params) override {
        // A show that names no townType keeps the one from before.
        if (const auto given = params.get<Params>().townType) town_type_ = given;
        visit_ = std::make_unique<Visit>(view(), stores_, town_type_);
    }

private:
    Stores& stores_;
    std::optional<Scenery> town_type_;
};

}  // namespace pellvane::store
