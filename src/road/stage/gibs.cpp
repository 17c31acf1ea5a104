/*
 * Throws the pieces of a dying entity and loads the pictures and sounds for such deaths ahead of
 * time. spawn_bit_explosion makes the drops, then the body pieces, then the small gibs and the
 * stain. A body piece that bleeds carries a handler that bursts it into more gibs when it is hit.
 * The less gruesome setting is read anew at each throw, so a change shows from the next piece on,
 * whereas preloading follows the setting at the time of loading.
 */
#include "road/stage/gibs.hpp"

#include <fmt/format.h>

#include <set>

#include "core/core.hpp"
#include "engine/display/preloader.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"
#include "road/stage/zones.hpp"

namespace pellvane {

namespace {

using Pictures = std::vector<std::string>;

// How far, in px/s, chance may push a body piece's velocity either way.
constexpr double kBodyPieceThrow = 400;
constexpr double kShowerSpread = 100;
constexpr int kShellPieces = 4;

// Turns bare names into paths, so that "chick" becomes "_gfx/entities/baby_mode/chick.png".
Pictures gentle_pictures(std::initializer_list<std::string_view> names) {
    Pictures paths;
    for (const std::string_view name : names) paths.push_back(fmt::format("_gfx/entities/baby_mode/{}.png", name));
    return paths;
}

// Stands in for the small gibs. The list is built on the first call and kept, so the returned
// reference stays good.
const Pictures& confetti() {
    static const Pictures paths =
        gentle_pictures({"confetti_red", "confetti_yellow", "confetti_green", "confetti_purple", "blue_candy",
                         "pink_candy", "red_candy", "green_candy"});
    return paths;
}

// Stands in for body pieces and for the pictures of a gib shower.
const Pictures& toys() {
    static const Pictures paths =
        gentle_pictures({"blue_flower", "pink_flower", "yellow_flower", "kittykat", "puppydog", "chick", "bunny",
                         "elephant", "piggy", "donkey", "panda"});
    return paths;
}

bool less_gruesome(const Stage& stage) {
    return stage.services.core.settings.less_gruesome;
}

// A child-friendly kind keeps only its own body pieces. Its small gibs still turn into confetti,
// because throw_gib asks for the mode alone.
bool shows_toys(const Stage& stage, const EntityDefinition& kind) {
    return less_gruesome(stage) && !kind.child_friendly;
}

Point near_burst(Random& rnd, Point at) {
    return at + scatter(rnd, {0, -20}, {60, 0});
}

// The caller sets the lane, the place and the bounce; the picture, tag and saved flag are filled
// in here. A kind with an empty gib list throws nothing, except in the less gruesome mode, where
// confetti is always at hand.
void throw_gib(Stage& stage, const EntityDefinition& kind, Piece piece) {
    const Pictures& gibs = less_gruesome(stage) ? confetti() : kind.gibs;
    if (gibs.empty()) return;
    piece.image = stage.services.core.rnd.pick(gibs);
    piece.tag = BitTag::blood_gib;
    piece.saved = true;
    stage.bits.throw_piece(piece);
}

/// Bursts a body piece that was shot or run over.
void squash(Stage& stage, const EntityDefinition& kind, DisplayObject& piece, int lane) {
    StageServices& services = stage.services;
    Random& rnd = services.core.rnd;
    const Point at = piece.position();
    // The lane number was stored when the piece was thrown. If it no longer names a lane, only the
    // new gibs are left out; the burst, the sound and the removal still follow.
    if (stage.find_lane(lane)) {
        for (int left = rnd(2, 4); left > 0; --left) {
            throw_gib(stage, kind, {.lane = lane, .at = at + scatter(rnd, {-30, -20}, {60, 20})});
        }
    } else {
        services.engine.log.error(fmt::format("Invalid lane id {}", lane));
    }
    drift_away(*services.effects.get_particle_only(*stage.foreground, shows_toys(stage, kind) ? "glitz" : "blood", at));
    services.kit.sound.gib();
    piece.remove();
}

// Without a count, each body piece is thrown once. A range such as {3, 3} gives 3 without asking
// the random generator, which is called only when low is below high.
int body_piece_count(const EntityDefinition& kind, Random& rnd) {
    if (!kind.unique_gib_count) return static_cast<int>(kind.unique_gibs.size());
    const auto [low, high] = *kind.unique_gib_count;
    return low < high ? rnd(low, high) : low;
}

// A kind whose death has an effect throws pieces tagged as blood gibs that can be squashed. Other
// kinds throw sticky bits without a hit handler.
void throw_body_piece(const Entity& entity, const std::string& image, Point at) {
    Stage& stage = entity.stage();
    Random& rnd = stage.services.core.rnd;
    const EntityDefinition& kind = entity.definition;
    const bool bleeds = kind.death_effect != DeathEffect::none;
    const BitRef bit = stage.bits.throw_piece({.image = image,
                                               .lane = entity.lane,
                                               .at = near_burst(rnd, at),
                                               .velocity = scatter(rnd, kBodyPieceThrow),
                                               .tag = bleeds ? BitTag::blood_gib : BitTag::sticky_bit,
                                               .bouncy = false});
    // The throw may give no bit, and then there is nothing to scale or to mark.
    if (!bit) return;
    // The piece takes over the entity's scale on both axes, so it matches the size the entity was
    // drawn at.
    bit->img->place({.xScale = entity.xScale, .yScale = entity.yScale});
    bit->stays_in_lane = kind.big_bits;
    bit->squashable = bleeds;
    // The handler can run when the entity is long gone, so it carries the piece and the lane
    // number itself.
    if (bleeds)
        bit->on_hit = [&stage, &kind, piece = bit->object, lane = entity.lane] { squash(stage, kind, *piece, lane); };
}

// The number comes from the kind's own pieces even when toys are thrown. A kind with three pieces
// and no count gives three toys, and a kind with none gives no toys and no sound.
void throw_body_pieces(const Entity& entity, Point at) {
    const EntityDefinition& kind = entity.definition;
    Random& rnd = entity.services.core.rnd;
    const int count = kind.unique_gibs.empty() ? 0 : body_piece_count(kind, rnd);
    if (count <= 0) return;
    const bool as_toys = shows_toys(entity.stage(), kind);
    if (as_toys) entity.services.kit.sound.gib();
    for (const std::string& image : rnd.chooseNR(as_toys ? toys() : kind.unique_gibs, count))
        throw_body_piece(entity, image, at);
}

// Unknown ids are skipped. A kind named in more than one of the zone's lists appears more than
// once in the result.
std::vector<const EntityDefinition*> kinds_in(const Stage& stage, const ZoneRecord& zone) {
    std::vector<const EntityDefinition*> kinds;
    const auto add = [&](const std::string& id) {
        if (const EntityDefinition* kind = stage.services.definitions.find(id)) kinds.push_back(kind);
    };
    for (const std::string& id : zone.animals) add(id);
    for (const WeightedEntity& entry : zone.enemies.entries) add(entry.id);
    for (const WeightedEntity& entry : zone.extras.entries) add(entry.id);
    return kinds;
}

// The set folds together pictures shared by several kinds. In the less gruesome mode the confetti
// and toys are taken in place of the gibs. The pictures of the drops are added in both modes.
std::set<std::string> death_pictures_of(const Stage& stage, const ZoneRecord& zone) {
    std::set<std::string> paths;
    const auto add = [&](const Pictures& more) { paths.insert(more.begin(), more.end()); };
    const bool gentle = less_gruesome(stage);
    add(gentle ? joined({{kConfettiSplat}, confetti(), toys()}) : default_guts());
    for (const EntityDefinition* kind : kinds_in(stage, zone)) {
        stage.engine().log.info("Preloading bits for entity " + kind->id);
        stage.engine().log.info("Preloading bits for entity " + stage.services.kit.strings.getStringEN(kind->name_id));
        if (!gentle) add(joined({kind->gibs, kind->unique_gibs}));
        for (const DeathBit& drop : kind->death_bits) paths.insert(picture_of(drop));
    }
    return paths;
}

}  // namespace

void spawn_gibshower(Stage& stage, const GibShower& shower) {
    // The lane count must be at least 1, because the clamp below needs an upper bound no lower
    // than its lower one.
    if (shower.count <= 0 || shower.images.empty() || stage.lane_count() == 0) return;
    Random& rnd = stage.services.core.rnd;
    if (less_gruesome(stage)) stage.services.kit.sound.gib();
    for (const std::string& image : rnd.chooseNR(shower.images, shower.count)) {
        // Clamping keeps the outer lanes valid. For lane 9 of 9 the draw gives 8, 9 or 10, and 10
        // becomes 9, so an edge lane gets a larger share.
        const int lane = shower.scatter ? std::clamp(shower.lane + rnd(-1, 1), 1, stage.lane_count()) : shower.lane;
        // A toy is picked afresh for each piece and so may repeat, but the number of pieces stays
        // that of the images chosen.
        stage.bits.throw_piece({.image = less_gruesome(stage) && !shower.keep_images ? rnd.pick(toys()) : image,
                                .lane = lane,
                                .at = shower.at,
                                .velocity = shower.velocity + scatter(rnd, kShowerSpread),
                                .tag = shower.tag,
                                .saved = true});
    }
}

// Nothing happens on a removed stage. The drop chance is read from the entity, not from its kind,
// so a value set on the one entity counts here.
void spawn_bit_explosion(const Entity& entity, Point at) {
    Stage& stage = entity.stage();
    if (stage.removed()) return;
    const EntityDefinition& kind = entity.definition;
    stage.drops.create_collectable_bits({.at = at,
                                         .lane = entity.lane,
                                         .death_bits = kind.death_bits,
                                         .drop_rate = kind.drop_rate,
                                         .drop_chance = entity.drop_chance});
    throw_body_pieces(entity, at);

    if (kind.gib_count.high > 0 && !less_gruesome(stage)) stage.services.kit.sound.gib();
    // Only the upper end of gib_count is used, so the default range of 2 to 4 throws four.
    for (int thrown = 0; thrown < kind.gib_count.high; ++thrown) {
        throw_gib(stage, kind, {.lane = entity.lane, .at = near_burst(stage.services.core.rnd, at), .bouncy = false});
    }
    // An airborne entity leaves no stain, and neither does one whose effect is bloody_gibs. The
    // stain lies at the entity's own position, not at the point of the burst.
    if (!entity.airborne && kind.death_effect == DeathEffect::blood) {
        stage.bits.lay_stain(less_gruesome(stage) ? kConfettiSplat : kBloodSplat, entity.position());
    }
}

void throw_shell_pieces(Stage& stage, int lane, Point at, double scale) {
    // Counts from 1 to 4 because the number is part of the picture's file name.
    for (int number = 1; number <= kShellPieces; ++number) {
        const BitRef piece = stage.bits.throw_piece(
            {.image = fmt::format("_gfx/entities/mutants/vulturebomb/vulture_bomb_piece{}.png", number),
             .lane = lane,
             .at = near_burst(stage.services.core.rnd, at - Point{0, 32}),
             .scale = scale});
        // It stays on the road as a plain picture.
        if (piece && !piece->object->body()) {
            stage.engine().log.error(
                "Unable to create bits from egg. This possibly occurred upon truck death or action restart while an "
                "egg was falling.");
        }
    }
}

void preload_gibs(Stage& stage, const ZoneRecord& zone) {
    const Ref<Preloader> shelf = stage.add<Preloader>();
    for (const std::string& path : death_pictures_of(stage, zone)) shelf->keep(path);
}

// Loads the hit, attack and death sounds only, not the alternative hit sound or the background
// sound. An empty text means the kind has no such sound.
void preload_audio(Stage& stage, const ZoneRecord& zone) {
    for (const EntityDefinition* kind : kinds_in(stage, zone)) {
        for (const std::string& sound : {kind->hit_sound, kind->attack_sound, kind->death_sound}) {
            if (!sound.empty()) stage.services.kit.sound.load_specific(sound);
        }
    }
}

}  // namespace pellvane
