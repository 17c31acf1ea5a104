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
    std::optional<int> saved_city = services_.world.saved_location();
    if (const char* lost = lost_file(saved_city.has_value())) {
        // Once: where the folder cannot be changed, what is lost stays there.
        if (!std::exchange(told_of_lost_game_, true)) lost_game_ = end_lost_game(lost);
        saved_city.reset();
    }
    services_.progress.game_timer.stop();
    services_.world.set_city(saved_city.value_or(starting_city));
    services_.kit.music.play("title");
    const TitleVisit::Options options{.saved_game = saved_city.has_value(),
                                      .first = !std::exchange(shown_before_, true)};
    visit_ = std::make_unique<TitleVisit>(view(), services_, options);
}

const char* TitleScene::lost_file(bool saved_world) const {
    if (saved_world) return services_.core.inv.getItem<CurrentTruck>() ? nullptr : file_save_inv;
    // A world that is there but cannot be used, or one that this game had and is gone. A new game writes its
    // inventory at once but its world only when the map first shows, so one left in the story or the first town has
    // none yet, and neither has the inventory of an older version the mark of a saved world.
    const bool had_world = services_.core.inv.getItem<WorldSaved>() != nullptr;
    return had_world || services_.engine.files.exists(Folder::documents, file_save_world) ? file_save_world : nullptr;
}

std::string TitleScene::end_lost_game(const char* name) {
    const Files& files = services_.engine.files;
    const std::string path = (files.documents() / name).string();
    SaveFiles& saves = services_.core.saves;
    const bool damaged = saves.damaged(name);
    services_.core.log.error(fmt::format(
        "The saved game cannot be continued: {} is missing or damaged. The game is ended, and a new one offered.",
        path));
    // As a new game would, so that the player is told only once; a damaged file is kept aside first.
    services_.world.gameover();
    Strings& strings = services_.kit.strings;
    const auto copy = saves.kept_copy(name);
    if (damaged && copy && files.exists(Folder::documents, *copy)) {
        return strings.getStringWithArguments("#saved-game-damaged", path, *copy);
    }
    return strings.getStringWithArguments("#saved-game-lost", path);
}

void TitleScene::did_show(const SceneParams&) {
    visit_->take_input();
    if (lost_game_) visit_->tell_of_lost_game(*std::exchange(lost_game_, std::nullopt));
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
