#include "frontend/story/story_scene.hpp"

#include "frontend/story/story.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

void StoryScene::will_show(const SceneParams&) {
    story_ = view().add<Story>(services_);
    // The view outlives a telling, as does a track that the town paused and the next telling takes up.
    Music& music = services_.kit.music;
    music.play_once("story", view(), [&music] { music.play("storyloop"); });
}

}  // namespace pellvane::frontend
