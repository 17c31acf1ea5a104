/*
 * Turns the kill count into a percentage, the percentage into a grade and the grade into a colour,
 * a stamp size and a sound. The constructor lays out both texts unseen on a card, starts its rise
 * and sets two timers that stamp first the kills and then the grade. The rise takes 400 ms and the
 * first stamp comes at 750, so the card is at rest by then.
 */
#include "road/run/states/grade_card.hpp"

#include <fmt/format.h>

#include "core/display/texts.hpp"
#include "kit/kit.hpp"
#include "road/run/stats/plate.hpp"

namespace pellvane {
namespace {

constexpr std::array<std::string_view, 20> kGrades{"F-", "F",  "F", "F",  "F",  "F", "F",  "F",  "F", "F",
                                                   "D",  "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};

constexpr double kKillsFontSize = 60;
constexpr double kGradeFontSize = 70;
constexpr double kGradeGap = 40;
constexpr double kLineY = 75;
constexpr Ms kKillsDelay = 750ms;
constexpr Ms kGradeDelay = 1250ms;
constexpr Ms kStampTime = 100ms;
constexpr double kStampScale = 1.2;
constexpr double kStampAlpha = 0.6;

}  // namespace

int kill_percentage(ActionStats stats) {
    if (stats.spawned <= 0) return 100;
    // Rounds to the nearest whole number in integers: 2 of 3 gives 403 / 6 = 67, and 199 of 200
    // already gives 100. The cap holds if more kills than spawns are counted.
    return std::min(100, (200 * stats.kills + stats.spawned) / (2 * stats.spawned));
}

std::string_view grade_of(int percentage) {
    // Expects 0 to 100, as kill_percentage() gives. The division rounds down, so the top grade
    // needs the full 100: 99 gives index 18, "A". The "F" grades reach up to 52, and 53 gives
    // index 10, "D".
    return kGrades.at(static_cast<std::size_t>(percentage) * (kGrades.size() - 1) / 100);
}

/// How a grade is received.
struct GradeCard::Verdict {
    // Unset means plain black text without a shadow.
    std::optional<Color> color;
    double scale = kStampScale;
    std::string_view sound;

    static Verdict on(std::string_view grade) {
        if (grade == kGrades.back()) return {.color = Color{0, 0.8, 0}, .scale = 2, .sound = "crowdyeah"};
        if (grade.starts_with('F')) return {.color = Color{0.8, 0, 0}, .sound = "grumpy-4"};
        return {};
    }
};

GradeCard::GradeCard(Group& parent, Kit& kit, ActionStats stats) : Group(parent), kit_(kit) {
    const int percentage = kill_percentage(stats);
    const Verdict verdict = Verdict::on(grade_of(percentage));
    const auto kills = add_text({.text = fmt::format("{}: {}%", kit.strings.getString("#kills"), percentage),
                                 .font = game_font,
                                 .fontSize = kKillsFontSize},
                                {.fill = colors::black});
    const auto grade = add_grade(grade_of(percentage), verdict);

    // The texts are measured before the card is made, because its width depends on them. With
    // widths of 300 and 60 the line is 400, which puts the kills at x -50 and the grade at 170,
    // with the gap of 40 between them.
    const double line_width = kills->width() + kGradeGap + grade->width();
    const auto card = add_bottom_card(*this, line_width);
    kills->place({.x = (kills->width() - line_width) / 2, .y = kLineY, .visible = false});
    grade->place({.x = (line_width - grade->width()) / 2, .y = kLineY, .visible = false, .name = "grade"});
    card->insert(*kills);
    card->insert(*grade);

    card->tween({.y = -kRise, .delta = true, .time = kRiseTime, .easing = ease::in_out_sine});
    after(kKillsDelay, [this, kills] { stamp(*kills, kStampScale); });
    // The verdict is captured by copy, since the constructor has returned when the timer fires.
    after(kGradeDelay, [this, grade, verdict] {
        stamp(*grade, verdict.scale);
        kit_.sound.play_named(verdict.sound);
    });
}

Ref<DisplayObject> GradeCard::add_grade(std::string_view grade, const Verdict& verdict) {
    const TextOptions options{.text = std::string(grade), .font = game_font, .fontSize = kGradeFontSize};
    if (verdict.color) return create_shadowed_text(*this, options, {.fill = verdict.color});
    return add_text(options, {.fill = colors::black});
}

// Shows the text enlarged and partly transparent, then shrinks it to full size within 100 ms, like
// a stamp coming down.
void GradeCard::stamp(DisplayObject& text, double from_scale) {
    kit_.sound.play("shoot");
    text.place({.scale = from_scale, .alpha = kStampAlpha, .visible = true});
    text.tween({.scale = 1, .alpha = 1, .time = kStampTime});
}

}  // namespace pellvane
