/*
 * Runs one opening: the cabinet slides in, each pull takes the stake and spins the reels, a
 * winning line pays, and closing slides the cabinet out and hides the overlay. sliding_ covers
 * both slides and active_spin_ the time from a paid pull until its line is known; together they
 * gate the handle and the back control. The inventory changes at once on a pull or a win, and the
 * flying money and coins only illustrate it.
 */
#include "stores/slots/slot_machine.hpp"

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "progress/progress.hpp"

namespace pellvane::store {
namespace {

constexpr Ms kSlide = 600ms;
constexpr double kCornerInset = 25;

}  // namespace

SlotMachine::SlotMachine(Group& parent, Stores& stores, Currency stake)
    : Group(parent),
      stores_(stores),
      core_(stores.core),
      kit_(stores.kit),
      stake_(stake),
      backdrop_(add_rect({2 * core_.env.W, 2 * core_.env.H},
                         {.at = core_.env.centre(), .alpha = 0, .fill = Color::grey(0.1)})),
      cabinet_(add<Cabinet>(kit_, cost_of_a_pull(stake))),
      money_(add<MoneyShow>(stores)),
      flags_(core_.player_data),
      tutorial_(*this, kit_, stake) {
    backdrop_->block_input();
    backdrop_->tween({.alpha = 0.5, .time = kSlide});
    stores.hud.unload();
    stores.hud.load(stake == Currency::scrap ? HudLayout::slotmachine : HudLayout::slotmachine_garage, this);
    cabinet_->lever->knob->on_touch(on_release([this] { pull_handle(); }));
    cabinet_->y = core_.env.H;
    cabinet_->tween({.y = 0, .time = kSlide, .easing = ease::out_back, .on_complete = [this] { arrive(); }});
    // This can fire before arrive has made back_button_, which close_slot_machine uses; sliding_,
    // true from the start, turns it away until then.
    core_.back_key.register_hwback_function(*this, [this] { close_slot_machine(); });
    kit_.sound.play("slot-startup");
}

void SlotMachine::arrive() {
    sliding_ = false;
    tutorial_.begin();
    const Environment& env = core_.env;
    back_button_ = kit_.widgets.button(*this, {.x = env.ADJUST_IPHONEX(45),
                                               .y = env.H - 45,
                                               .name = "back",
                                               .gfx = ui_gfx + file_back_button,
                                               .click = [this] { close_slot_machine(); }});
    env.ui_scale(*back_button_);
    env.ui_adjustxy(*back_button_, {kCornerInset, env.H - kCornerInset});
    stores_.hud.show();
}

void SlotMachine::pull_handle() {
    // sliding_ is tested first because on_click can complete the tutorial's step, which must not
    // happen during a slide.
    if (sliding_ || !tutorial_.on_click(SlotTutorial::Control::handle)) return;
    Lever& lever = *cabinet_->lever;
    if (active_spin_ || lever.moving()) return;
    const int cost = cost_of_a_pull(stake_);
    if (core_.inv.getWholeCount(name_of(stake_)) < cost) {
        kit_.sound.play("slot-pull-fail");
        return lever.jam();
    }
    active_spin_ = true;
    for (const char* sound : {"slot-pull", "slot-pay"}) kit_.sound.play(sound);
    core_.inv.addItem(name_of(stake_), -cost);
    money_->show_cost(stake_, cost);
    stores_.hud.update();
    lever.pull();
    // 200ms is the lever's way down, so the reels start as the knob reaches the bottom.
    after(200ms, [this] { cabinet_->spin_rolls([this](const PayLine& line) { pay_out(line); }); });
}

void SlotMachine::pay_out(const PayLine& line) {
    active_spin_ = false;
    const auto win = evaluate_spin(line, stake_);
    if (!win) return;
    kit_.sound.play(win->jackpot_siren ? "slot-jackpot-siren" : "slot-winning-siren");
    const bool big = is_big_win(stake_, win->prize);
    // A flag is drawn only for a big win, such as 36 cash against the shop's limit of 30. Its
    // unlock waits 650ms, as long as the prize text takes to come in.
    if (const auto flag = big ? flags_.draw(core_.rnd) : std::nullopt) {
        after(650ms, [this, flag] { stores_.progress.rewards.do_decal_unlock(*flag); });
    }
    const Currency currency = prize_currency(stake_);
    stores_.progress.analyze.slot_machine_win(currency, win->prize);
    money_->show_prize(currency, win->prize, big, cabinet_->bucket->content_bounds());
    core_.inv.addItem(name_of(currency), win->prize);
    stores_.hud.update();
    cabinet_->dispense_coins(100, 3000ms);
}

void SlotMachine::close_slot_machine() {
    if (sliding_ || !tutorial_.on_click(SlotTutorial::Control::back)) return;
    // Pieces of a prize still to be thrown hold the machine open, although the prize itself is
    // already in the inventory.
    if (active_spin_ || money_->winning()) return;
    sliding_ = true;
    back_button_->remove();
    kit_.sound.play("back");
    stores_.hud.hide();
    // The fade starts after 300ms and lasts 300ms, so it ends together with the cabinet's slide.
    backdrop_->tween({.alpha = 0, .time = kSlide / 2, .delay = kSlide / 2});
    cabinet_->tween({.y = core_.env.H, .time = kSlide, .easing = ease::in_back, .on_complete = [this] {
                         engine().scenes.hide_overlay();
                     }});
}

}  // namespace pellvane::store
