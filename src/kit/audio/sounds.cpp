/*
 * Turns game situations into sound ids and runs a town's two ambient loops. Many methods pick a
 * member of a numbered family, either with `play_any`, which may repeat itself, or with
 * `play_fresh`, which goes through a non-repeating set kept for each prefix, and pass the id to
 * `play`. The crowd and background loops work alike: a timer fires after a random delay, plays one
 * sound and sets the next timer, so that each loop has at most one pending. Data records reach
 * some of these methods by name through `play_named`.
 */
#include "kit/audio/sounds.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/core.hpp"
#include "kit/audio/music.hpp"

namespace pellvane {
namespace {

constexpr int kShortestSilenceMs = 3000;
constexpr int kLongestSilenceMs = 20000;
// The volumes here are shares of the player's effects volume: when that is 0.8, this one gives
// 0.28.
constexpr double kCrowdVolumeInStore = 0.35;
constexpr double kBackgroundVolume = 0.25;
constexpr double kBackgroundVolumeInStore = 0.15;
constexpr int kVoiceFromOutsidePercent = 15;
constexpr int kWerewolfYelpPercent = 10;
constexpr int kHitCryPercent = 30;
constexpr int kRipperCryPercent = 40;
constexpr int kEvenOdds = 50;
// Entry 0 belongs to "crowd1" and so on, so the array must have one entry for each cheer, in
// order: a draw of 3 plays "crowd3" and returns 6000 ms.
constexpr std::array<Ms, 5> kCheerLengths{1500ms, 2500ms, 6000ms, 2000ms, 6000ms};

using Theme = void (*)(Sounds&, double scale);

// Wraps a member function in a plain function of one signature, so that a single table can hold
// methods with and without a scale; `plain` is for the latter and drops the scale.
template <auto function>
void scaled(Sounds& sounds, double scale) {
    (sounds.*function)(scale);
}

template <auto function>
void plain(Sounds& sounds, double) {
    (sounds.*function)();
}

/// The functions that a data record may name in place of a sound id; null for any other name.
Theme find_theme(std::string_view name) {
    static const std::map<std::string_view, Theme> themes{
        {"gib", scaled<&Sounds::gib>},
        {"man_death", scaled<&Sounds::man_death>},
        {"meat_shot", scaled<&Sounds::meat_shot>},
        {"shot_werewolf", scaled<&Sounds::shot_werewolf>},
        {"man_hit_scream", plain<&Sounds::man_hit_scream>},
        {"weirdarm_hit", plain<&Sounds::weirdarm_hit>},
        {"radripper_hit", plain<&Sounds::radripper_hit>},
        {"scrap_hit", plain<&Sounds::scrap_hit>},
        {"male_scream", plain<&Sounds::male_scream>},
        {"female_scream", plain<&Sounds::female_scream>},
        {"male_laugh", plain<&Sounds::male_laugh>},
        {"female_laugh", plain<&Sounds::female_laugh>},
    };
    const auto found = themes.find(name);
    return found == themes.end() ? nullptr : found->second;
}

bool includes(const Crowd& people, Gender gender) {
    return std::ranges::find(people, gender) != people.end();
}

}  // namespace

// The base class is built first, which lets `count_family` use `core_` in these initialisers.
// Members such as `music_` and `scope_` are not ready at that point, so it must not touch them.
Sounds::Sounds(Core& core, Music& music)
    : SoundPlayer(core),
      male_people_max(count_family("m_people", "male people")),
      female_people_max(count_family("f_people", "female people")),
      ate_max(count_family("m_ate", "ate")),
      outside_max(count_family("f_outside", "outside")),
      music_(music),
      repeat_sets_{{"enter", NonRepeatSet("enter town sound")}, {"scrap", NonRepeatSet("scrap sound hitting ground")}},
      scope_(core.engine) {
    scope_.listen(music.stats_starting, [this] { statscreen_prep(); });
}

void Sounds::play_named(std::string_view name, double scale) {
    if (const Theme theme = find_theme(name)) return theme(*this, scale);
    if (!name.empty()) play(name, scale);
}

bool Sounds::knows(std::string_view name) {
    return find_theme(name) || audio_files().contains(name);
}

void Sounds::gib(double scale) {
    play_any(core_.settings.less_gruesome ? "pinata-" : "gib-", scale);
}

void Sounds::man_death(double scale) {
    play_any("man-death-", scale);
    gib(scale);
}

void Sounds::meat_shot(double scale) {
    play_any("flesh-bullet-", scale);
}

void Sounds::shot_werewolf(double scale) {
    if (!roll_below(kWerewolfYelpPercent)) return meat_shot(scale);
    play("werewolf-hit", scale);
}

void Sounds::man_hit_scream() {
    if (roll_below(kHitCryPercent)) play("man-hit-scream");
}

void Sounds::weirdarm_hit() {
    if (roll_below(kHitCryPercent)) play("weirdarm-hit");
}

void Sounds::radripper_hit() {
    if (roll_below(kRipperCryPercent)) play("radripper-hit");
}

void Sounds::scrap_hit() {
    play_fresh("scrap");
}

void Sounds::gameover() {
    music_.end_song();
    scope_.after(1000ms, [this] { music_.play_town(); });
    // An earlier voice that still waits is cancelled, so two calls close together leave one
    // pending. The timer for the town music is not kept, so `statscreen_prep` stops the voice
    // alone.
    gameover_timer_.cancel();
    gameover_timer_ = scope_.after(3000ms, [this] {
        // The last voice is the usual one; the others share the other half.
        constexpr int kRareVoices = 7;
        if (roll_below(kEvenOdds)) {
            play("gameover8");
        } else {
            core_.engine.log.info(fmt::format("playing game over {}", play_fresh("gameover", kRareVoices)));
        }
    });
}

void Sounds::taco_ducking(Gender gender) {
    core_.engine.log.info(fmt::format("the fugitive is {}", name_of(gender)));
    // Men draw from the last three of the six "male-impressed-" sounds; women have one fixed
    // effect.
    play(gender == Gender::male ? fmt::format("male-impressed-{}", draw(4, 6)) : "female-surprised");
}

void Sounds::enter_town() {
    core_.engine.log.info(fmt::format("playing town song {}", play_fresh("enter")));
}

void Sounds::leave_town(int tacos_eaten, const Crowd& people) {
    core_.engine.log.info(fmt::format("town: crowd ate {} tacos.", tacos_eaten));
    if (people.empty()) return;
    const bool fed = tacos_eaten >= tacos_minimum_served;
    // Four cases by crowd size and by whether enough tacos were eaten: several people cheer or
    // grumble, a single one laughs or is angry. `town_laughs` gets exactly one person here, so its
    // crowd laughter is not reached from this call.
    if (people.size() > 1 && fed) {
        town_cheers();
    } else if (people.size() > 1) {
        play_any("grumpy-");
    } else if (fed) {
        town_laughs(people);
    } else {
        play(people.front() == Gender::male ? "man-angry" : "woman-angry");
    }
}

void Sounds::new_recipe() {
    play_any("new-recipe-8bit-");
    scope_.after(500ms, [this] { play_any("new-recipe-"); });
}

void Sounds::town_attacked(const Crowd& people) {
    if (people.size() > 1) play("crowdscream");
    if (people.size() == 1) scream(people.front());
}

void Sounds::town_laughs(const Crowd& people) {
    if (people.size() > 1) play("crowdlaughter");
    if (people.size() == 1) laugh(people.front());
}

Ms Sounds::town_cheers() {
    const int cheer = draw(1, kCheerLengths.size());
    play(fmt::format("crowd{}", cheer));
    return kCheerLengths.at(static_cast<std::size_t>(cheer - 1));
}

void Sounds::play_crowdyeah(const Crowd& people) {
    if (people.size() > 1) play("crowdyeah");
    if (people.size() == 1) play(people.front() == Gender::male ? "male-laugh-3" : "female-laugh-1");
}

void Sounds::people_noise(Crowd people, bool fed) {
    crowd_ = std::move(people);
    crowd_fed_ = fed;
    people_noise();
}

void Sounds::people_noise() {
    // Cancelled before the empty check, so that handing over an empty crowd ends the loop and a
    // restart does not leave two timers running.
    people_timer_.cancel();
    if (crowd_.empty()) return;
    const Ms delay = ambient_delay();
    core_.engine.log.info(fmt::format("sound: begin making people noise in {} secs", to_seconds(delay)));
    people_timer_ = scope_.after(delay, [this] { people_make_noise(); });
}

void Sounds::stop_people_noise() {
    if (people_timer_.active()) core_.engine.log.info("sound: canceling people making noise...");
    people_timer_.cancel();
}

void Sounds::people_make_noise() {
    last_noise_ = choose_crowd_noise();
    // `in_store` is read when the sound plays, not when the timer is set, so entering a store
    // during the wait already counts.
    play(last_noise_, in_store ? kCrowdVolumeInStore : 1);
    people_noise();
}

std::string Sounds::choose_crowd_noise() {
    if (crowd_fed_ && roll_below(sound_bodily_function_percent)) {
        core_.engine.log.info("sound: already ate noise...");
        return fmt::format("m_ate{}", draw(1, ate_max));
    }
    const bool women = includes(crowd_, Gender::female);
    if (in_store && women && roll_below(kVoiceFromOutsidePercent)) return other_than_last("f_outside", outside_max);
    // Without women a man speaks for certain, and without men a woman does; the roll decides in a
    // mixed crowd alone.
    const bool man_speaks = !women || (includes(crowd_, Gender::male) && roll_below(kEvenOdds));
    return man_speaks ? other_than_last("m_people", male_people_max) : other_than_last("f_people", female_people_max);
}

std::string Sounds::other_than_last(const std::string& prefix, int count) const {
    for (;;) {
        std::string id = prefix + std::to_string(draw(1, count));
        // A family of one is accepted at once, because waiting for a different id would never end.
        if (count == 1 || id != last_noise_) return id;
    }
}

void Sounds::background_noise(std::vector<std::string> names) {
    background_names_ = std::move(names);
    background_noise();
}

void Sounds::background_noise() {
    background_timer_.cancel();
    if (background_names_.empty()) return;
    background_timer_ = scope_.after(ambient_delay(), [this] { background_noise_function(); });
}

void Sounds::background_noise_function() {
    // With three names the draws run from 0 to 2. A single name makes this 0, which skips the
    // redraw below that could otherwise never end.
    const int last = static_cast<int>(background_names_.size()) - 1;
    int index = draw(0, last);
    while (last > 0 && index == last_background_sound_) index = draw(0, last);
    last_background_sound_ = index;
    play_named(background_names_.at(static_cast<std::size_t>(index)),
               in_store ? kBackgroundVolumeInStore : kBackgroundVolume);
    background_noise();
}

Ms Sounds::ambient_delay() const {
    return Ms{draw(kShortestSilenceMs, kLongestSilenceMs)};
}

std::string Sounds::voice(Gender gender, std::string_view mood) {
    return fmt::format("{}-{}-", name_of(gender), mood);
}

int Sounds::count_family(const std::string& prefix, std::string_view what) const {
    const int size = family_size(prefix);
    core_.engine.log.info(fmt::format("sound: there are {} random {} sounds.", size, what));
    return size;
}

int Sounds::draw(int low, int high) const {
    return core_.engine.random.whole(low, high);
}

void Sounds::play_any(const std::string& prefix, double scale) {
    play(prefix + std::to_string(draw(1, family_size(prefix))), scale);
}

int Sounds::play_fresh(const std::string& prefix, int count) {
    // The set for a prefix is created at its first use and then kept, so a pass goes on across
    // calls; "enter" and "scrap" exist already, under longer names for the log.
    NonRepeatSet& set = repeat_sets_.try_emplace(prefix, prefix).first->second;
    // A `count` of 0 means the whole family; the game-over voices pass 7 to leave out the eighth.
    const int number = set.non_repeat(core_.engine, count > 0 ? count : family_size(prefix));
    play(prefix + std::to_string(number));
    return number;
}

}  // namespace pellvane
