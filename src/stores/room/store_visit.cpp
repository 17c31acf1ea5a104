/*
 * Runs what the stores share during a stay: street noise, taps on the keeper, the back control and
 * the slot machine. The constructor switches on sounds and the back key, and the destructor undoes
 * both. Input acts only while the room is free, and the virtual methods supply what differs, such
 * as the cart and the tutorial step. The slot machine's overlay is bracketed by pause and resume.
 */
#include "stores/room/store_visit.hpp"

#include "core/core.hpp"
#include "engine/display/picture.hpp"

namespace pellvane::store {
namespace {

constexpr Ms kHintWait = 30s;
constexpr double kMusicUnderSlots = 0.2;
constexpr double kCounterGap = 6;

}  // namespace

StoreVisit::StoreVisit(Group& view, Stores& stores, const RoomPlan& plan, std::optional<Scenery> town_type)
    : stores_(stores), core_(stores.core), kit_(stores.kit), room_(view.add<Room>(stores, plan, town_type)) {
    kit_.sound.in_store = true;
    if (!stores.town_list.empty()) kit_.sound.people_noise(stores.town_list, stores.town_fed);
    kit_.sound.background_noise();

    const auto at_the_till = on_release([this] {
        if (room_->free()) check_out();
    });
    room_->keeper->on_touch(at_the_till);
    room_->counter->on_touch(at_the_till);
    room_->add_corner_button(file_back_button, 0, "back", [this] { back_button_confirm(); });
    take_back_key();
}

StoreVisit::~StoreVisit() {
    kit_.music.pause();
    kit_.sound.in_store = false;
    kit_.sound.stop_people_noise();
    kit_.sound.stop_background_noise();
    core_.back_key.remove_hwback_function();
}

StoreView StoreVisit::look() const {
    return {.cart = cart().lines(),
            .slot_machine = slot_machine_.alive(),
            .speech = room_->speech->text(),
            .question = room_->alert() ? room_->alert()->text() : "",
            .tutorial_step = tutorial_step(),
            .busy = room_->busy() || room_->covered};
}

void StoreVisit::pause() {
    // Makes free() false and keeps the keeper silent until resume.
    room_->covered = true;
    core_.back_key.remove_hwback_function();
}

void StoreVisit::resume() {
    // Brings back the player's own volume, which open_slot_machine may have lowered.
    if (!core_.settings.volume_music_mute) kit_.music.set_volume(core_.settings.volume_music);
    room_->covered = false;
    take_back_key();
}

void StoreVisit::take_back_key() {
    core_.back_key.register_hwback_function(*room_, [this] {
        // With a question open, the key answers that instead of starting another leave check.
        if (KeeperAlert* alert = room_->alert()) return alert->decline();
        back_button_confirm();
    });
}

void StoreVisit::back_button_confirm() {
    // A press that began on the slot machine and is not yet over keeps the back control from
    // acting.
    if (slot_machine_ && stores_.engine.input.has_focus(*slot_machine_)) return;
    if (!room_->free() || !back_hold_.ready(stores_.engine)) return;
    // Comes before the tutorial check, so it runs even in a tutorial, where the rest is skipped.
    on_back();
    if (tutorial_step() != 0) return;
    if (cart().empty()) {
        kit_.sound.play("back");
        return leave_empty_handed();
    }
    Question question{.text = kit_.strings.getString("#jocco-dump")};
    question.yes.chosen = [this] {
        dump_cart();
        room_->see_off();
    };
    question.no.chosen = [this] { carry_on(); };
    room_->ask(std::move(question));
}

void StoreVisit::carry_on() {
    kit_.sound.play("click");
    room_->keeper->disapprove();
    // Starts the hold that back_button_confirm checks, so that the question just declined does not
    // come straight back.
    back_hold_.start(stores_.engine, 500ms);
}

void StoreVisit::give_hint(Cooldown& cooldown) {
    if (!cooldown.take(stores_.engine, kHintWait)) return;
    // Also resets the speech priority to 1, without which a more urgent line would keep the hint,
    // at the default 1, from showing.
    room_->kill_bubbles();
    room_->say(kit_.strings.getRandomString(room_->line_id("hintstack")), {.read_time = 5000ms});
}

void StoreVisit::add_slot_machine(const Decor& decor, Point at, Span upright) {
    slot_machine_ = stand_slot_machine(*room_->wall, kit_, decor, at);
    // Set before fit_upright, which may have to shrink the machine further.
    slot_machine_->set_scale(room_->scale);
    fit_upright(*slot_machine_, upright);
    // On a narrow canvas the wall comes nearer the counter, which would cover the name plate.
    keep_right_of(*slot_machine_, *slot_machine_->find("slot-name"), right_of_counter());
    slot_machine_->on_touch([this](const TouchEvent& event) { return touch_slot_machine(event); });
}

double StoreVisit::right_of_counter() const {
    return room_->counter->content_bounds().xMax + kCounterGap;
}

bool StoreVisit::touch_slot_machine(const TouchEvent& event) {
    Input& input = stores_.engine.input;
    const bool playable = room_->free() && tutorial_step() == 0;
    if (event.began() && playable) input.set_focus(*slot_machine_);
    // Focus is released even if the room has stopped being playable since the press began; the
    // machine then stays shut. It opens only when the finger lifts over it.
    if (event.over() && input.has_focus(*slot_machine_)) {
        input.release_focus(*slot_machine_);
        if (playable && slot_machine_->content_bounds().covers(event.position)) open_slot_machine();
    }
    return true;
}

void StoreVisit::open_slot_machine() {
    const Settings& settings = core_.settings;
    // The music is only ever turned down here: a setting of 0.5 drops to 0.2, while 0.1 stays.
    if (!settings.volume_music_mute && settings.volume_music > kMusicUnderSlots)
        kit_.music.set_volume(kMusicUnderSlots);
    put_money_away();
    room_->kill_bubbles();
    core_.scenes.overlay_slotmachine();
}

}  // namespace pellvane::store
