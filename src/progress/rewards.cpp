/*
 * Grants decals and quest rewards and animates them on the display's root, above the current
 * scene. Each show starts its pieces at the bottom centre and queues all their tweens at once, so
 * the delays alone set the order of events. fly_in and fly_out give the flights a common length
 * and easing, and the last text to leave removes its whole group. The player's data changes before
 * a show begins, so no reward depends on an animation finishing.
 */
#include "progress/rewards.hpp"

#include "core/core.hpp"
#include "core/unlockables.hpp"
#include "kit/kit.hpp"

namespace pellvane {

namespace {

constexpr Color kRewardGreen{0.13, 0.65, 0.13};
constexpr double kDiscRadius = 30;
constexpr double kDiscAlpha = 0.75;
constexpr double kStartScale = 0.2;
constexpr double kSmallestFont = 8;
constexpr double kIconExitY = -400;
constexpr double kTextExitY = -200;

constexpr Ms kFlight = 650ms;
constexpr Ms kSpinDelay = 800ms;
// Delays count from the start of the show: the icon is gone at 2100 + 650 = 2750 ms and the text
// at 2400 + 650 = 3050 ms, so the text can take the group with it.
constexpr Ms kIconLeaves = 2100ms;
constexpr Ms kTextLeaves = 2400ms;

struct DecalLayout {
    double rest_y;
    double exit_y;
    double scale;
    double font_size;
    double text_margin;
};

DecalLayout decal_layout(DecalShow show, double height) {
    if (show == DecalShow::low) {
        return {.rest_y = height - 130, .exit_y = height + 200, .scale = 1.5, .font_size = 80, .text_margin = 300};
    }
    return {.rest_y = 300, .exit_y = kIconExitY, .scale = 2, .font_size = 120, .text_margin = 40};
}

/// Everything starts unseen at the bottom centre.
Place launch_place(const Environment& env, double scale = 1) {
    return {.at = Point{env.XC, env.H}, .scale = scale, .alpha = 0};
}

/// `move` says where to, when, and what else happens.
void fly_in(DisplayObject& object, Tween move) {
    // An alpha given in move wins, which lets the disc stop at 0.75; time and easing are
    // overwritten whatever the caller sets.
    move.alpha = move.alpha.value_or(1);
    move.time = kFlight;
    move.easing = ease::out_back;
    object.tween(std::move(move));
}

void fly_out(DisplayObject& object, Tween move) {
    move.time = kFlight;
    move.easing = ease::in_back;
    // A piece removes itself after its flight. A caller's own on_complete replaces that and must
    // do the removal, as the last text does by removing its group.
    if (!move.on_complete) move.on_complete = [&object] { object.remove(); };
    object.tween(std::move(move));
}

void spin(DisplayObject& object, Ms delay) {
    // Three full turns in one second; after kSpinDelay they end at 1800 ms, before the decal
    // leaves at 2100.
    object.tween({.rotation = 3 * 360, .time = 1000ms, .delay = delay, .easing = ease::in_out_back});
}

Ref<ShadowedText> add_caption(Group& show, const std::string& text, double font_size, double max_width) {
    const auto caption =
        create_outlined_text(show, {.text = text, .font = game_font, .fontSize = font_size}, {.fill = kRewardGreen});
    while (caption->width() > max_width && caption->size() > kSmallestFont) caption->size(caption->size() - 2);
    return caption;
}

void add_spinning_decal(Group& show, const std::string& picture, const DecalLayout& layout, const Environment& env) {
    const auto disc = show.add_circle(kDiscRadius, launch_place(env));
    disc->fill = colors::black;
    fly_in(*disc, {.y = layout.rest_y, .scale = layout.scale, .alpha = kDiscAlpha});
    fly_out(*disc, {.y = layout.exit_y, .delay = kIconLeaves});

    const auto decal = show.add_picture(picture, launch_place(env, kStartScale));
    fly_in(*decal, {.y = layout.rest_y, .scale = layout.scale});
    spin(*decal, kSpinDelay);
    fly_out(*decal, {.y = layout.exit_y, .delay = kIconLeaves});
}

Ref<Group> show_decal(Kit& kit, const Unlockable& decal, DecalShow kind) {
    const Environment& env = kit.core.env;
    const DecalLayout layout = decal_layout(kind, env.H);
    const auto show = kit.core.engine.display.root().add_group({.name = "decal-show"});
    add_spinning_decal(*show, decal.decal_path(), layout, env);

    const std::string words = kit.strings.getString("#decal_unlocked");
    const auto text = add_caption(*show, words, layout.font_size, env.W - layout.text_margin);
    const bool low = kind == DecalShow::low;
    // Placed after the fit, because the width limit holds for scale 1, at which the text comes to
    // rest.
    text->place(launch_place(env, kStartScale));
    fly_in(*text, {.y = low ? env.H - text->height() / 2 : 400, .scale = 1});
    fly_out(*text, {.y = low ? env.H + text->height() : kTextExitY,
                    .alpha = low ? 0 : 1,
                    .delay = kTextLeaves,
                    .on_complete = [group = show.get()] { group->remove(); }});
    return show;
}

/// A ticket and "quest complete", and when those have gone the amount.
class QuestRewardShow : public Group {
public:
    QuestRewardShow(Group& parent, Kit& kit, Currency kind, int amount, std::optional<Gender> passenger)
        : Group(parent), kit_(kit), env_(kit.core.env) {
        name = "quest-reward";
        add_ticket(kind);
        add_title();
        add_amount(amount_text(kind, amount));
        if (passenger) after(kAmountArrives, [this, passenger] { kit_.sound.person_says_yeah(*passenger); });
    }

private:
    // The title is gone at 2400 + 650 = 3050 ms, which is when the amount sets out. It lands at
    // 3700, leaves at 5450 and removes the show at 6100.
    static constexpr Ms kAmountArrives = kTextLeaves + kFlight;
    static constexpr double kTextMargin = 40;

    Callback whoosh() {
        return [this] { kit_.sound.play("whoosh"); };
    }

    void add_ticket(Currency kind) {
        const auto icon = add_group(launch_place(env_));
        icon->add_circle(kDiscRadius, {.alpha = kDiscAlpha, .fill = colors::black});
        const auto ticket = icon->add_picture(ui_gfx + "ticket_store_" + std::string(name_of(kind)) + ".png");
        fly_in(*icon, {.y = env_.H - 200, .scale = 2, .on_start = whoosh()});
        spin(*ticket, kFlight + kSpinDelay);
        fly_out(*icon, {.y = kIconExitY, .delay = kIconLeaves, .on_start = whoosh()});
    }

    void add_title() {
        const auto title = add_line_of_text(kit_.strings.getString("#quest-complete"), 120);
        fly_in(*title, {.y = env_.H - 100, .scale = 1});
        fly_out(*title, {.y = kTextExitY, .delay = kTextLeaves});
    }

    void add_amount(const std::string& words) {
        const auto amount = add_line_of_text(words, 100);
        fly_in(*amount, {.y = env_.H - 100, .scale = 1, .delay = kAmountArrives, .on_start = whoosh()});
        fly_out(*amount,
                {.y = kTextExitY, .delay = kAmountArrives + kTextLeaves, .on_start = whoosh(), .on_complete = [this] {
                     remove();
                 }});
    }

    Ref<ShadowedText> add_line_of_text(const std::string& words, double font_size) {
        const auto text = add_caption(*this, words, font_size, env_.W - kTextMargin);
        text->place(launch_place(env_, kStartScale));
        return text;
    }

    std::string amount_text(Currency kind, int amount) const {
        if (kind == Currency::cash) return "+" + kit_.strings.money(amount);
        return "+" + std::to_string(amount) + " " + kit_.strings.getString("#scrap_name");
    }

    Kit& kit_;
    const Environment& env_;
};

}  // namespace

void Rewards::do_decal_unlock(std::string_view unlock_id, DecalShow show) {
    Core& core = kit_.core;
    // try_emplace inserts nothing for an id already present, so a repeat neither saves nor
    // disturbs a running show.
    if (!core.player_data.unlocks.try_emplace(std::string(unlock_id)).second) return;
    core.profile.player_data_flush();
    // Ends the previous show first, also for a silent unlock, so that two decal shows never
    // overlap.
    decal_show_.discard();
    // An id that the table does not know stays unlocked and saved; it just has no show.
    const Unlockable* unlock = unlockable_data().find(unlock_id);
    if (show != DecalShow::silent && unlock && !unlock->img.empty()) decal_show_ = show_decal(kit_, *unlock, show);
}

void Rewards::lift_decal_show(double height, Ms time) {
    // Moves the group while the pieces fly inside it, so the two motions add up.
    if (decal_show_) decal_show_->tween({.y = -height, .time = time, .easing = ease::out_quad});
}

void Rewards::do_quest_reward(Currency kind, int amount, std::optional<Gender> passenger) {
    kit_.core.inv.addItem(name_of(kind), amount);
    kit_.core.engine.display.root().add<QuestRewardShow>(kit_, kind, amount, passenger);
}

}  // namespace pellvane
