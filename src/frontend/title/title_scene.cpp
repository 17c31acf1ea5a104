#include "frontend/title/title_scene.hpp"

#include <fmt/format.h>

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
    const TitleVisit::Options options{.saved_game = can_continue(saved_city.has_value()),
                                      .first = !std::exchange(shown_before_, true)};
    visit_ = std::make_unique<TitleVisit>(view(), services_, options);
}

bool TitleScene::can_continue(bool saved_world) {
    if (!saved_world || services_.core.inv.getItem<CurrentTruck>()) return saved_world;
    if (!std::exchange(told_of_lost_game_, true)) {
        services_.core.log.error(
            fmt::format("The saved game cannot be continued: {} is missing or damaged, and held "
                        "the truck, its cash and its gas. A new game can be started.",
                        (services_.engine.files.documents() / file_save_inv).string()));
    }
    return false;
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
