/*
 * Builds the whole summary once, in the constructor, out of lines of text. The helpers share one
 * cursor, next_y_: each puts its text there and then moves it down past what it drew, so the order
 * of the calls is the order on the screen. A part that has nothing to say draws nothing and leaves
 * the cursor where it was, so no hole is left in the layout.
 */
#include "road/run/stats/stats_summary.hpp"

#include <fmt/format.h>

#include <cstdint>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"

namespace pellvane {
namespace {

constexpr double kWidth = 904;
constexpr double kLineWidth = kWidth - 20;
constexpr double kPairInset = 40;
/// Less, and the two read as one line.
constexpr double kPairDistance = 50;
constexpr double kGap = 10;
constexpr double kPartsHeight = 90;

constexpr double kLargeFont = 60;
constexpr double kPairFont = 50;
constexpr double kSmallFont = 40;
constexpr double kSmallestFont = 10;

/// A save may hold many counts of a billion each, whose sum no int holds.
std::int64_t total_of(const std::map<std::string, int>& counts) {
    std::int64_t total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

}  // namespace

StatsSummary::StatsSummary(Group& parent, StageServices& services, const StatsRecord& record) : Group(parent) {
    const Strings& strings = services.kit.strings;
    const Statistics& totals = record.totals;
    // A label begins with a capital, though some languages write the names of the currencies in lower case.
    const auto labelled = [&](const char* id, const auto& value) {
        // Changes a plain ASCII letter alone: "scrap" becomes "Scrap", while a label that begins
        // with a multi-byte UTF-8 character stays as it is. The test for an empty label must come
        // before the look at its first character.
        std::string label = strings.getString(id);
        if (!label.empty() && label[0] >= 'a' && label[0] <= 'z') label[0] = static_cast<char>(label[0] - 'a' + 'A');
        return fmt::format("{}: {}", label, value);
    };
    add_pair(labelled("#kill-total", total_of(totals.kills)), labelled("#taco-total", total_of(totals.tacos)));
    add_pair(labelled("#scrap_name", totals.scrap_collected), labelled("#cash_name", strings.money(totals.taco_cash)));
    next_y_ += kGap;
    add_line(strings.getString("#" + record.truck), kLargeFont);
    add_parts(strings, record.truck_parts, services.core.env.order_font);
    // With no killer to name, the line is left out and the play time moves up.
    if (const auto killed_by = build_killed_by_string(strings, record)) add_line(*killed_by, kLargeFont);
    next_y_ += kGap;
    add_line(build_play_time_string(strings, record, services.core.settings.difficulty), kSmallFont);
}

void StatsSummary::add_pair(const std::string& left_text, const std::string& right_text) {
    // The pair runs from -412 to 412 around the middle, since 904 / 2 - 40 = 412. The left text is
    // anchored by its left end and the right text by its right end, so both grow towards the
    // middle.
    constexpr double kEdge = kWidth / 2 - kPairInset;
    const auto add_side = [this](const std::string& text, double at_x, double anchor) {
        return add_text({.text = text, .font = game_font, .fontSize = kPairFont},
                        {.x = at_x, .y = next_y_, .anchorX = anchor, .anchorY = 0, .fill = colors::black});
    };
    const auto left = add_side(left_text, -kEdge, 0);
    const auto right = add_side(right_text, kEdge, 1);
    // Both sides shrink together, 2 at a time, so that they stay the same size. Widths of 500 and
    // 400 need 950 with the distance between them, more than the 824 there are, so the font goes
    // down from 50. It stops at 10 even if the two still do not fit, which bounds the loop at 20
    // rounds.
    while (left->width() + kPairDistance + right->width() > 2 * kEdge && left->font_size() > kSmallestFont) {
        for (const auto& side : {left, right}) side->set_font_size(side->font_size() - 2);
    }
    // Read after the shrinking, so that the next line follows the final height.
    next_y_ += left->height() + kGap;
}

void StatsSummary::add_line(const std::string& text, double font_size) {
    const auto line =
        create_fitted_text(*this, {.text = text, .font = game_font, .fontSize = font_size, .width = kLineWidth},
                           {.y = next_y_, .anchorY = 0, .fill = colors::black});
    next_y_ += line->height();
}

void StatsSummary::add_parts(const Strings& strings, const std::vector<std::string>& parts, const std::string& font) {
    if (parts.empty()) return;
    std::string names;
    // The comma goes before each name but the first, so the list has none at its end.
    for (const std::string& part : parts)
        names += (names.empty() ? "" : ", ") + strings.getString("#" + part + "-name");
    const auto list = create_fitted_text(*this,
                                         {.text = names,
                                          .font = font,
                                          .fontSize = kSmallFont,
                                          .width = kWidth,
                                          .height = kPartsHeight,
                                          .align = Align::center},
                                         {.y = next_y_, .anchorY = 0, .fill = colors::black});
    next_y_ += list->height() + kGap;
}

}  // namespace pellvane
