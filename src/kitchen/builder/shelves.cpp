/*
 * Lays out the topping shelf and the meat trays, and answers where an ingredient's tray is. Both
 * rows feed one list, trays_, which the lookups and hit tests search, so a row's trays must leave
 * it as soon as the row starts to slide away. A change of meats runs in sequence: the old group
 * slides out, and its completion builds the new one from whatever meats_ holds by then.
 */
#include "kitchen/builder/shelves.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/collision.hpp"
#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"

namespace pellvane::kitchen {
namespace {

constexpr std::array kShelfOrder{"cheese", "spicyflavorsauce", "onions", "cilantro", "beans", "lettuce", "mold"};
constexpr int kSlots = 7;
constexpr Ms kPageSlide = 350ms;
constexpr double kShelfPitch = 137.4;
constexpr double kMeatMargin = 10;
constexpr double kMeatRise = 66;
constexpr double kNarrowCanvas = 1100;
constexpr Ms kSlide = 250ms;

/// On a narrow canvas the third and later trays go in a second row, behind and above the first, from right to left.
Point meat_slot(int place, bool narrow) {
    // With trays 140.4 wide and 124.8 high, place 2 lands at x 210.6 and place 3 at 70.2, directly
    // above places 1 and 0, both at y -119.8, which leaves the rows overlapping by 5.
    if (narrow && place >= 2) return {kTraySize.width * (3.5 - place), 5 - kTraySize.height};
    return {kTraySize.width * (place + 0.5), 0};
}

}  // namespace

Shelves::Shelves(Group& parent, const Core& core, Pantry& pantry) : Group(parent), core_(core), pantry_(pantry) {
    build_shelf();
}

void Shelves::build_shelf() {
    shelf_ = add_group();
    std::vector<Ref<Tray>> row;
    // Half of the six gaps, 412.2, lies left of the middle, which centres the seven slots.
    Point slot{core_.env.XC - kShelfPitch * (kSlots - 1) / 2, core_.env.YC + kTraySize.height / 2};
    for (int index = first_topping_; index < first_topping_ + kSlots; ++index, slot.x += kShelfPitch) {
        const std::string id = index < std::ssize(kShelfOrder) ? kShelfOrder[static_cast<std::size_t>(index)] : "";
        if (pantry_.stocks(id)) {
            row.emplace_back(shelf_->add<Tray>(core_, pantry_, catalogue().at(id)))->set_position(slot);
        } else {
            add_empty_pot(*shelf_, core_)->place({.at = slot, .name = id + "_tray"});
        }
    }
    // Toppings go in at the front, so they stay ahead of the meats even if the shelf is rebuilt
    // while meat trays are out.
    trays_.insert(trays_.begin(), row.begin(), row.end());
}

void Shelves::refreshTraysFromIndex(int direction) {
    const auto held = std::ranges::count_if(kShelfOrder, [this](const char* id) { return pantry_.stocks(id); });
    // Turning back from the first page gives -7, which is raised to 0; that equals first_topping_,
    // so nothing moves.
    const int first = std::max(0, std::min(first_topping_ + direction * kSlots, static_cast<int>(held) - 1));
    if (paging_.active() || first == first_topping_) return;
    first_topping_ = first;
    retire_trays_of(*shelf_);
    // The callback holds the old row itself, because shelf_ already names the new one when the
    // slide ends.
    shelf_->tween({.x = direction * core_.env.W, .time = kPageSlide, .on_complete = [old = shelf_] { old->remove(); }});
    build_shelf();
    shelf_->x = -direction * core_.env.W;
    paging_ = shelf_->tween({.x = 0, .time = kPageSlide});
}

void Shelves::retire_trays_of(const Group& row) {
    std::erase_if(trays_, [&row](const Ref<Tray>& tray) { return tray->parent() == &row; });
}

void Shelves::bringOutCustomerMeatTrays(std::vector<std::string> meats) {
    // Unstocked meats go before the comparison, so an order that differs only in those leaves the
    // trays alone.
    std::erase_if(meats, [this](const std::string& id) { return !pantry_.stocks(id); });
    if (meats == meats_) return;
    meats_ = std::move(meats);
    // With no group but a change still running, the old trays are on their way out, and the end of
    // that slide builds the new ones; building here too would make them twice.
    if (meat_group_) return slide_meat_trays_away();
    if (!changing_.active()) build_meat_trays();
}

void Shelves::build_meat_trays() {
    if (meats_.empty()) return;
    const Environment& env = core_.env;
    meat_group_ = add_group({.x = offstage_x(), .y = DrawnCanvas(env).drawn.yMax - kMeatRise});
    int place = 0;
    for (const std::string& id : meats_) {
        const auto tray = meat_group_->add<Tray>(core_, pantry_, catalogue().at(id));
        tray->set_position(meat_slot(place++, env.W < kNarrowCanvas));
        if (tray->y < 0) tray->to_back();
        trays_.push_back(tray);
    }
    // This has to follow the loop, since the group's width depends on the trays in it.
    changing_ =
        meat_group_->tween({.x = env.W - meat_group_->width() - kMeatMargin, .time = kSlide, .easing = ease::out_circ});
}

void Shelves::slide_meat_trays_away() {
    const Ref<Group> old = std::exchange(meat_group_, nullptr);
    retire_trays_of(*old);
    changing_ = old->tween({.x = offstage_x(), .time = kSlide, .easing = ease::out_circ, .on_complete = [this, old] {
                                old->remove();
                                build_meat_trays();
                            }});
}

double Shelves::offstage_x() const {
    return content_to_local({core_.env.W, 0}).x;
}

Ref<Tray> Shelves::full_tray_at(Point point) const {
    // The search runs from the back of the list, so a meat tray wins over a topping where they
    // overlap, and an empty tray does not hide a full one.
    const auto found = std::find_if(trays_.rbegin(), trays_.rend(), [point](const Ref<Tray>& tray) {
        return tray->count() > 0 && doesAABBContainPoint(point, tray->box());
    });
    return found == trays_.rend() ? nullptr : *found;
}

bool Shelves::is_over_a_tray(const Bounds& item) const {
    return std::ranges::any_of(trays_, [&](const Ref<Tray>& tray) {
        return aabb_inside_aabb(item, tray->box()) || doAABBsIntersect(item, tray->box());
    });
}

Ref<Tray> Shelves::getIngredientFromBoxedList(const std::string& id) const {
    const auto found = std::ranges::find_if(trays_, [&](const Ref<Tray>& tray) { return tray->data.id == id; });
    return found == trays_.end() ? nullptr : *found;
}

Point Shelves::home_of(const std::string& id, double item_width) const {
    const Ref<Tray> tray = getIngredientFromBoxedList(id);
    // Half the item's width past the edge hides a centred item completely: one 80 wide goes to W +
    // 40.
    return tray ? tray->box().centre() : Point{core_.env.W + item_width / 2, core_.env.YC};
}

}  // namespace pellvane::kitchen
