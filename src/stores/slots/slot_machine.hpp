#pragma once

#include "stores/slots/cabinet.hpp"
#include "stores/slots/flag_rewards.hpp"
#include "stores/slots/money_show.hpp"
#include "stores/slots/slot_tutorial.hpp"
#include "stores/stores.hpp"

namespace pellvane::store {

/// One go at the slot machine, from its sliding up over a store until it has slid away again.
class SlotMachine : public Group {
public:
    SlotMachine(Group& parent, Stores& stores, Currency stake);

private:
    void arrive();
    void pull_handle();
    void pay_out(const PayLine& line);
    void close_slot_machine();

    Stores& stores_;
    Core& core_;
    Kit& kit_;
    const Currency stake_;
    Ref<DisplayObject> backdrop_;
    Ref<Cabinet> cabinet_;
    Ref<MoneyShow> money_;
    Ref<DisplayObject> back_button_;
    FlagRewards flags_;
    SlotTutorial tutorial_;
    bool sliding_ = true;
    bool active_spin_ = false;
};

}  // namespace pellvane::store
