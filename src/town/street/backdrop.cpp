/*
 * Lays out a still landscape panel by panel, filling each with four picture layers and then a box
 * of monsters. Placing the monsters also records their kinds, and monster_calls() later turns that
 * list into sound names. The hush spot stands apart from this: an unseen rectangle that silences
 * the fanfares when a touch begins on it.
 */
#include "town/street/backdrop.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/monster_box.hpp"
#include "road/stage/scenery.hpp"
#include "road/stage/services.hpp"
#include "road/stage/zones.hpp"
#include "town/layout.hpp"
#include "world/world.hpp"

namespace pellvane::town {
namespace {

constexpr int kMonstersPerPanel = 6;
constexpr int kFanfares = 5;

}  // namespace

Backdrop::Backdrop(Group& parent, StageServices& services, Scenery scenery, int panels)
    : Group(parent), services_(services) {
    // Panel by panel, each in front of the one before: a panel's monsters stand in its own scenery, behind the next.
    for (int panel = 0; panel < panels; ++panel) {
        add_layers(scenery, panel);
        add_monsters(scenery, panel);
    }
}

void Backdrop::add_layers(Scenery scenery, int panel) {
    const BackgroundData& data = background_data(scenery);
    for (const SceneryLayer& layer : {data.sky, data.background_far, data.background_near, data.road_border}) {
        const auto tile = add_picture(layer.path, {.y = services_.core.env.H + layer.offset});
        // Panel 0 is centred at half a width and panel 1 at one and a half, so tiles 400 wide sit
        // at 200 and 600 and meet at 400.
        tile->x = tile->width() * (panel + 0.5);
    }
}

void Backdrop::add_monsters(Scenery scenery, int panel) {
    const Point at{kTileWidth * (panel + 0.5), 0};
    const auto box = add<MonsterBox>(services_, background_data(scenery).town_bounds, at);
    for (const auto& [id, count] : box->add_entities_to_box(kMonstersPerPanel, zone_record(services_.world.zone()))) {
        // Kinds already met in an earlier panel are skipped: a, b and then b, c leave a, b, c.
        if (std::ranges::find(entityTypes_, id) == entityTypes_.end()) entityTypes_.push_back(id);
    }
}

std::vector<std::string> Backdrop::monster_calls() const {
    std::vector<std::string> calls;
    for (const std::string& id : entityTypes_) {
        const EntityDefinition& kind = *services_.definitions.find(id);
        const std::array sounds{kind.background_sound, kind.death_sound, kind.hit_sound};
        // The background sound is preferred, then the death sound, then the hit sound. A kind with
        // none of them adds nothing, so the result can be shorter than the list of kinds.
        const auto first = std::ranges::find_if_not(sounds, &std::string::empty);
        if (first != sounds.end()) calls.push_back(*first);
    }
    return calls;
}

void Backdrop::add_hush_spot() {
    const Point at = street_point(services_.core.env, {-241, -220});
    hush_spot_ = add_rect({30, 30}, {.at = at, .visible = false, .name = "hush-spot"});
    hush_spot_->isHitTestable = true;
    hush_spot_->on_touch([this](const TouchEvent& event) {
        if (!event.began()) return false;
        // Which fanfare is playing is not known here, so enter1 to enter5 are all stopped.
        for (int n = 1; n <= kFanfares; ++n) services_.kit.sound.stop("enter" + std::to_string(n));
        services_.kit.sound.play("clicky");
        remove_hush_spot();
        return false;
    });
}

}  // namespace pellvane::town
