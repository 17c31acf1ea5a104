/*
 * Presents a finished game's statistics as a scrolling panel or as a framed card, both filled by
 * StatsSheet. The panel first dresses its background, which also creates the scroll view that the
 * filling and the mouse wheel rely on. It then builds the sheet a piece per frame and moves it
 * into the scroll view when complete, while the card runs the same steps in one loop.
 */
#include "road/run/stats/stats_panel.hpp"

#include "core/core.hpp"
#include "core/display/slices.hpp"
#include "core/numbers.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/run/stats/plate.hpp"
#include "road/run/stats/stats_sheet.hpp"
#include "road/stage/services.hpp"

namespace pellvane {
namespace {

constexpr std::size_t kWheelSamples = 10;
constexpr Ms kFirstWheelInterval = 16ms;
constexpr Ms kShortestWheelInterval = 1ms;
/// A notch scrolls as far as the wheel's speed would carry in this time.
constexpr Ms kWheelReach = 100ms;

constexpr Color kTitleColor = Color::bytes(222, 82, 50);
constexpr double kPlateWidth = 788;
constexpr Size kVictoryPictureSize{986, 628};
constexpr double kFrameOverlap = 40;

void add_title(Group& panel, const std::string& text, double font_size, const Place& place) {
    create_shadowed_text(panel, {.text = text, .font = game_font, .fontSize = font_size}, place);
}

void report_score(Progress& progress, int score) {
    progress.game_connect.report_score(score);
    progress.high_score.submit_local_score(score);
    progress.analyze.game_over(score);
}

}  // namespace

// Divides the distance of the last ten events by the time they took. Two events of 3, the second
// 34 ms after the first, make 6 in 16 + 34 = 50 ms, and so a step of 6 * 100 / 50 = 12.
double WheelPace::step_for(double scroll, Ms time) {
    // The first event has no predecessor and counts as 16 ms. Events with the same time count as 1
    // ms apart, which keeps the sum of intervals above zero for the division below.
    samples_.push_back(
        {scroll, last_time_ ? std::max(time - *last_time_, kShortestWheelInterval) : kFirstWheelInterval});
    if (samples_.size() > kWheelSamples) samples_.pop_front();
    last_time_ = time;

    Sample sum{0, 0ms};
    for (const Sample& sample : samples_) {
        sum.distance += sample.distance;
        sum.interval += sample.interval;
    }
    // Samples of opposite sign cancel out, so a change of direction can give zero, which on_mouse
    // ignores.
    return round_half_up(sum.distance * (kWheelReach / sum.interval));
}

StatsPanel::StatsPanel(Group& parent, StageServices& services, Kind kind, const StatsRecord& record) : Group(parent) {
    name = "statistics";
    set_position(services.core.env.centre());
    kind == Kind::winnipeg ? dress_for_victory(services.kit.strings) : dress_for_death(services.kit.strings);
    fill_gradually(services, record);
    report_score(services.progress, record.totals.score);
    listen(engine().input.mouse, [this](const MouseEvent& event) { on_mouse(event); });
}

void StatsPanel::dress_for_death(const Strings& strings) {
    add_plate(*this, kPlateWidth);
    add_title(*this, strings.getString("#statistics"), 48, {.y = -210, .fill = kTitleColor});
    add_scroll_area({kStatsWidth, 408}, {1, 28});
}

void StatsPanel::dress_for_victory(const Strings& strings) {
    add_picture(town_gfx + "summarywinscreen.png")->set_size(kVictoryPictureSize);
    add_title(*this, strings.getString("#welcome-to-a"), 48, {.y = -262});
    add_title(*this, strings.getString("#welcome-to-b"), 100, {.y = -180});
    add_scroll_area({kStatsWidth, 390}, {1, 100});
}

void StatsPanel::add_scroll_area(Size size, Point centre) {
    grid_view = add<ScrollView>(ScrollViewOptions{.x = centre.x,
                                                  .y = centre.y,
                                                  .width = size.width,
                                                  .height = size.height,
                                                  .backgroundColor = Color::grey(0.8, 0.4),
                                                  .horizontalScrollDisabled = true,
                                                  .momentum = {.isBounceEnabled = false},
                                                  .autoHideScrollBar = false});
}

void StatsPanel::fill_gradually(StageServices& services, const StatsRecord& record) {
    // Inside the clipping area but not in its content, so that it neither shows nor widens the panel meanwhile.
    const auto sheet = grid_view->add<StatsSheet>(services, record, CardSize::full);
    sheet->isVisible = false;
    // Builds the first piece at once instead of waiting for the next frame.
    sheet->build_next();
    filling_ = each_frame([this, sheet] {
        sheet->build_next();
        if (!sheet->complete()) return;
        sheet->isVisible = true;
        grid_view->insert(*sheet);
        // Without this the callback would insert the complete sheet again on each later frame.
        filling_.cancel();
    });
}

void StatsPanel::on_mouse(const MouseEvent& event) {
    if (event.scroll == 0 || !grid_view->shown() || !grid_view->content_bounds().covers(event.position)) return;
    const double step = wheel_.step_for(event.scroll, event.time);
    if (step == 0) return;
    // The content's position is 0 at the top and negative further down: 1000 of content in an area
    // 408 high can go to -592.
    const double lowest = grid_view->height() - grid_view->scrollHeight();
    grid_view->scrollToPosition({.y = std::clamp(grid_view->getContentPosition().y - step, lowest, 0.0), .time = 0ms});
}

Ref<Group> create_gameover_group(Group& parent, StageServices& services, const StatsRecord& record, CardSize size) {
    const auto card = parent.add_group();
    const auto sheet = card->add<StatsSheet>(services, record, size);
    while (!sheet->complete()) sheet->build_next();
    // The sheet's own origin is not its middle, so it is shifted until the centre of its bounds
    // lies on the card's origin.
    sheet->set_position(-sheet->local_bounds().centre());
    // Made after the sheet because it takes the sheet's final height, then sent to the back so as
    // not to cover it.
    create_nine_slice(*card, {kStatsWidth - kFrameOverlap, sheet->height()},
                      NineSliceImages::named(town_gfx + "stats_nine_slice/stats_ns_"))
        ->to_back();
    return card;
}

// The builder owns its record, so it can be called long after the game is erased. The services are
// held by reference and must outlive it.
CardBuilder stats_card_builder(StageServices& services, StatsRecord record) {
    return [&services, record = std::move(record)](Group& parent, CardSize size) {
        return create_gameover_group(parent, services, record, size);
    };
}

}  // namespace pellvane
