/*
 * Queues scene switches as callbacks and carries them out when run_requests is called. Each
 * request first checks that its name is known, then takes down what is in the way and shows the
 * new scene, which is built on its first showing. The scene views and the overlay's shield share
 * one layer, so their stacking order matters.
 */
#include "engine/scene/scene.hpp"

#include "engine/engine.hpp"

namespace pellvane {

namespace {
/// In canvases, so that the shield also covers the letterbox margins.
constexpr double kShieldReach = 4;
}  // namespace

Scenes::Scenes(Engine& engine) : engine_(engine), layer_(engine.display.root().add_group({.name = "scenes"})) {}

Scenes::~Scenes() = default;

void Scenes::add(std::string name, Factory factory) {
    entries_[std::move(name)].factory = std::move(factory);
}

Scene* Scenes::find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.scene.get();
}

void Scenes::go_to(std::string name, SceneParams params, Ms fade_in) {
    requests_.push_back([this, name = std::move(name), params = std::move(params), fade_in] {
        if (!known(name)) return;
        take_down_overlay();
        hide(current_);
        // Set between hide and show: the old scene's hide callbacks still see its own name as
        // current, and the new scene's show callbacks see theirs.
        current_ = name;
        show(name, params);
        if (fade_in > 0ms) {
            // The fade starts after did_show has run, so an alpha set on the view by the scene's
            // callbacks is replaced.
            current()->view().alpha = 0;
            current()->view().tween({.alpha = 1, .time = fade_in});
        }
        switched.emit(name);
    });
}

void Scenes::show_overlay(std::string name, SceneParams params) {
    requests_.push_back([this, name = std::move(name), params = std::move(params)] {
        // A scene has a single view, so the current scene cannot be its own overlay.
        if (!known(name) || name == current_) return;
        take_down_overlay();
        const Size canvas = engine_.display.canvas();
        shield_ = layer_->add_rect({canvas.width * kShieldReach, canvas.height * kShieldReach},
                                   {.x = canvas.width / 2, .y = canvas.height / 2, .visible = false});
        // The shield is not drawn but still takes part in hit tests. It is added before show
        // raises the overlay's view to the front, which leaves the overlay above it.
        shield_->isHitTestable = true;
        shield_->block_input();
        overlay_ = name;
        show(name, params);
    });
}

void Scenes::hide_overlay() {
    requests_.push_back([this] { take_down_overlay(); });
}

void Scenes::run_requests() {
    // A call from within a request returns at once; the outer loop goes on until the queue is
    // empty and so picks up what that request added.
    if (std::exchange(switching_, true)) return;
    while (!requests_.empty()) {
        // Moved out and popped before it runs, so the request may add to the queue or clear it
        // without destroying itself.
        const Callback request = std::move(requests_.front());
        requests_.pop_front();
        request();
    }
    switching_ = false;
}

void Scenes::clear() {
    requests_.clear();
    current_.clear();
    overlay_.clear();
    for (auto& [name, entry] : entries_) {
        if (!entry.scene) continue;
        // This reference outlasts the scene's own, so the scene is destroyed while its view is
        // still there and the view is removed afterwards. The hide callbacks are not called.
        const Ref<Group> view(&entry.scene->view());
        entry.scene.reset();
        view->remove();
    }
    entries_.clear();
}

bool Scenes::known(const std::string& name) const {
    if (!has(name)) engine_.log.error("There is no scene named \"" + name + "\".");
    return has(name);
}

void Scenes::show(const std::string& name, const SceneParams& params) {
    engine_.input.clear_focus();
    // at() throws for an unregistered name, so callers check known first.
    Entry& entry = entries_.at(name);
    if (!entry.scene) entry.scene = entry.factory(*layer_->add_group({.name = name}));
    Group& view = entry.scene->view();
    view.to_front();
    view.isVisible = true;
    entry.scene->will_show(params);
    entry.scene->did_show(params);
}

void Scenes::hide(const std::string& name) {
    Scene* scene = find(name);
    // Nothing to hide on the first switch, when there is no current scene yet.
    if (!scene) return;
    scene->will_hide();
    scene->view().isVisible = false;
    scene->did_hide();
}

void Scenes::take_down_overlay() {
    if (overlay_.empty()) return;
    shield_.discard();
    engine_.input.clear_focus();
    // The name is emptied before the hide callbacks run, so they already find no overlay.
    hide(std::exchange(overlay_, {}));
}

}  // namespace pellvane
