/*
 * Paints three country names on the map and lays invisible touch areas over Mexico and Canada that
 * open an alert. A touch in an area goes to speak(), which refuses while the tutorial is active or
 * the country has spoken too recently. The time of its next word is kept in the services, not
 * here, so it outlasts this group.
 */
#include "worldmap/map/countries.hpp"

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"
#include "world/world.hpp"
#include "worldmap/services.hpp"

namespace pellvane {
namespace {

struct Label {
    const char* id;
    // Not yet enlarged: add_labels() fits it to the screen and multiplies it by map_scale_factor,
    // whereas the areas below are enlarged already.
    Point at;  ///< On the design map.
    double size;
};
constexpr Label kLabels[] = {{"#canada", {682, 86}, 80}, {"#usa", {526, 304}, 300}, {"#mexico", {419, 577}, 80}};

// On the enlarged design map.
constexpr Bounds kMexico[] = {Bounds::around({612, 1115}, {400, 300}), Bounds::around({477, 923}, {75, 80}),
                              Bounds::around({551, 945}, {75, 40}), Bounds::around({816, 1041}, {75, 80}),
                              Bounds::around({917, 1180}, {250, 200})};
constexpr Bounds kCanada[] = {Bounds::around({1200, 25}, {1800, 300}), Bounds::around({1544, 186}, {700, 200}),
                              Bounds::around({970, 210}, {450, 100}), Bounds::around({1618, 359}, {250, 150}),
                              Bounds::around({1617, 459}, {100, 60})};
constexpr Ms kSilence = 30s;

}  // namespace

Countries::Countries(Group& parent, WorldmapServices& services, Group& alert_host)
    : Group(parent), services_(services), alert_host_(&alert_host) {
    add_labels();
    add_territory("mexico", kMexico, services.next_word_from_mexico,
                  {"#world-mexico-speaks", "#world-mexico-speaks-translated"}, Heard::when_touched);
    // Canada also answers a finger that slides onto it or lets go over it.
    add_territory("canada", kCanada, services.next_word_from_canada, {"#world-canada-speaks"}, Heard::always);
}

void Countries::add_labels() {
    const Strings& strings = services_.kit.strings;
    for (const Label& label : kLabels) {
        Text& text = *add_text(
            {.text = strings.getString(label.id), .font = number_font, .fontSize = label.size},
            {.at = services_.world.fit()(label.at) * map_scale_factor, .alpha = 0.5, .fill = Color::grey(0.5)});
        // Registered on the text itself; the id is copied because the string has to be looked up
        // again in the new language.
        services_.core.messages.add_message<msg::LanguageUpdate>(
            text, [&text, &strings, id = label.id] { text.set_text(strings.getString(id)); });
    }
}

void Countries::add_territory(const char* territory_name, std::span<const Bounds> areas, Ms& next_word,
                              const Speech& speech, Heard heard) {
    const MapFit& fit = services_.world.fit();
    // The group carries the fit to the screen, so the areas inside keep their design numbers: an
    // area centred at x lands at x * xfactor - screen_extra.
    const auto territory = add_group({.x = -fit.screen_extra, .xScale = fit.xfactor, .yScale = fit.yfactor});
    for (const Bounds& area : areas) {
        territory->add_rect(area.size(), {.at = area.centre(), .visible = false, .name = territory_name})
            ->isHitTestable = true;
    }
    // The listener outlives this call, so it copies the speech but refers to next_word, which
    // speak() must change in the services.
    territory->on_touch([this, &next_word, speech, heard](const TouchEvent& event) {
        return (heard == Heard::always || event.began()) && speak(next_word, speech);
    });
}

bool Countries::speak(Ms& next_word, const Speech& speech) {
    // After speaking at 40 s next_word is 70 s, so a touch at 69 s is refused and one at 70 s is
    // answered.
    if (services_.tutorial.active() || engine().now() < next_word) return false;
    next_word = engine().now() + kSilence;
    Kit& kit = services_.kit;
    std::string text;
    // Joined with nothing between, so a gap between Mexico's two strings has to come from the
    // strings.
    for (const char* id : speech) text += kit.strings.getString(id);
    alert_host_->insert(
        *kit.message_notification.display_alert({.text = text, .buttons = {{kit.strings.getString("#ok")}}}));
    return true;
}

}  // namespace pellvane
