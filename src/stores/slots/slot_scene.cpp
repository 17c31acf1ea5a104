/*
 * Pauses the current scene while a slot machine runs over it, picks the stake from that scene's
 * name, and resumes the current scene once the overlay is hidden.
 */
#include "stores/slots/slot_scene.hpp"

#include "core/core.hpp"
#include "core/scene_params.hpp"

namespace pellvane::store {

void SlotScene::will_show(const SceneParams&) {
    const Scenes& scenes = stores_.engine.scenes;
    if (Scene* parent = scenes.current()) parent->pause();
    const bool is_garage = scenes.current_name() == scene_id::garage;
    machine_ = view().add<SlotMachine>(stores_, is_garage ? Currency::cash : Currency::scrap);
}

void SlotScene::will_hide() {
    machine_.discard();
    // The handler captures the machine discarded above, so it must not stay registered.
    stores_.core.back_key.remove_hwback_function();
}

void SlotScene::did_hide() {
    if (Scene* parent = stores_.engine.scenes.current()) parent->resume();
}

}  // namespace pellvane::store
