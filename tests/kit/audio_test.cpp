/*
 * Plays effects and tracks through the kit and checks on the engine's audio which channel each one
 * took, at what volume, and from which file. Tests move time on with engine.advance or
 * engine.step. The names of started sounds gather in heard, in order, and several tests clear it
 * between phases so that a later check sees just the new ones.
 */
#include "kit/fixture.hpp"

namespace pellvane::test {
namespace {

class Listening : public KitTest {
protected:
    Audio& audio = engine.audio;
    Sounds& sound = kit.sound;
    Music& music = kit.music;

    int heard_starting(std::string_view prefix) const {
        return static_cast<int>(std::ranges::count_if(heard, [&](const auto& id) { return id.starts_with(prefix); }));
    }
};

TEST_F(Listening, EveryEffectAndTrackHasItsFile) {
    // EXPECT rather than ASSERT, so one run names every row whose file is missing.
    for (const auto& [id, row] : audio_files()) EXPECT_TRUE(engine.files.exists(Folder::assets, row.path())) << id;
    for (const Song& song : songs()) EXPECT_TRUE(engine.files.exists(Folder::assets, song.path())) << song.id;
}

TEST_F(Listening, EffectsTakeTheirVolumeFromTheSettings) {
    core.settings.volume_sfx = 0.5;
    EXPECT_EQ(audio.volume(sound.play("click", 0.5)), 0.25);
    // Each loop keeps its own share of the effects volume as that changes, as the title's quiet engine must.
    const int engine_loop = sound.play("truckloop", 0.4);
    const int fan = sound.play("shop-fan");
    // The loop's own share of 0.4 times the setting of 0.5.
    EXPECT_EQ(audio.volume(engine_loop), 0.2);
    sound.set_volume(0.25);
    EXPECT_EQ(audio.volume(engine_loop), 0.1);
    EXPECT_EQ(audio.volume(fan), 0.25);
    sound.mute(true);
    EXPECT_EQ(audio.volume(engine_loop), 0);
    EXPECT_EQ(audio.volume(fan), 0);
    sound.mute(false);
    // Unmuting goes back to the volume in the settings, 0.5, and not to the 0.25 given to
    // set_volume: 0.4 * 0.5 = 0.2 for the engine, and 0.5 for the fan.
    EXPECT_EQ(audio.volume(engine_loop), 0.2);
    EXPECT_EQ(audio.volume(fan), 0.5);
    sound.stop("truckloop");
    sound.set_volume(1);
    // A stopped loop no longer follows the volume; if it did, this would be 0.4.
    EXPECT_EQ(audio.volume(engine_loop), 0.2);

    core.settings.volume_sfx_mute = true;
    heard.clear();
    // While effects are muted, an ordinary effect still starts, at volume 0, but a weapon's sound
    // does not start at all. An unknown name gives 0 and a line in the log.
    EXPECT_EQ(audio.volume(sound.play("whoosh")), 0);
    sound.play_weapon("gun-uzi");
    EXPECT_EQ(sound.play("no-such-sound"), 0);
    EXPECT_EQ(heard, Marks{"whoosh"});
    EXPECT_EQ(sandbox.logged("SOUND INDEX DOESN'T EXIST: no-such-sound"), 1);
}

TEST_F(Listening, NoEffectTakesAChannelThatIsSpokenFor) {
    music.play("story");
    music.play_town();
    for (int i = 0; i < 11; ++i) sound.play_weapon("gun-m16");
    EXPECT_EQ(heard_starting("gun-m16"), 11);
    // Every free channel taken, by effects of many kinds, since one effect plays on only a few channels at once.
    for (bool room = true; room;) {
        for (const char* id : {"explosion", "gib-1", "gib-2", "gib-3", "gib-4", "gib-5", "pinata-1", "pinata-2"}) {
            // play gives 0 when it finds no channel. The first 0 clears room, which skips the
            // remaining names and ends the outer loop.
            room = room && sound.play(id) != 0;
        }
    }
    // The shots keep all of their channels, the loops' channels stay empty, and the story keeps
    // channel 7 although the town's track began after it.
    for (const int channel : channels::kGunfire) EXPECT_EQ(audio.path_on(channel), "_sfx/action/gun-m16.mp3");
    EXPECT_FALSE(audio.active(channels::kEngineLoop) || audio.active(channels::kShopFan));
    EXPECT_EQ(audio.path_on(7), "_music/story-intro.mp3");

    // With the other channels full, a fan still finds its place, and the golden fan can start
    // while the plain one is playing.
    sound.play("shop-fan");
    EXPECT_EQ(audio.path_on(sound.play("shop-fan-golden")), "_sfx/shop/golden-fan-loop.wav");
}

TEST_F(Listening, StoppingAnEffectThatHasEndedSparesItsSuccessor) {
    const int channel = sound.play("click");
    engine.advance(2s);
    // An ASSERT, since the rest proves nothing unless the new effect reuses the channel of the
    // ended one. Stopping "click" by name must then not silence that channel.
    ASSERT_EQ(sound.play("gas-pump"), channel);
    sound.stop("click");
    EXPECT_TRUE(audio.playing(channel));
    sound.stop("gas-pump");
    EXPECT_FALSE(audio.playing(channel));
}

TEST_F(Listening, VariantsComeInPassesAndNeverTwiceInARow) {
    NonRepeatSet set;
    std::vector<int> picks(500);
    for (int& pick : picks) pick = set.non_repeat(engine, 5);
    // The first five picks hold each of the five variants once. The check on all 500 also covers
    // the seam between passes: one that ends in 3 must not be followed by one that starts with 3.
    EXPECT_EQ(std::set(picks.begin(), picks.begin() + 5), (std::set{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
}

TEST_F(Listening, TheCrowdMurmursByItsMakeUpUntilItIsStopped) {
    sound.people_noise({Gender::male, Gender::male});
    sound.people_noise();
    engine.advance(200s);
    EXPECT_GE(heard.size(), 10u);
    EXPECT_EQ(heard_starting("m_people"), std::ssize(heard));
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());

    heard.clear();
    sound.stop_people_noise();
    // Two silences are tested: after the stop, and again when the noise is asked for with an empty
    // crowd.
    engine.advance(21s);
    sound.people_noise({});
    sound.people_noise();
    engine.advance(21s);
    EXPECT_EQ(heard, Marks{});
}

TEST_F(Listening, BackgroundCallsTakeTurnsAndAreMuffledInAStore) {
    // At full volume, the level read below is the muffled share itself.
    core.settings.volume_sfx = 1;
    sound.in_store = true;
    sound.background_noise({"meat_shot", "frogle-background"});
    while (heard.size() < 4) engine.step();
    // Four sounds from two names in turn make two of each; "meat_shot" is heard as one of the
    // "flesh-bullet-" files.
    EXPECT_EQ(heard_starting("flesh-bullet-"), 2);
    EXPECT_EQ(audio.volume(channels::kEngineLoop + 1), 0.15);
}

TEST_F(Listening, TheFarewellDependsOnTheCrowdAndItsMeal) {
    const Crowd one{Gender::female}, two{Gender::male, Gender::female};
    const std::tuple<int, Crowd, const char*> cases[]{
        {5, two, "grumpy-"}, {6, two, "crowd"}, {5, one, "woman-angry"}, {6, one, "female-laugh-"}};
    // Five tacos displease and six please, for one person as for two, so the limit does not grow
    // with the crowd. A crowd of one answers in a single voice.
    for (const auto& [tacos, people, prefix] : cases) {
        heard.clear();
        sound.leave_town(tacos, people);
        EXPECT_EQ(heard_starting(prefix), 1) << prefix;
    }
}

TEST_F(Listening, TheStatisticsCallOffTheGameOverVoice) {
    music.play_actionscene(Scenery::rain);
    sound.gameover();
    engine.advance(3100ms);
    EXPECT_EQ(music.current_song(), "town-desert");
    EXPECT_EQ(heard_starting("gameover"), 1);

    sound.gameover();
    // The statistics come before the voice is due. The two further seconds make 4 s in all, past
    // the 3.1 s within which the first voice was heard. Clearing heard after play_stats leaves out
    // whatever that call started.
    engine.advance(2s);
    music.play_stats();
    heard.clear();
    engine.advance(2s);
    EXPECT_EQ(heard, Marks{});
}

TEST_F(Listening, MusicPausesAndResumesByPlace) {
    music.play("town-desert");
    music.play("shop1");
    // The town's track is on channel 5 and the shop's on 6; starting one pauses the other instead
    // of ending it, so each can resume later.
    EXPECT_TRUE(audio.paused(5));
    music.pause();
    music.resume(SongKind::shop);
    EXPECT_TRUE(audio.playing(6) && audio.paused(5));

    core.settings.volume_music = 0.3;
    music.play("town-desert");
    music.play("town-desert");
    EXPECT_TRUE(audio.playing(5) && audio.paused(6));
    EXPECT_EQ(audio.volume(5), 0.3);
    music.end_song();
    EXPECT_TRUE(!audio.active(5) && audio.paused(6));
    music.play("garage1");
    // Five calls to play started three tracks: the first return to the desert resumed its paused
    // track, and the second found it already playing.
    EXPECT_EQ(heard, (Marks{"bkgd-desert", "shop-music-1", "garage-music-1"}));
}

TEST_F(Listening, RainPlaysUnderTheRoadAndBothObeyTheVolume) {
    core.settings.volume_music_mute = true;
    music.play_actionscene(Scenery::snow);
    music.play_rain();
    EXPECT_TRUE(audio.playing(3) && audio.playing(4));
    // Volumes are not negative, so a sum of 0 means that both are silent.
    EXPECT_EQ(audio.volume(3) + audio.volume(4), 0);
    music.mute(false);
    EXPECT_EQ(audio.volume(4), core.settings.volume_music);
    music.end_song();
    EXPECT_FALSE(audio.active(3) || audio.active(4));
}

TEST_F(Listening, TheSurroundingsChooseTheTrack) {
    music.surroundings.scenery = [] { return Scenery::mountain; };
    music.surroundings.zone = [] { return Zone::E; };
    music.play_town();
    // The surroundings are asked at each play, so this counts from the next call on. The scenery
    // is still the mountain, which shows that rain goes before it.
    music.surroundings.weather = [] { return Weather::rain; };
    music.play_town();
    music.play_garage();
    EXPECT_EQ(heard, (Marks{"bkgd-mountain", "bkgd-rain", "garage-music-2"}));
}

TEST_F(Listening, ATrackPlayedOnceHandsOverOnItsOwnChannel) {
    music.play_once("story", scope, [this] { music.play("storyloop"); });
    // The length is read from the track itself, so a new recording needs no change here; the extra
    // second lets the handler start the loop.
    engine.advance(audio.duration(audio.load_stream(find_song("story")->path())) + 1s);
    EXPECT_EQ(audio.path_on(7), "_music/story-loop.wav");
}

}  // namespace
}  // namespace pellvane::test
