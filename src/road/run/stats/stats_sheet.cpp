/*
 * Lays out the score, the summary and then the kills and tacos as cells of a grid. The constructor
 * only queues the steps and build_next runs one of them, so the caller decides how the work is
 * spread over time. The steps depend on their order: each places its part by the spacing and grid
 * position that earlier ones have left behind.
 */
#include "road/run/stats/stats_sheet.hpp"

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/run/stats/stats_summary.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/services.hpp"

namespace pellvane {
namespace {

constexpr double kMiddle = kStatsWidth / 2;
constexpr Color kInk = Color::grey(0.1);
constexpr double kFontSize = 40;
constexpr double kScoreFontSize = 120;
constexpr double kBarHeight = 10;
constexpr double kSummaryGap = 40;
/// In heights of the header.
constexpr double kSectionGap = 1.5;

constexpr double kCellSize = 220;
constexpr double kNameHeight = 55;
// A cell reaches from -110 to 110. The count takes the top 40, the icon the next 91.7 down to the
// floor at 21.7, and the name the 55 below that, ending at 76.7, just above the separator.
constexpr double kIconHeight = kCellSize / 6 + (kCellSize / 2 - kNameHeight);
constexpr double kIconFloor = -kCellSize / 2 + kFontSize + kIconHeight;
constexpr double kKillNameWidth = 210;
constexpr double kTacoNameWidth = 200;
constexpr double kSeparatorY = 80;
constexpr double kSeparatorThickness = 6;

/// Stands it above the name, scaled down if it is too large for a cell.
void fit_icon(DisplayObject& icon) {
    // Icons are shrunk but not enlarged: one 300 wide and 80 high gets 210 / 300 = 0.7. Working
    // from the bounds centres it and rests its lower edge on the floor wherever its own origin
    // lies.
    const Bounds box = icon.local_bounds();
    const double scale = std::min({1.0, kIconHeight / box.height(), kKillNameWidth / box.width()});
    icon.place({.x = -box.centre().x * scale, .y = kIconFloor - box.yMax * scale, .scale = scale});
}

}  // namespace

StatsSheet::StatsSheet(Group& parent, StageServices& services, StatsRecord record, CardSize size)
    : GridView(parent, {.width = kStatsWidth, .column_spacing = kCellSize, .row_spacing = kCellSize}),
      services_(services),
      record_(std::move(record)) {
    steps_.emplace_back([this] { add_score(); });
    steps_.emplace_back([this] { add_summary(); });
    // The half card ends after the score and the summary.
    if (size == CardSize::half) return;
    plan_section("#kills", kill_entries(), kKillNameWidth);
    plan_section("#tacos", taco_entries(), kTacoNameWidth);
}

void StatsSheet::build_next() {
    if (complete()) return;
    // The step is removed only after it has run, since popping it first would destroy the function
    // being called.
    steps_.front()();
    steps_.pop_front();
}

std::vector<StatsSheet::Entry> StatsSheet::kill_entries() const {
    std::vector<Entry> entries;
    for (const auto& [id, count] : record_.totals.kills) {
        if (const EntityDefinition* kind = services_.definitions.find(id)) {
            // The closure keeps a pointer into the definitions, which must therefore stay in place
            // until the cell is drawn.
            entries.push_back(
                {kind->name_id, count, [this, kind](Group& cell) { return new_icon(services_, cell, kind->id); }});
        } else {
            engine().log.error("No found by id " + id);
        }
    }
    return entries;
}

std::vector<StatsSheet::Entry> StatsSheet::taco_entries() const {
    std::vector<Entry> entries;
    for (const auto& [id, count] : record_.totals.tacos) {
        if (const ItemDefinition* recipe = catalogue().find(id)) {
            entries.push_back({recipe->name, count, [recipe](Group& cell) { return cell.add_picture(recipe->img); }});
        } else {
            engine().log.error("No found by id " + id);
        }
    }
    return entries;
}

void StatsSheet::plan_section(const std::string& title_id, std::vector<Entry> entries, double name_width) {
    // A section without entries gets no header either, and the row arithmetic below needs at least
    // one.
    if (entries.empty()) return;
    // Highest counts come first; equal ones keep the record's order.
    std::ranges::stable_sort(entries, std::greater{}, &Entry::count);
    steps_.emplace_back([this, title_id] { begin_section(title_id); });

    // The last row gets no separators. With three columns, say, seven entries make this 2: the
    // first six are underlined, the seventh is not.
    const int last_row = (static_cast<int>(entries.size()) - 1) / column_count;
    int place = 0;
    for (const Entry& entry : entries) {
        const bool underlined = place++ / column_count < last_row;
        // The entry is copied into the step because the vector is gone by the time the step runs.
        steps_.emplace_back([this, entry, name_width, underlined] { add_cell(entry, name_width, underlined); });
    }
}

void StatsSheet::add_score() {
    insert_spacing(add_header("#score"));
    const auto score =
        add_text({.text = std::to_string(record_.totals.score), .font = number_font, .fontSize = kScoreFontSize},
                 {.x = kMiddle, .y = accumulated_spacing, .anchorY = 0, .fill = colors::black});
    insert_spacing(score->height());
}

void StatsSheet::add_summary() {
    const auto summary = add<StatsSummary>(services_, record_);
    summary->set_position({kMiddle, accumulated_spacing});
    insert_spacing(summary->height() + kSummaryGap);
}

// Returns the height without adding it to the spacing, so that the score can follow directly while
// a section leaves half a header more.
double StatsSheet::add_header(const std::string& title_id) {
    const auto title =
        add_text({.text = services_.kit.strings.getString(title_id), .font = game_font, .fontSize = kFontSize},
                 {.x = kMiddle, .fill = kInk});
    // Rows count from one, so idy - 1 rows lie above, plus the spacing inserted so far. Half the
    // height turns the top edge into the centre.
    title->y = (idy - 1) * kCellSize + accumulated_spacing + title->height() / 2;
    const double room = kStatsWidth - title->width();
    for (const int side : {-1, 1}) {
        // A bar fills four fifths of the space beside the title and is centred in it: with a room
        // of 500, each side has 250, the bar 200, and 25 stay free at either end.
        add_rect({room * 2 / 5, kBarHeight},
                 {.x = kMiddle + side * (room / 4 + title->width() / 2), .y = title->y, .fill = kInk});
    }
    return title->height();
}

void StatsSheet::begin_section(const std::string& title_id) {
    // An idx beyond 1 means that the previous section left its row partly filled, so this one
    // starts a row lower. The column goes back to 1 in either case.
    if (std::exchange(idx, 1) > 1) ++idy;
    insert_spacing(kSectionGap * add_header(title_id));
}

void StatsSheet::add_cell(const Entry& entry, double name_width, bool underlined) {
    const auto cell = add_group({.name = "stats-cell"});
    cell->add_text({.text = std::to_string(entry.count), .font = number_font, .fontSize = kFontSize},
                   {.y = (kFontSize - kCellSize) / 2, .fill = kInk});
    // Without an icon the cell still shows its count and name.
    if (const auto icon = entry.add_icon(*cell)) fit_icon(*icon);
    create_fitted_text(*cell,
                       {.text = services_.kit.strings.getString(entry.name_id),
                        .font = number_font,
                        .fontSize = kFontSize,
                        .width = name_width},
                       {.y = kIconFloor + kNameHeight, .anchorY = 1, .fill = colors::black});
    if (underlined) {
        cell->add_rect({kCellSize, kSeparatorThickness},
                       {.y = kSeparatorY, .fill = Color::grey(0, 0.3), .name = "separator"});
    }
    add_element(*cell);
}

}  // namespace pellvane
