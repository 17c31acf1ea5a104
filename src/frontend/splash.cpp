/*
 * Shows the logo under a black rectangle and fades that rectangle: out to reveal the logo, back in
 * to cover it, then on to the title. The timers and fades run in scope_, which will_hide clears,
 * so none is left to fire after the scene has gone.
 */
#include "frontend/splash.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/core.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

namespace {

constexpr Size kLogoSize{1024, 409};
constexpr Size kBlockerSize{2048, 2048};
constexpr Ms kSoundAt = 800ms;
constexpr Ms kUncoverAt = 1000ms;
// With fades of 1000 ms the logo is clear from 2000 to 3000, and black is complete at 4000, when
// the title is asked for.
constexpr Ms kCoverAt = 3000ms;
constexpr Ms kFadeTime = 1000ms;
constexpr Ms kTitleFade = 100ms;

}  // namespace

SplashScene::SplashScene(Group& view, Frontend& services) : Scene(view), services_(services), scope_(services.engine) {
    const Point centre = services.core.env.centre();
    const std::string logo_name = ui_gfx + "reduzovuvuzo_logo.png";
    const auto logo = view.add_picture(logo_name, {.at = centre});
    logo->set_size(kLogoSize);
    // A 5:4 screen is narrower than the logo.
    logo->set_scale(std::min(1.0, services.core.env.W / kLogoSize.width));
    blocker_ = view.add_rect(kBlockerSize, {.at = centre, .fill = colors::black});
    if (logo->missing()) {
        services.core.log.error("FATAL ERROR: Really? The logo isn't loading???");
        services.engine.fail_start(
            fmt::format("The game cannot start without its logo, {}, which it cannot read in {}.", logo_name,
                        services.engine.files.assets().string()));
    }
}

void SplashScene::will_show(const SceneParams&) {
    scope_.after(kSoundAt, [this] { services_.kit.sound.play("truckleave"); });
    scope_.tween(*blocker_, {.alpha = 0, .time = kFadeTime, .delay = kUncoverAt});
    scope_.after(kCoverAt, [this] { cover_and_leave(); });
}

void SplashScene::cover_and_leave() {
    // Waits for the end of the fade, so the title's own short one starts from full black.
    const auto open_title = [this] { services_.core.scenes.change_scene(scene_id::title, kTitleFade); };
    scope_.tween(*blocker_, {.alpha = 1, .time = kFadeTime, .on_complete = open_title});
}

}  // namespace pellvane::frontend
