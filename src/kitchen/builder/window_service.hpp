#pragma once

#include "kitchen/builder/complaint_desk.hpp"
#include "kitchen/builder/hand.hpp"
#include "kitchen/builder/till.hpp"

namespace pellvane::kitchen {

struct Kitchen;

/// Sees each customer through: takes the order, receives the tacos or a cancellation or the end of their patience,
/// settles up, and moves the line on. Complainers break in between.
class WindowService {
public:
    /// For `beginners`, everybody calmly orders a plain cheese taco, and no order can be cancelled.
    WindowService(Kitchen& kitchen, Scope& clock, Fittings& fittings, Hand& hand, Pantry& pantry,
                  KitchenSummary& takings, bool beginners);

    /// Receives the first customer.
    void open();

    /// The latest order, without what has been cancelled.
    const CustomerOrder& order() const { return order_; }
    const LineCustomer& customer() const { return *customer_; }
    bool customer_waiting() const { return phase_ == Phase::waiting; }
    CustomerBrain& brain() { return brain_; }
    const CustomerBrain& brain() const { return brain_; }
    /// While it holds, the board and the kitchen's buttons take no input.
    bool inputLock() const;
    bool complainer_visiting() const { return complaints_.visiting(); }
    bool can_take_taco() const;

    /// The customer takes the tacos once all are there. A wrong one is not refused: its buyer leaves content, and
    /// comes back.
    void placeTacoForPickUp(FoldedTaco& taco);
    /// Strikes that taco off the order, unless the line is moving or a complaint is due. A customer who is left with
    /// nothing is lost.
    void cancelThisOrder(OrderSheet& sheet);

    Signal<> customer_arrived;
    Signal<OrderSheet&> cancel_pressed;
    /// Sent once, when the line is empty and nobody is left to complain.
    Signal<> all_served;

private:
    enum class Phase {
        waiting,
        impressed,     ///< Has the tacos, and has not paid yet.
        changing,      ///< Is leaving, and the player may get ready for the next.
        winding_down,  ///< Was the last one, and the board is done with.
    };

    void connect_complaints();
    void log_busy_window() const;
    void onCustomerAtFrontOfLine(LineCustomer& customer);
    void deal_order();
    void haveCustomerTakeTacos();
    void record_sale();
    void settle_up(bool right);
    std::vector<IngredientCounts> served_tacos() const;
    /// Only for an order that comes whole, and soon.
    bool delighted() const { return !short_changed_ && brain_.getMood() == Mood::happy; }
    void smackTacosFromCounter();
    void onCustomerWaitedTooLong(const std::string& parting_words);
    void lose_customer();
    void clear_window(Face parting_face, Callback then);
    void offer_quest_or_move_on();
    void move_line(Callback on_walked_off = {});
    void hear_complaint(const ComplainerRecord& complaint);
    void carry_on();

    Kitchen& kitchen_;
    Kit& kit_;
    Fittings& fittings_;
    Hand& hand_;
    KitchenSummary& takings_;
    const bool beginners_;
    Till till_;
    CustomerBrain brain_;
    ComplaintDesk complaints_;
    Phase phase_ = Phase::changing;
    Ref<LineCustomer> customer_;
    CustomerOrder order_;
    bool short_changed_ = false;  ///< Something has been cancelled.
    Scope scope_;
};

}  // namespace pellvane::kitchen
