/*
 * Fills a strip of landscape with wandering monsters and turns taps on them into shots or honks.
 * Filling draws walkers from a zone, puts each at a random depth that also sets its size, then
 * orders them so that nearer ones overlap farther ones. A touch goes through the stage's truck,
 * whose weapon decides between a kill, a honk and nothing. A killed monster is only hidden and
 * fades back in, so the box keeps its population while the remains are left to the stage's bits or
 * to effects.
 */
#include "road/stage/monster_box.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr int kKindDraws = 29;
/// Monsters grow from nothing at the horizon to their full size this far below it.
constexpr double kHorizonHeight = 570;
// The scale is 0 at 570 px above the bottom of the canvas and 1 at 109 px above it. A monster 339
// px above the bottom gets (570 - 339) / 461, about 0.5.
constexpr double kFullSizeDepth = 461;

constexpr Ms kCallGap = 3000ms;
constexpr Ms kCallDelay = 750ms;
constexpr char kRecovery[] = "recovery";

bool hits_at_once(ProjectileKind kind) {
    return kind == ProjectileKind::bullet || kind == ProjectileKind::shotgun;
}

}  // namespace

MonsterBox::MonsterBox(Group& parent, StageServices& services, const MonsterBounds& bounds, Point at)
    : Group(parent),
      services_(services),
      area_(Bounds::around({bounds.x, services.core.env.H + bounds.offset}, {bounds.w, bounds.h})) {
    set_position(at);
}

std::map<std::string, int> MonsterBox::add_entities_to_box(int count, const ZoneRecord& zone) {
    std::map<std::string, int> placed;
    // A zone without enemies ends the loop at once and gives an empty map. A slot for which no
    // walker is found stays empty, so fewer than `count` may be placed.
    for (int slot = 0; slot < count && !zone.enemies.empty(); ++slot) {
        const EntityDefinition* kind = pick_walker(zone);
        if (!kind) continue;
        ++placed[kind->id];
        place_monster(*kind);
    }
    sort_by_depth();
    return placed;
}

// The zone's pick may give an unknown id or an enemy that stands still, so it draws again up to
// the limit. The limit keeps a zone with no walkers at all from looping forever; the result is
// then null.
const EntityDefinition* MonsterBox::pick_walker(const ZoneRecord& zone) {
    for (int draw = 0; draw < kKindDraws; ++draw) {
        const EntityDefinition* kind =
            services_.definitions.find(zone.enemies.pick(services_.core.rnd, kAnyEnemy, services_.core.log));
        if (kind && kind->speed > 0) return kind;
    }
    return nullptr;
}

void MonsterBox::place_monster(const EntityDefinition& definition) {
    Core& core = services_.core;
    Entity& monster = *Entity::build(*this, {.services = services_, .definition = definition});
    monster.y = area_.yMin + core.rnd() * area_.height();
    // The lower clamp keeps monsters near the horizon visible. The scale is saved because it also
    // serves as the volume of the monster's sounds and the size of its remains.
    monster.saved_scale = std::clamp((monster.y - (core.env.H - kHorizonHeight)) / kFullSizeDepth, 0.1, 1.0);
    monster.set_scale(monster.saved_scale);
    // Half the room left beside the monster, so that its whole width stays within the strip. This
    // must follow the scaling, since the content width depends on it.
    const double reach = (area_.width() - monster.content_width()) / 2;
    monster.x = area_.centre().x + core.rnd(-reach, reach);
    monster.wander_area = area_;
    monster.on_touch([this, &monster](const TouchEvent& event) {
        on_monster_touch(monster, event);
        return false;
    });
    monster.background_init();
}

// Inserting a member again moves it in front of its siblings, so going through them by rising y
// leaves the lowest on the canvas in front. It works on a list of its own because the inserts
// reorder the children.
void MonsterBox::sort_by_depth() {
    std::vector<Ref<DisplayObject>> members = children();
    std::ranges::stable_sort(members, {}, [](const Ref<DisplayObject>& member) { return member->y; });
    for (const Ref<DisplayObject>& member : members) insert(*member);
}

void MonsterBox::on_monster_touch(Entity& monster, const TouchEvent& event) {
    Stage* stage = services_.current.get();
    if (!stage || !stage->truck_intact()) return;
    const StageTruck& truck = *stage->truck();
    const bool reaches = hits_at_once(truck.projectile_type);
    // On the road only bullets and shotguns reach this far; in town a tap counts whatever the
    // weapon is. A truck that cannot fire its gun honks instead.
    if (event.began() && (reaches || stage->in_town)) {
        truck.can_fire_gun ? kill(monster, *stage) : honk_at(monster, *stage);
    } else if (event.moved() && reaches && truck.automatic && truck.can_fire_gun) {
        kill(monster, *stage);
    }
}

void MonsterBox::honk_at(const Entity& monster, Stage& stage) {
    const std::string& call = monster.definition.background_sound;
    // A monster without a call gets no honk and does not use up the gap. The gap is shared through
    // the services, so it holds across boxes.
    if (call.empty() || engine().now() < services_.next_monster_call) return;
    services_.next_monster_call = engine().now() + kCallGap;
    Sounds& sound = services_.kit.sound;
    sound.play_named(stage.truck()->stage_traits().arrivefast);
    // The answer comes even if the scene has changed meanwhile.
    engine().display.root().after(kCallDelay,
                                  [&sound, call, volume = monster.saved_scale] { sound.play_named(call, volume); });
}

void MonsterBox::kill(Entity& monster, Stage& stage) {
    // What is level with the truck's front or behind it cannot be shot.
    if (monster.local_to_content().x <= stage.truck()->get_front().x) return;
    // A monster may be hit again while it is still fading in. Without the cancel the earlier fade
    // would go on and bring it back too soon; now the four seconds start afresh.
    monster.cancel_tweens(kRecovery);
    monster.alpha = 0;
    monster.tween({.alpha = 1, .time = 2s, .delay = 4s, .tag = kRecovery});
    services_.kit.sound.play_named(monster.definition.death_sound, monster.saved_scale);
    leave_remains(monster, stage);
    monster_killed.emit();
}

void MonsterBox::leave_remains(const Entity& monster, Stage& stage) {
    const Point middle = content_to_local(monster.image->local_to_content());
    if (services_.core.settings.less_gruesome) {
        Emitter& glitz = *services_.effects.glitz(*this, middle);
        glitz.tween({.alpha = 0, .time = 500ms, .on_complete = [&glitz] { glitz.remove(); }});
        return;
    }
    const Ref<Picture> splat = add_picture(kBloodSplat, {.at = monster.position(), .scale = monster.saved_scale});
    // Puts the splat behind the monsters, which would otherwise walk beneath it.
    splat->to_back();
    stage.bits.add({.object = splat});
    if (monster.definition.death_effect != DeathEffect::blood) return;
    const Ref<Emitter> spurt = services_.effects.blood_spurt(*this, middle);
    spurt->set_scale(monster.saved_scale);
    spurt->remove_when_done();
}

}  // namespace pellvane
