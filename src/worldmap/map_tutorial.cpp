/*
 * Keeps the tutorial's progress in the saved `WorldFtue` record and lets one named control through
 * at a time. A trip step advances in stages: `allow` names the control, a matching
 * `track_sign_click` raises `go_to_next_`, and the switch to the town scene turns that flag into
 * `next_step`. The gate and the flag live only in memory, so `reload` puts them back by hand.
 */
#include "worldmap/map_tutorial.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane {
namespace {

constexpr Ms kRefusalTime = 1000ms;

}  // namespace

MapTutorial::MapTutorial(Kit& kit) : kit_(kit), core_(kit.core), scope_(kit.core.engine) {
    core_.messages.add_message<msg::OnNewGame>(scope_, [this] { reset(); });
    scope_.listen(core_.engine.scenes.switched, [this](const std::string& scene) {
        if (scene == scene_id::town && active() && go_to_next_) next_step();
    });
}

bool MapTutorial::active() const {
    const auto saved = core_.inv.getItem<WorldFtue>();
    return saved && saved->active;
}

bool MapTutorial::due() const {
    const auto saved = core_.inv.getItem<WorldFtue>();
    return core_.inv.is_ftue_enabled() && !(saved && saved->completed);
}

MapTutorial::Step MapTutorial::step() const {
    const auto saved = core_.inv.getItem<WorldFtue>();
    // The cast does no range check, so a saved index outside the enum passes through here;
    // `begin_step` tests for it.
    return saved ? static_cast<Step>(saved->index) : Step::phoenix;
}

WorldFtue& MapTutorial::record() {
    if (!core_.inv.getItem<WorldFtue>()) core_.inv.put(std::make_shared<WorldFtue>(), 0);
    return *core_.inv.getItem<WorldFtue>();
}

void MapTutorial::reset() {
    reload();
    record() = {};
    record().active = core_.inv.is_ftue_enabled();
    core_.inv.write();
}

void MapTutorial::reload() {
    // The flag is cleared too, or a trip begun in the game before would advance this one on its
    // first town.
    allow(starting_city_id, false);
    go_to_next_ = false;
}

bool MapTutorial::begin_step() {
    if (record().completed) return false;
    if (step() < Step::phoenix || step() > Step::farewell) {
        complete();
        return false;
    }
    record().active = due();
    return active();
}

void MapTutorial::next_step() {
    if (!due()) return;
    ++record().index;
    go_to_next_ = false;
    core_.inv.write();
}

void MapTutorial::finish() {
    core_.settings.ftue_on = false;
    core_.profile.settings_write();
    complete();
}

void MapTutorial::complete() {
    record().active = false;
    record().completed = true;
    core_.inv.write();
}

void MapTutorial::allow(std::string name, bool can_advance) {
    allowed_buttons_ = std::move(name);
    can_advance_ = can_advance;
}

bool MapTutorial::track_sign_click(std::string_view allowed_name) {
    if (!due()) return true;
    // While the refusal lasts, even the right name is turned away, and without a second buzz.
    if (refusal_.active()) return false;
    if (allowed_name == allowed_buttons_) {
        if (can_advance_) go_to_next_ = true;
        return true;
    }
    kit_.sound.play("buzzer");
    // The callback is empty because only the handle matters: it stays active for `kRefusalTime`.
    refusal_ = scope_.after(kRefusalTime, [] {});
    return false;
}

}  // namespace pellvane
