#include "kitchen/builder/shelves.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/collision.hpp"
#include "core/core.hpp"

namespace pellvane::kitchen {
namespace {

constexpr std::array kShelfOrder{"cheese", "spicyflavorsauce", "onions", "cilantro", "beans", "lettuce", "mold"};
constexpr double kShelfPitch = 137.4;
constexpr double kMeatMargin = 10;
constexpr double kMeatRise = 66;
constexpr double kNarrowCanvas = 1100;
constexpr Ms kSlide = 250ms;

/// On a narrow canvas the third and later trays go in a second row, behind and above the first, from right to left.
Point meat_slot(int place, bool narrow) {
    if (narrow && place >= 2) return {kTraySize.width * (3.5 - place), 5 - kTraySize.height};
    return {kTraySize.width * (place + 0.5), 0};
}

}  // namespace

Shelves::Shelves(Group& parent, const Core& core, Pantry& pantry) : Group(parent), core_(core), pantry_(pantry) {
    build_shelf();
}

void Shelves::build_shelf() {
    Point slot{core_.env.XC - kShelfPitch * (kShelfOrder.size() - 1) / 2, core_.env.YC + kTraySize.height / 2};
    for (const std::string id : kShelfOrder) {
        if (pantry_.stocks(id)) {
            trays_.push_back(add<Tray>(core_, pantry_, catalogue().at(id)));
            trays_.back()->set_position(slot);
        } else {
            add_empty_pot(*this, core_)->place({.at = slot, .name = id + "_tray"});
        }
        slot.x += kShelfPitch;
    }
}

void Shelves::bringOutCustomerMeatTrays(std::vector<std::string> meats) {
    std::erase_if(meats, [this](const std::string& id) { return !pantry_.stocks(id); });
    if (meats == meats_) return;
    meats_ = std::move(meats);
    if (meat_group_) return slide_meat_trays_away();
    if (!changing_.active()) build_meat_trays();
}

void Shelves::build_meat_trays() {
    if (meats_.empty()) return;
    const Environment& env = core_.env;
    meat_group_ = add_group({.x = env.W, .y = env.H - kMeatRise});
    int place = 0;
    for (const std::string& id : meats_) {
        const auto tray = meat_group_->add<Tray>(core_, pantry_, catalogue().at(id));
        tray->set_position(meat_slot(place++, env.W < kNarrowCanvas));
        if (tray->y < 0) tray->to_back();
        trays_.push_back(tray);
    }
    changing_ = meat_group_->tween({.x = env.W - meat_group_->width() - kMeatMargin, .time = kSlide, .easing = ease::out_circ});
}

void Shelves::slide_meat_trays_away() {
    const Ref<Group> old = std::exchange(meat_group_, nullptr);
    std::erase_if(trays_, [&](const Ref<Tray>& tray) { return old == tray->parent(); });
    changing_ = old->tween({.x = core_.env.W, .time = kSlide, .easing = ease::out_circ, .on_complete = [this, old] {
                                old->remove();
                                build_meat_trays();
                            }});
}

Ref<Tray> Shelves::full_tray_at(Point point) const {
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

Point Shelves::home_of(const std::string& id, double item_width) const {
    const auto tray = std::ranges::find_if(trays_, [&](const Ref<Tray>& each) { return each->data.id == id; });
    return tray == trays_.end() ? Point{core_.env.W + item_width / 2, core_.env.YC} : (*tray)->box().centre();
}

}  // namespace pellvane::kitchen
