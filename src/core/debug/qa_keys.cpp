/*
 * Gives testers cheats on single keys, and a screenshot and a repeating shop toggle on chords, all
 * of them only while their switch is on. Money and ingredients go straight into the inventory.
 * Damage, the shop and the banners are reached through hooks, each tested before its call, so one
 * that is not set is simply passed over.
 */
#include "core/debug/qa_keys.hpp"

#include <fmt/format.h>

namespace pellvane {

namespace {

constexpr int kFortune = 10000;
constexpr int kPortions = 10;
constexpr int kTestDamage = 100;
constexpr Ms kBannerTime = 1000ms;
constexpr Ms kClickyInterval = 1500ms;

}  // namespace

QaKeys::QaKeys(Core& core) : core_(core), scope_(core.engine) {
    scope_.listen(core.engine.input.key, [this](const KeyEvent& key) {
        if (key.down && core_.switches.debug_qa_utilities) on_key(key);
    });
}

void QaKeys::on_key(const KeyEvent& key) {
    const bool chord = key.command && key.shift;
    if (key.name == "s" && chord) save_screenshot();
    if (key.name == "c" && chord) toggle_clicky_timer();
    // The single keys ignore modifiers, so they also work with Shift or Command held.
    if (key.name == "t") make_rich(Currency::cash, "Cash");
    if (key.name == "y") make_rich(Currency::scrap, "Scrap");
    if (key.name == "i") flip(core_.switches.debug_invulnerable, "invulnerable");
    if (key.name == "u") flip(core_.switches.debug_draw_bounds, "draw bounds");
    if (key.name == "o") stock_ingredients();
    if (key.name == "j" && hooks.damage_truck) hooks.damage_truck(kTestDamage);
}

void QaKeys::save_screenshot() {
    Engine& engine = core_.engine;
    const Size screen = engine.platform.device().screen;
    const auto name = fmt::format("{:.0f}x{:.0f}_{:.0f}.png", screen.width, screen.height, engine.now().count());
    // Hides the crosshair and notes whether it was visible in one step. One that was already
    // hidden, or that does not exist, is left alone at the end.
    const bool cursor_was_shown = core_.cursor_obj && std::exchange(core_.cursor_obj->isVisible, false);
    // Taken where only this process looks, and then written as a save is, in the folder that this copy holds.
    const auto taken = engine.files.path(Folder::temporary, name);
    if (taken && engine.capture_screen(*taken)) {
        const auto bytes = engine.files.read(Folder::temporary, name);
        const WriteResult written = engine.files.write(Folder::documents, name, bytes.value_or(""));
        if (!bytes || !written)
            core_.log.error(fmt::format("Cannot write {}: {}", written.file.string(), written.error));
        // The temporary picture goes whether or not the copy to the documents folder succeeded.
        engine.files.remove(Folder::temporary, name);
    }
    if (cursor_was_shown) core_.cursor_obj->isVisible = true;
}

void QaKeys::toggle_clicky_timer() {
    if (clicky_timer_.active()) {
        clicky_timer_.cancel();
        return announce("Removing the clicky timer!");
    }
    clicky_timer_ = scope_.every(kClickyInterval, [this] {
        // Looked up at each tick, so a hook that is set or cleared while the timer runs is
        // respected.
        if (hooks.toggle_shop) hooks.toggle_shop();
    });
    announce("Beginning the clicky timer!");
}

// Sets the amount and does not add to it, so a second press changes nothing. The message goes out
// after the change, so that whoever handles it finds the new amount.
void QaKeys::make_rich(Currency currency, std::string_view label) {
    core_.inv.setItemCount(name_of(currency), kFortune);
    core_.messages.send_message<msg::HudUpdate>();
    announce(fmt::format("Set {} to {}", label, kFortune));
}

// Writes the switch's field directly, past `Core::set_switch`. That suits switches that are read
// where they are used, but not `debug_print` or `debug_physics`, which the engine holds copies of.
void QaKeys::flip(bool& flag, std::string_view label) {
    flag = !flag;
    announce(fmt::format("Set {} to {}", label, flag));
}

// Unlike the money keys this adds at each press: two presses ask for 20 portions of each.
void QaKeys::stock_ingredients() {
    for (const std::string& id : catalogue().getAllIDsFromCategories({Category::taco_item})) {
        core_.inv.addItem(id, kPortions);
    }
    announce(fmt::format("Added {} of each ingredient!", kPortions));
}

void QaKeys::announce(const std::string& text) const {
    if (hooks.show_banner) hooks.show_banner(text, kBannerTime);
}

}  // namespace pellvane
