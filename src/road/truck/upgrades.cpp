/*
 * Fits parts to a truck, works their switches and takes them off again. add_upgrade() looks the
 * item up in the catalogue, lists it in parts_ and mounts its pictures on the truck's layers,
 * together with a hammer, an exhaust pipe or an empty launcher where the item has one.
 * remove_upgrade() undoes this at once, while toggle_upgrade() can shed armour, which flies off as
 * debris. Both go through take_off(), which strikes the part from parts_ first. The hammer, the
 * flame, the puff and the launcher's state are held once per truck, not per part.
 */
#include "road/truck/upgrades.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/catalogue.hpp"
#include "core/collision.hpp"
#include "core/core.hpp"
#include "core/display/relative_insert.hpp"
#include "progress/progress.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/hud_controller.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

// Measured from the position of the flamethrower's picture.
constexpr Point kFlameOffset{48, -21};
// Measured from the position of the supercharger's pipe.
constexpr Point kPuffOffset{-4, 1};
constexpr double kPuffScale = 0.75;
/// Above the launcher's foot.
constexpr double kLowerTube = 54;
constexpr double kUpperTube = 72;
constexpr double kShedSpeed = 200;
constexpr double kHammerShedSpeed = 400;

Group& layer_for(const TruckBody& look, const ActionParams& params) {
    // Anything that does not ask for the fender's layer goes on the chassis.
    return params.group == PartGroup::fender_group ? *look.fender_group : *look.chassis_group;
}

}  // namespace

const TruckUpgrades::Part* TruckUpgrades::find(std::string_view id) const {
    // The result points into parts_, so it is good only until a part is added or taken off.
    const auto found = std::ranges::find_if(parts_, [&](const Part& part) { return part.item->id == id; });
    return found == parts_.end() ? nullptr : &*found;
}

std::vector<std::string> TruckUpgrades::fitted() const {
    std::vector<std::string> ids;
    for (const Part& part : parts_) ids.push_back(part.item->id);
    return ids;
}

std::vector<std::string> TruckUpgrades::get_conflicting_upgrades(std::string_view id) const {
    const ItemDefinition* item = catalogue().find(id);
    if (!item || !item->action_params) return {};
    std::vector<std::string> ids;
    for (const Part& part : parts_) {
        // A fitted part can be read without a test for action_params, because add_upgrade()
        // refuses items that have none.
        if (part.item->action_params->mount_point == item->action_params->mount_point) ids.push_back(part.item->id);
    }
    return ids;
}

Ref<Picture> TruckUpgrades::picture_of(std::string_view id) const {
    const Part* part = find(id);
    return part ? part->picture : nullptr;
}

std::vector<Ref<Picture>> TruckUpgrades::pictures() const {
    std::vector<Ref<Picture>> all;
    for (const Part& part : parts_) {
        // Armoured tyres are listed without pictures, and most parts have no second one, hence
        // both tests.
        if (part.picture) all.push_back(part.picture);
        if (part.second) all.push_back(part.second);
    }
    return all;
}

void TruckUpgrades::add_upgrade(std::string_view id) {
    const ItemDefinition* item = catalogue().find(id);
    if (has(id) || !item || !item->action_params || item->health_item) return;

    const bool armored = item->stats.armor > 0;
    if (armored) {
        truck_.core.log.info(fmt::format("Adding {} to the armor queue", id));
        armor_queue.push_back(item->id);
    }
    if (item->action_params->wheel) {
        truck_.wheels.fit_tires(item->action_params->tire_type);
        // Tyres are listed only for the sake of their armour. Plain ones are not, so has() stays
        // false for them and they can be fitted again.
        if (armored) parts_.push_back({.item = item});
    } else {
        // The reference from emplace_back holds during mounting because nothing there adds to
        // parts_.
        mount_pictures(parts_.emplace_back(Part{.item = item}));
    }
}

void TruckUpgrades::mount_pictures(Part& part) {
    const ItemDefinition& item = *part.item;
    part.picture = mount(*item.action_params);
    part.picture->name = item.id;
    if (item.action_params->projectile) mount_hammer(*item.action_params);
    if (item.exhaust) mount_pipe(part);
    if (item.empty) {
        // The loaded and the empty launcher are both mounted from the start, and load_launcher()
        // shows one of them at a time.
        part.second = mount(*item.empty);
        load_launcher(part, truck_.core.inv.getItemCount("rockets") > 0);
    }
}

Ref<Picture> TruckUpgrades::mount(const ActionParams& params) {
    // The mount point belongs to the truck and the offset to the item, so one part can fit trucks
    // of different shapes.
    const Point at = truck_.look.mount_point(params.mount_point) + Point(params.offsetX, params.offsetY);
    const auto picture = layer_for(truck_.look, params)
                             .add_picture(truck_.in_town ? params.town_img : params.img,
                                          {.at = at, .anchorX = params.anchorX, .anchorY = params.anchorY});
    if (params.in_back) picture->to_back();
    return picture;
}

void TruckUpgrades::mount_hammer(const ActionParams& params) {
    const HammerMount& hinge = *params.projectile;
    // The hinge has its own offset for each of the two sizes at which the truck is drawn.
    const Point offset = truck_.in_town ? Point(hinge.town_x, hinge.town_y) : Point(hinge.x, hinge.y);
    hammer_ = layer_for(truck_.look, params).add<Hammer>(truck_.services, truck_.in_town);
    hammer_->place({.at = truck_.look.mount_point(params.mount_point) + offset, .visible = !params.invisible});
}

void TruckUpgrades::mount_pipe(Part& supercharger) {
    supercharger.second = mount(*supercharger.item->exhaust);
    const Point at = supercharger.second->position() + kPuffOffset;
    puff_ = add_exhaust(*truck_.look.chassis_group, {.at = at, .scale = kPuffScale});
    // With the supercharger fitted, the truck's exhaust comes out at another place.
    // remove_upgrade() moves it back to exhaust_effect.
    truck_.look.move_exhaust(truck_.data.supercharger_effect);
}

void TruckUpgrades::load_launcher(const Part& launcher, bool loaded) {
    // Being loaded also switches the launcher on, and running empty switches it off.
    launcher_active_ = launcher.picture->isVisible = loaded;
    launcher.second->isVisible = !loaded;
}

TruckUpgrades::Part TruckUpgrades::take_off(const Part& fitted_part) {
    // The copy must come before the erase: the argument usually refers to an element of parts_,
    // which the erase destroys or overwrites. The copy also keeps hold of the pictures for the
    // caller.
    Part part = fitted_part;
    std::erase_if(parts_, [&](const Part& other) { return other.item == part.item; });
    if (part.item->action_params->wheel) truck_.wheels.fit_tires(truck_.data.default_tires);
    return part;
}

void TruckUpgrades::remove_upgrade(std::string_view id) {
    if (!has(id)) return;
    // The flame is an object of its own and not among the part's pictures, so it has to go
    // separately.
    if (id == kFlamethrower) flame_.discard();
    Part part = take_off(*find(id));
    part.picture.discard();
    part.second.discard();
    if (part.item->action_params->projectile) hammer_.discard();
    if (part.item->empty) launcher_active_ = false;
    if (part.item->exhaust) {
        puff_.discard();
        truck_.look.move_exhaust(truck_.data.exhaust_effect);
    }
}

void TruckUpgrades::toggle_upgrade(std::string_view id, std::optional<bool> on) {
    const Part* part = find(id);
    if (!part) {
        truck_.core.log.error(fmt::format("Attempting to toggle a nonexistent upgrade! ( {} )", id));
    } else if (id == kFlamethrower) {
        // Without `on`, the flame goes to the opposite of its present state.
        on.value_or(!flame_lit()) ? light_flame(*part->picture) : put_out_flame();
    } else if (id == kRocketLauncher) {
        // Without rockets the launcher stays off, whatever was asked for.
        launcher_active_ = on.value_or(!launcher_active_) && truck_.core.inv.getItemCount("rockets") > 0;
    } else if (id == kSupercharger) {
        // The supercharger has no lasting state here; a switch is one burst.
        boost();
    } else if (on.value_or(false)) {
        truck_.core.log.print(fmt::format("Nothing to do to enable the {}{}", id, id == kMonsterScoop ? "." : ""));
    } else if (part->item->stats.armor > 0) {
        // An ordinary part reaches this with `on` either false or left out, so a plain toggle
        // sheds armour too.
        shed(take_off(*part));
    }
}

void TruckUpgrades::light_flame(const Picture& nozzle) {
    if (flame_lit() || truck_.destroyed || truck_.core.inv.getItemCount("propane") <= 0) return;
    flame_ = truck_.look.chassis_group->add<Flame>(truck_.services);
    flame_->place({.at = nozzle.position() + kFlameOffset, .xScale = 2});
    // Counted only here, after the tests above, so a switch that lights nothing is not recorded as
    // a use.
    truck_.services.progress.analyze.used_flamethrower();
    if (auto* controller = truck_.hud_controller()) controller->toggle_hud_active(HudKey::propane, true);
}

void TruckUpgrades::put_out_flame() {
    if (!flame_lit()) return;
    // flame_ is emptied before stop() runs, so flame_lit() is false at once, however long the
    // flame itself takes to go.
    std::exchange(flame_, nullptr)->stop();
    if (auto* controller = truck_.hud_controller()) controller->toggle_hud_active(HudKey::propane, false);
}

void TruckUpgrades::boost() {
    // start_turbo may be unset, and its result says whether the boost really began. Only then does
    // it count as a use.
    if (truck_.start_turbo && truck_.start_turbo()) truck_.services.progress.analyze.used_supercharger();
}

void TruckUpgrades::shed(const Part& part) {
    // The saved truck loses the part as well, or it would still list armour that has come off.
    if (const auto saved = truck_.core.inv.getItem<CurrentTruck>()) std::erase(saved->parts, part.item->id);
    if (part.picture) throw_off(*part.picture, kShedSpeed);
    if (part.item->action_params->projectile) {
        // A tween still running would go on moving the hammer while its new body does the same.
        hammer_->cancel_tweens();
        throw_off(*std::exchange(hammer_, nullptr), kHammerShedSpeed);
    }
}

void TruckUpgrades::throw_off(DisplayObject& piece, double upward_speed) {
    Stage* stage = truck_.stage();
    if (!stage) return piece.remove();
    // The piece leaves the truck's layers for the stage's foreground, so that it no longer rides
    // along with the truck.
    relative_insert(*stage->foreground, piece);
    Body* body = piece.add_body({.filter = kNonInteractable});
    if (!body) return;
    // It drifts left, behind a truck that faces right, and the minus sign sends it up: a speed of
    // 200 becomes a y velocity of -200.
    body->set_velocity({truck_.core.rnd(-60, -20), -upward_speed});
    body->set_spin(truck_.core.rnd(-600, -300));
    stage->bits.add({.object = &piece});
}

void TruckUpgrades::fire_missile(Point target) {
    Stage* stage = truck_.stage();
    if (!launcher_active_ || !stage || !doesAABBContainPoint(target, stage->ground_bounds)) return;
    // Each shot picks one of the two tubes at random, 54 or 72 px above mount point C.
    const double lift = truck_.core.rnd(1, 2) == 2 ? kUpperTube : kLowerTube;
    const Point tube = truck_.position() + truck_.look.mount_point(MountPoint::C) - Point(0, lift);
    projectile::create_missile(*stage, tube, target);
    // Shots during the credits or on the title screen cost no rocket.
    if (!stage->run.do_credits && !truck_.title) spend_rocket();
}

void TruckUpgrades::spend_rocket() {
    // The count is read before add_rocket(-1), so 1 means that the rocket just fired was the last
    // and the empty launcher has to show. The lookup needs no null test, because fire_missile()
    // gets here only with an active launcher.
    if (truck_.core.inv.getItemCount("rockets") <= 1) load_launcher(*find(kRocketLauncher), false);
    if (auto* controller = truck_.hud_controller()) controller->add_rocket(-1);
    truck_.services.progress.analyze.fired_rocket();
}

void TruckUpgrades::set_puff(bool on) {
    // There is a puff only while a supercharger's pipe is mounted.
    if (!puff_) return;
    puff_->isVisible = on;
    // A hidden puff is paused too, so it does not animate unseen.
    on ? puff_->play() : puff_->pause();
}

}  // namespace pellvane
