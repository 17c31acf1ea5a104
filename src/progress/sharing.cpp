/*
 * Captures the final screen to a temporary file, later composes result pictures from it and hands
 * them to the system's share panel. capture_result must come first, because compose reads that
 * file back and gives up without it. The picture is assembled on the display's root only for as
 * long as it takes to write it, with the logo over the top of the capture and the card hanging
 * from its lower edge.
 */
#include "progress/sharing.hpp"

#include "core/core.hpp"
#include "engine/display/picture.hpp"
#include "kit/kit.hpp"
#include "progress/analytics.hpp"

namespace pellvane {

namespace {

constexpr double kCardOverlap = 45;
constexpr double kLogoMargin = 20;
constexpr double kBlockerAlpha = 0.4;

void hang_below(Group& card, const Picture& capture) {
    // The lower limit of 1 keeps an empty card from causing a division by zero.
    card.set_scale(capture.width() / std::max(card.width(), 1.0));
    const Bounds box = card.content_bounds();
    // The capture is centred on the origin. At a height of 600 its lower edge is at 300, so a card
    // with yMin at -100 moves by 355 and its top lands at 255, 45 above that edge.
    card.translate({-box.centre().x, capture.height() / 2 - kCardOverlap - box.yMin});
}

void add_logo(Group& result, const Picture& capture) {
    const auto logo = result.add_picture(title_gfx + "pvln_logo_moonhollow.png");
    if (logo->missing()) return;
    logo->set_scale(capture.width() / 3 / logo->width());
    logo->y = (logo->content_height() - capture.height()) / 2 + kLogoMargin;
}

Ref<DisplayObject> add_blocker(Core& core) {
    const auto blocker = core.engine.display.root().add_rect(
        {2 * core.env.W, 2 * core.env.H},
        {.at = core.env.centre(), .alpha = 0, .fill = colors::black, .name = "share-blocker"});
    blocker->isHitTestable = true;
    blocker->block_input();
    blocker->tween({.alpha = kBlockerAlpha, .time = 400ms});
    return blocker;
}

}  // namespace

void Sharing::capture_result(std::vector<Ref<DisplayObject>> left_out) {
    Engine& engine = kit_.core.engine;
    left_out.push_back(kit_.core.cursor_obj);
    // Drops nulls and whatever is already hidden, since the loop at the end shows every object
    // still listed.
    std::erase_if(left_out, [](const auto& object) { return !object || !object->isVisible; });
    for (const auto& object : left_out) object->isVisible = false;
    // A failed capture must not leave an earlier game's to be shared.
    engine.files.remove(Folder::temporary, kResultCapture);
    if (const auto file = engine.files.path(Folder::temporary, kResultCapture)) engine.capture_screen(*file);
    for (const auto& object : left_out) object->isVisible = true;
}

bool Sharing::create_full_sharable_screenshot(const CardBuilder& card) {
    return compose(card, CardSize::full, kFullScreenshot);
}

bool Sharing::create_reduced_screenshot(const CardBuilder& card) {
    return compose(card, CardSize::half, kReducedScreenshot);
}

// The capture is laid out at its size in pixels, so at scale 1 the result is exactly as wide.
bool Sharing::compose(const CardBuilder& card, CardSize size, const char* file) {
    Engine& engine = kit_.core.engine;
    const Frame frame = engine.assets.temporary_picture(kResultCapture);
    const auto path = engine.files.path(Folder::temporary, file);
    if (!frame.texture || !path) {
        engine.log.error("Unable to load the death screenshot");
        return false;
    }
    const Owned<Group> result = engine.display.root().add_group();
    const auto capture = result->add<Picture>(frame);
    hang_below(*card(*result, size), *capture);
    add_logo(*result, *capture);
    const double largest = engine.platform.device().max_texture_size;
    // The smallest ratio wins: a capture 2000 wide, a result of 2000 by 5000 and a limit of 4096
    // give 1, 2.048 and 0.8192, so the height decides and shrinks to 4096.
    const double scale =
        std::min({capture->width() / result->width(), largest / result->width(), largest / result->height()});
    return engine.capture(*result, *path, scale);
}

void Sharing::display_tweet_panel(const std::string& message, const std::string& image, Folder folder) {
    Engine& engine = kit_.core.engine;
    if (!engine.platform.can_share()) {
        const Strings& strings = kit_.strings;
        return engine.platform.show_alert(engine.display.root(),
                                          {.title = strings.getString("#twitter-noshow-title"),
                                           .message = strings.getString("#twitter-noshow-body")});
    }
    Share share{.message = message};
    if (!image.empty()) share.image = engine.files.path(folder, image).value_or("");
    DisplayObject* blocker = add_blocker(kit_.core).get();
    engine.platform.share(*blocker, share, [this, blocker](bool sent) {
        if (sent) analyze_.tweeted();
        // The panel may close during the 400 ms fade-in, whose tween would otherwise work against
        // this fade-out. The blocker goes whether or not the message was sent.
        blocker->cancel_tweens();
        blocker->tween({.alpha = 0, .time = 500ms, .on_complete = [blocker] { blocker->remove(); }});
    });
}

}  // namespace pellvane
