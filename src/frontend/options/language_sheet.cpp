/*
 * Shows the languages as a radio list on a dark sheet and applies a choice at once. One table
 * feeds both halves: its ids go into the list's elements, and the id that the list hands back on a
 * selection is looked up in the table again to find the sticker.
 */
#include "frontend/options/language_sheet.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "frontend/menu_controls.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kShade = 0.85;
constexpr double kSpacing = 80;
constexpr double kBottomMargin = 45;

struct LanguageChoice {
    std::string_view id;
    std::string_view name;  ///< As its speakers write it.
    std::string_view flag;  ///< The sticker that choosing it unlocks.
};

constexpr std::array<LanguageChoice, 6> language_choices{{
    {en_US, "ENGLISH", ""},
    {en_GA, "GAEILGE", "flag-ireland"},
    {en_ES, "ESPAÑOL", "flag-mexico"},
    {en_IT, "ITALIANO", "flag-italy"},
    {en_CA, "CATALÀ", "flag-catalonia"},
    {en_NO, "NORSK", "flag-norway"},
}};

void choose_language(Frontend& services, const std::string& id) {
    Kit& kit = services.kit;
    kit.sound.play("click");
    // The language must change before the message goes out, so that listeners who fetch their
    // strings again get the new ones.
    kit.strings.setLanguage(id);
    services.core.messages.send_message<msg::LanguageUpdate>();
    services.progress.analyze.set_language(kit.strings.getStringEN("#lang-" + id));
    // The result of the search is used unchecked, so `id` must be in the table; the ids that
    // list_options hands out are.
    const std::string_view flag = std::ranges::find(language_choices, id, &LanguageChoice::id)->flag;
    if (!flag.empty()) services.progress.rewards.do_decal_unlock(flag);
}

// The selection callback holds `services` by reference, so the Frontend must outlive the list.
RadioOptions list_options(Frontend& services) {
    RadioOptions options{.active = tick_box().check,
                         .inactive = tick_box().back,
                         .spacing = kSpacing,
                         .fontSize = kLabelFontSize,
                         .on_select = [&services](const std::string& id) { choose_language(services, id); }};
    for (const LanguageChoice& choice : language_choices) {
        options.elements.push_back({std::string(choice.id), std::string(choice.name)});
        if (choice.id == services.kit.strings.getLanguage()) {
            // Taken after the push, so the index counts from one: the second language gives 2. If
            // no id matches the current language, `default_index` keeps its initial value.
            options.default_index = static_cast<int>(options.elements.size());
        }
    }
    return options;
}

}  // namespace

Ref<Group> add_language_sheet(Frontend& services, Group& parent) {
    const Environment& env = services.core.env;
    const auto sheet = parent.add_group({.name = "languages"});
    // Twice the screen's size around its centre, so the shade reaches half a screen past each
    // edge; it also keeps input from the controls beneath.
    sheet->add_rect({2 * env.W, 2 * env.H}, {.at = env.centre(), .alpha = kShade, .fill = colors::black})
        ->block_input();

    const auto list = services.kit.widgets.radio_group(*sheet, list_options(services));
    // On the lowest phones the last language would fall off the screen.
    const double lowest_top = env.H - kBottomMargin - kSpacing * (language_choices.size() - 1);
    // Subtracting the list's own centre puts it in the middle however wide the names are. Six
    // languages need 5 * 80 + 45 = 445 below the top one: at a height of 560 that gives min(140,
    // 115) = 115, at 640 min(160, 195) = 160.
    list->set_position({env.XC - list->local_bounds().centre().x, std::min(env.H / 4, lowest_top)});
    return sheet;
}

}  // namespace pellvane::frontend
