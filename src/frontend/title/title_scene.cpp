#include "frontend/title/title_scene.hpp"

#include "core/core.hpp"
#include "frontend/title/title_visit.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/stage/stain_file.hpp"
#include "world/world.hpp"

namespace pellvane::frontend {

TitleScene::TitleScene(Group& view, Frontend& services) : Scene(view), services_(services) {
    services.kit.sound.play("maracas");
    services.core.inv.read();
}

TitleScene::~TitleScene() = default;

void TitleScene::will_show(const SceneParams&) {
    const std::optional<int> saved_city = services_.world.saved_location();
    services_.progress.game_timer.stop();
    services_.world.set_city(saved_city.value_or(starting_city));
    services_.kit.music.play("title");
    const TitleVisit::Options options{.saved_game = saved_city.has_value(),
                                      .first = !std::exchange(shown_before_, true)};
    visit_ = std::make_unique<TitleVisit>(view(), services_, options);
}

void TitleScene::did_show(const SceneParams&) {
    visit_->take_input();
    clear_saved_stains(services_.engine);
}

void TitleScene::will_hide() {
    visit_.reset();
    services_.kit.music.pause();
    services_.kit.sound.stop("titleshot");
    services_.kit.sound.stop("maracas");
    services_.core.profile.player_data_flush();
}

void TitleScene::pause() {
    services_.core.back_key.register_hwback_function();
}

void TitleScene::resume() {
    if (visit_) visit_->take_input();
}

}  // namespace pellvane::frontend
