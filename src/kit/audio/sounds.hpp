#pragma once

#include <optional>

#include "kit/audio/gender.hpp"
#include "kit/audio/non_repeat.hpp"
#include "kit/audio/sound_player.hpp"

namespace pellvane {

class Music;

/// The game's sound effects: by id (see `SoundPlayer`), by situation, and as the two loops of a town's ambience.
class Sounds : public SoundPlayer {
public:
    Sounds(Core& core, Music& music);

    /// Plays the sound field of a data record: a sound id, or the name of a hit, death, scream or laugh function
    /// below ("meat_shot"). An empty name plays nothing. Functions without a scale play at full volume.
    void play_named(std::string_view name, double scale = 1);
    /// Whether `play_named` knows the name.
    static bool knows(std::string_view name);

    // The road.
    void gib(double scale = 1);
    void man_death(double scale = 1);
    void meat_shot(double scale = 1);
    void shot_werewolf(double scale = 1);
    void man_hit_scream();
    void weirdarm_hit();
    void radripper_hit();
    void scrap_hit();
    void play_doorslam() { play("doorslam"); }
    void play_action_end() { play("actionend1"); }
    void play_truckstart() { play("truckstart1"); }
    /// Ends the music; the town's bed follows after a second, and a parting voice after three.
    void gameover();
    /// Calls off that voice.
    void statscreen_prep() { gameover_timer_.cancel(); }

    // The kitchen.
    void taco_male_impressed() { play_fresh("male-impressed-"); }
    void taco_female_impressed() { play_fresh("female-impressed-"); }
    void taco_male_hi() { play_fresh("male-hi-"); }
    void taco_female_hi() { play_fresh("female-hi-"); }
    void taco_male_upset() { play_fresh("male-upset-"); }
    void taco_female_upset() { play_fresh("female-upset-"); }
    void taco_impressed(Gender gender) { play_fresh(voice(gender, "impressed")); }
    void taco_hi(Gender gender) { play_fresh(voice(gender, "hi")); }
    void taco_upset(Gender gender) { play_fresh(voice(gender, "upset")); }
    void bad_taco(Gender gender) { play_fresh(voice(gender, "pissed")); }
    void happy_taco_delivery(Gender gender) { play_fresh(voice(gender, "deliver")); }
    void taco_ducking(Gender gender);
    void order_appears() { play("order-new"); }
    void order_gone() { play("order-new"); }
    void order_canceled() { play("order-trash"); }
    void plate() { play("plate"); }
    void timer_beep() { play("timer-beep"); }
    void walk_up() { play("walk-up"); }
    void lose_money() { play("losemoney"); }
    void get_money() { play("winmoney"); }

    // The town and its stores.
    void enter_town();
    void leave_town(int tacos_eaten, const Crowd& people);
    void new_recipe();
    void package_put_away() { play_any("package"); }
    void people_run_away(Gender gender) { play_fresh(voice(gender, "leaves")); }
    void laugh(Gender gender) { play_any(voice(gender, "laugh")); }
    void scream(Gender gender) { play_any(voice(gender, "scream")); }
    void male_laugh() { laugh(Gender::male); }
    void female_laugh() { laugh(Gender::female); }
    void male_scream() { scream(Gender::male); }
    void female_scream() { scream(Gender::female); }
    void person_says_yeah(Gender gender) { play(gender == Gender::male ? "man-yeah" : "woman-yeah"); }
    void town_attack_begin() { play_any("attack-"); }
    void town_attacked(const Crowd& people);
    void town_laughs(const Crowd& people);
    /// Gives how long to wait for the cheer.
    Ms town_cheers();
    void play_crowdyeah(const Crowd& people);

    /// A voice from the crowd every 3 to 20 seconds; `fed` adds the noises of a full stomach. The list is copied: start
    /// it again when it changes.
    void people_noise(Crowd people, bool fed = false);
    /// Starts again with the latest crowd.
    void people_noise();
    void stop_people_noise();
    /// One of these names (as for `play_named`) every 3 to 20 seconds.
    void background_noise(std::vector<std::string> names);
    /// Starts again with the latest names.
    void background_noise();
    void stop_background_noise() { background_timer_.cancel(); }
    /// A shop or a garage sets this while it is shown, which muffles both loops.
    bool in_store = false;

    /// The sizes of the families "m_people", "f_people", "m_ate" and "f_outside".
    const int male_people_max;
    const int female_people_max;
    const int ate_max;
    const int outside_max;

private:
    static std::string voice(Gender gender, std::string_view mood);
    int count_family(const std::string& prefix, std::string_view what) const;
    int draw(int low, int high) const;
    bool roll_below(int percent) const { return draw(1, 100) < percent; }
    /// One of the numbered ids with that prefix: any, or one not heard lately (of the first `count`, if that is given).
    void play_any(const std::string& prefix, double scale = 1);
    int play_fresh(const std::string& prefix, int count = 0);

    Ms ambient_delay() const;
    void people_make_noise();
    std::string choose_crowd_noise();
    std::string other_than_last(const std::string& prefix, int count) const;
    void background_noise_function();

    Music& music_;
    std::map<std::string, NonRepeatSet> repeat_sets_;
    Crowd crowd_;
    bool crowd_fed_ = false;
    std::string last_noise_;
    std::vector<std::string> background_names_;
    std::optional<int> last_background_sound_;
    Handle people_timer_;
    Handle background_timer_;
    Handle gameover_timer_;
    Scope scope_;
};

}  // namespace pellvane
