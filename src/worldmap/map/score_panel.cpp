/*
 * Shows the score on a dark plate at the bottom of the screen and finds it a place among the signs
 * and controls. rebuild() makes the texts and ends in stand_clear(), as a new width may need a new
 * place; a change of language runs the first, and the board's fitted signal the second alone.
 * Paling is separate, and is checked on every frame against where the signs are at that moment.
 */
#include "worldmap/map/score_panel.hpp"

#include "core/collision.hpp"
#include "core/core.hpp"
#include "core/display/texts.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"
#include "kit/messages/clear_place.hpp"
#include "worldmap/map/map_board.hpp"

namespace pellvane {
namespace {

constexpr double kLabelSize = 50;
constexpr double kScoreSize = 60;
constexpr double kGap = 20;
constexpr Size kPadding{40, 30};
constexpr double kCornerRadius = 10;
constexpr double kPale = 0.35;
constexpr Ms kStepDownTime = 400ms;
/// Where the signs leave no room for it at full size, it stands smaller, but no smaller than reads well.
constexpr double kScales[] = {1, 0.85, 0.7};

}  // namespace

ScorePanel::ScorePanel(Group& parent, Kit& kit, MapBoard& board, const Group& screen)
    : Group(parent), kit_(kit), board_(board), screen_(screen) {
    place({.x = kit.core.env.XC, .y = kit.core.env.H, .name = "score"});
    kit.core.messages.add_message<msg::LanguageUpdate>(*this, [this] { rebuild(); });
    listen(board.fitted, [this] { stand_clear(); });
    each_frame([this, &board] {
        const auto covered = [this](const Ref<RoadSign>& sign) {
            return doAABBsOverlap(content_bounds(), sign->content_bounds());
        };
        alpha = std::ranges::any_of(board.signs(), covered) ? kPale : 1;
    });
    rebuild();
}

void ScorePanel::rebuild() {
    remove_children();
    const auto statistics = kit_.core.inv.getItem<Statistics>();
    const auto pair = add_group();
    create_shadowed_text(*pair,
                         {.text = kit_.strings.getString("#score") + ":", .font = game_font, .fontSize = kLabelSize},
                         {.anchorX = 1});
    create_shadowed_text(
        *pair, {.text = std::to_string(statistics ? statistics->score : 0), .font = game_font, .fontSize = kScoreSize},
        {.x = kGap, .anchorX = 0});
    const Bounds box = pair->local_bounds();
    // The label ends at x = 0 and the number starts at 20, so the pair is rarely centred; this
    // centres it and puts its bottom on the panel's origin. A box from -130 to 110 moves right by
    // 10.
    pair->set_position({-box.centre().x, -box.yMax});
    // Half of the vertical padding, 15, hangs below the origin, which takes the plate's lower
    // rounded corners off the screen.
    add_rounded_rect({box.width() + kPadding.width, box.height() + kPadding.height}, kCornerRadius,
                     {.y = -box.height() / 2, .alpha = 0.5, .fill = colors::black})
        ->to_back();
    stand_clear();
}

void ScorePanel::stand_clear() {
    const Environment& env = kit_.core.env;
    const std::vector<Bounds> clear_of =
        joined({board_.at_home(), texts_and_controls(screen_, {0, 0, env.W, env.H}).controls});
    // Larger sizes come first, so a long step aside at full size is preferred to a smaller panel
    // in the middle.
    for (const double scale : kScales) {
        // Back to the middle before each try, so that the move is measured from there and not
        // added to an earlier one.
        set_position({env.XC, env.H});
        xScale = yScale = scale;
        const Bounds box = content_bounds();
        // Its own strip of the bottom edge, along which alone it may move.
        const Bounds strip{0, box.yMin, env.W, box.yMax};
        if (const auto move = least_clearing_move(box, strip, clear_of)) return void(x += move->x);
    }
    // Nowhere clear: it stands in the middle at full size, and pales under the signs.
    xScale = yScale = 1;
    x = env.XC;
}

void ScorePanel::step_down() {
    // Its own height is enough: a panel 90 high stands 75 above the edge, so its top ends 15 below
    // it.
    tween({.y = kit_.core.env.H + content_height(), .time = kStepDownTime, .easing = ease::out_quad});
}

}  // namespace pellvane
