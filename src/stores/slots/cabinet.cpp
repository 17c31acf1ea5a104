/*
 * Builds the slot machine's close-up and runs its rounds. The constructor works out the scale,
 * then places the parts by offsets from one point, the middle of the frame's foot. A round is a
 * chain of callbacks: spin_rolls sets the reels going, one reel's stop leads to the next, and
 * stop_last_reel hands the three icons to the function given to spin_rolls. One member holds that
 * function, so a round must end before the next begins.
 */
#include "stores/slots/cabinet.hpp"

#include <algorithm>

#include "core/constants.hpp"
#include "core/core.hpp"
#include "engine/display/sprite.hpp"
#include "engine/text/text.hpp"

namespace pellvane::store {
namespace {

const std::string kFolder = "_gfx/slotmachine/";
constexpr char kWhirr[] = "slot-roll-spinning";

constexpr double kFootBelowScreen = 60;
// From the middle of the frame's foot.
constexpr Point kTitlePlace{31, -250};
constexpr Point kSignPlace{-421, -521};
constexpr Point kReelsPlace{31, -482};
constexpr Point kTrayPlace{34, -132};
constexpr Point kLeverPlace{469, -124};

constexpr double kReelSpacing = 212;
constexpr Size kTitleSize{700, 70};
constexpr double kTitleTaper = 15;
constexpr Size kTraySize{624, 56};
constexpr double kCoinRadius = 30;
/// How far the machine reaches to either side of its middle: the knob of the lever on the right, the bet sign on the
/// left a little less, with a margin.
constexpr double kHalfReach = 548;

AnimationRecord sign_animation() {
    return {.image = kFolder + "sm_sign.png",
            .animations = {{"active", frame_names("sm_sign_", 1, 3), 500ms}, {"inactive", {"sm_sign_4"}, 1000ms}}};
}

// Names each one-frame animation after its digit, as add_sign picks it by the cost written as
// text; the cost has to be a single digit.
AnimationRecord numbers_animation() {
    AnimationRecord record{.image = kFolder + "sm_numbers.png"};
    for (const std::string& digit : frame_names("", 0, 9)) record.animations.push_back({digit, {digit}, 1000ms});
    return record;
}

}  // namespace

// The tighter of height and width decides, with 1 as the ceiling: an XC of 411 allows at most 411
// / 548 = 0.75.
CabinetFit::CabinetFit(const Environment& env)
    : scale(std::min(env.fit_scale(canvas_height), std::min(1.0, env.XC / kHalfReach))),
      drawn_height(std::max(env.H, canvas_height)),
      drawn_foot{env.XC, drawn_height},
      foot{env.XC, env.H} {}

Point CabinetFit::on_screen(Point drawn) const {
    return foot + (drawn - drawn_foot) * scale;
}

Cabinet::Cabinet(Group& parent, Kit& kit, int cost) : Group(parent), kit_(kit) {
    const CabinetFit fit(kit.core.env);
    set_scale(fit.scale);
    // The division undoes the group's own scale, which applies to its children's positions. With H
    // at 600 and a scale of 0.75, on_screen gives y = 645, kept here as 860.
    const Point foot = fit.on_screen(fit.drawn_foot + Point{0, kFootBelowScreen}) / fit.scale;
    add_picture(kFolder + "sm_frame.png", {.at = foot, .anchorY = 1})->block_input();
    add_title(foot + kTitlePlace);
    add_sign(foot + kSignPlace, cost);
    add_reels(foot + kReelsPlace);
    bucket = add_container(kTraySize, {.at = foot + kTrayPlace});
    lever = add<Lever>();
    lever->set_position(foot + kLeverPlace);
}

void Cabinet::add_title(Point at) {
    const auto plate = add<Snapshot>(kTitleSize);
    plate->set_position(at);
    plate->corners = {Point{kTitleTaper, 0}, {}, {}, {-kTitleTaper, 0}};
    // A long translation loses 2 points of font size at a time until it fits; the floor of 10 ends
    // the loop even if it is still too wide.
    const auto title = plate->group().add_text(
        {.text = kit_.strings.getString("#wild_tacos"), .font = game_font, .fontSize = 90}, {.fill = Color::grey(0.8)});
    while (title->width() > kTitleSize.width && title->font_size() > 10) title->set_font_size(title->font_size() - 2);
    // Android drops rendered textures while the game is in the background.
    plate->listen(engine().resumed, [texture = plate.get()] { texture->invalidate(); });
}

void Cabinet::add_sign(Point at, int cost) {
    add_sprite(sign_animation(), {.at = at, .name = "bet-sign"})->play("active");
    add_sprite(numbers_animation(), {.at = at, .scale = 2})->set_sequence(std::to_string(cost));
}

void Cabinet::add_reels(Point middle) {
    Random& rnd = kit_.core.rnd;
    // Drawn once for all three reels, so that their strips are made from the same jackpots.
    const Symbols jackpots = draw_jackpots(rnd);
    double offset = -kReelSpacing;
    for (Ref<Reel>& reel : reels_) {
        reel = add<Reel>(kit_, draw_reel(rnd, jackpots));
        reel->place({.at = middle + Point{offset, 0}, .name = "reel"});
        offset += kReelSpacing;
    }
    const Point to_edge{kReelSpacing + Reel::kWindow.width / 2, 0};
    add_picture(ui_gfx + "menubutton_arrow_right.png", {.at = middle - to_edge});
    add_picture(ui_gfx + "menubutton_arrow_left.png", {.at = middle + to_edge});
}

void Cabinet::spin_rolls(std::function<void(const PayLine&)> stopped) {
    stopped_ = std::move(stopped);
    kit_.sound.play(kWhirr);
    reels_[1]->spin_loop();
    reels_[2]->spin_loop();
    // The first icon is read only once that reel has stopped, as the second is teased towards it.
    reels_[0]->spin(Ms(kit_.core.rnd(1000, 1700)), [this] {
        reels_[1]->spin(Ms(kit_.core.rnd(300, 600)),
                        [this] { reels_[1]->tease(reels_[0]->get_active_icon(), [this] { stop_last_reel(); }); });
    });
}

void Cabinet::stop_last_reel() {
    // Reads the icons when called, not here, so a tease of the last reel is over by then. The
    // callback below keeps its own copy, since this local is gone when the reel stops.
    const Callback report = [this] {
        stopped_({reels_[0]->get_active_icon(), reels_[1]->get_active_icon(), reels_[2]->get_active_icon()});
    };
    reels_[2]->spin(Ms(kit_.core.rnd(300, 600)), [this, report] {
        kit_.sound.stop(kWhirr);
        const auto target = last_reel_target(reels_[0]->get_active_icon(), reels_[1]->get_active_icon());
        target ? reels_[2]->tease(*target, report) : report();
    });
}

void Cabinet::dispense_coins(int count, Ms spread) {
    Random& rnd = kit_.core.rnd;
    kit_.sound.play("slot-coins-falling");
    // Half the tray, less a coin's radius across and plus one down: 282 and 58. Coins thus stay
    // within the sides, and start and end just outside the tray.
    const Point reach{kTraySize.width / 2 - kCoinRadius, kTraySize.height / 2 + kCoinRadius};
    for (int dropped = 0; dropped < count; ++dropped) {
        Picture* coin =
            bucket->add_picture(kFolder + "sm_coin.png", {.x = rnd(-reach.x, reach.x), .y = -reach.y}).get();
        coin->tween({.y = reach.y,
                     .time = 200ms,
                     .delay = Ms(rnd(spread.count())),
                     .easing = ease::in_sine,
                     .on_complete = [coin] { coin->remove(); }});
    }
}

void Cabinet::on_removed() {
    // A removal in mid-round can come before the last reel's stop, which otherwise ends the whirr.
    kit_.sound.stop(kWhirr);
}

}  // namespace pellvane::store
