/*
 * Follows save files through reading, damage, failed writes and version changes, and ends with the
 * loading of particle files. A save is a JSON envelope with meta and data, turned into base64 and
 * then scrambled with a one-byte key; the simpler forms are read too. Most tests put a file
 * straight into the documents folder, let Core read or write it, and then check the values in
 * memory, the files on disk and the lines logged. Failures are staged by putting a folder where a
 * file or its draft should go, which block_file does.
 */
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "core/build_settings.hpp"
#include "core/saves/base64.hpp"
#include "core/saves/version_check.hpp"
#include "engine/platform/files.hpp"
#include "fixture.hpp"
#include "support/another_user.hpp"

namespace pellvane::test {
namespace {

namespace fs = std::filesystem;

class Saves : public BareCore {
protected:
    /// The record of a save file, as compact JSON.
    std::string saved(std::string_view name) {
        // Goes through the game's own reader, so the envelope and the scrambling are already gone.
        // A file that cannot be loaded gives an empty string and also logs an error, which matters
        // in tests that count errors.
        const auto document = core.saves.load_table(name);
        return document ? document->dump() : "";
    }

    // Searches compact JSON whose members stand in alphabetical order, so a pattern needs no
    // spaces and must have "new" before "state" whatever order the file had.
    bool saved_has(std::string_view name, std::string_view text) { return saved(name).find(text) != std::string::npos; }

    // The order matters: the version check goes by the data version in the settings and changes
    // the player data, so both must be loaded before it runs.
    void start_up() {
        core.profile.settings_read();
        core.profile.player_data_load();
        VersionCheck(core.profile, core.saves, core.log).check();
    }
};

TEST(Base64, IsStandardAndStrict) {
    // The last bytes encode to both + and /, which tells the standard alphabet from the one made
    // for web addresses.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"t", "dA=="}, {"ta", "dGE="}, {"tac", "dGFj"}, {"\xfb\xff\xfe!", "+//+IQ=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Refused are missing padding, too much of it, text after the padding, a space inside, and
    // padding alone.
    for (const char* bad : {"dA", "d===", "dA==dA==", "dG j", "===="}) EXPECT_FALSE(base64_decode(bad)) << bad;
}

TEST_F(Saves, AreScrambledEnvelopesButSimplerFormsLoadToo) {
    JsonDocument record;
    record.slot()["a"].set_number(1);
    ASSERT_TRUE(core.saves.save_table(record.view(), "x"));
    // The same XOR that scrambles a text also restores it, so one call takes the outer layer off.
    const std::string base64 = perform_xor(file("x"), save_key());
    const std::string envelope = base64_decode(base64).value();
    EXPECT_NE(envelope.find(R"("data_version":"1.2.4")"), std::string::npos);

    // The switch decides how saves are written, not what can be read: all four forms must load
    // under either setting.
    for (const bool scrambling : {true, false}) {
        core.switches.encode_save_data = scrambling;
        for (const std::string& form : {file("x"), base64, envelope, record.dump()}) {
            put_file("y", form);
            EXPECT_EQ(saved("y"), R"({"a":1})");
        }
    }
    EXPECT_EQ(engine.log.error_count(), 0);
}

TEST_F(Saves, DamagedFilesAreLoggedAndChangeNothing) {
    core.inv.addItem("cash", 5);
    core.inv.write();
    std::string noise;
    // Arbitrary bytes, zero and those above 127 included, so the reader cannot count on getting
    // text.
    for (int i = 0; i < 400; ++i) noise += static_cast<char>(core.rnd(0, 255));
    // Lists nested 100000 deep would exhaust the stack of a parser that recursed without a limit.
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string damaged[] = {
        "", file(file_save_inv).substr(0, 40), noise, "7", "[1]", R"({"meta":{},"data":3})", R"({"a":1e999})", deep};
    for (const std::string& content : damaged) {
        // Each reading of a damaged file is an error, explained the first time; a save in between makes it news again.
        ASSERT_TRUE(core.inv.write());
        // Read twice on purpose: the second reading logs its error again but not the explanation,
        // and neither reading may touch the 5 cash in memory.
        put_file(file_save_inv, content);
        core.inv.read();
        core.inv.read();
        EXPECT_EQ(core.inv.getItemCount("cash"), 5);
    }
    // Eight contents, each read twice, make 16 errors but only 8 explanations.
    EXPECT_EQ(sandbox.logged("ERROR: JSON Error: "), 2 * std::ssize(damaged));
    EXPECT_EQ(sandbox.logged((sandbox.saves() / file_save_inv).string() + " is damaged: the game goes on without"),
              std::ssize(damaged));
    // The JSON library's own exception prefix must not show up in the log.
    EXPECT_EQ(sandbox.logged("json.exception"), 0);
    // The reader quotes what it last read, which must not reach the terminal raw.
    for (const std::string& line : sandbox.lines) EXPECT_EQ(printable(line), line);
}

std::string scrambled(std::string_view text) {
    // Base64 comes first and the XOR last, as in a real save. Any envelope must already be part of
    // the text.
    return perform_xor(base64_encode(text), save_key());
}

/// A record whose member "a" is nested in lists to the given depth.
std::string nested(int depth) {
    return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(SaveContent, ADamagedFileIsExplainedInTheWordsOfTheFormItSeemsToHave) {
    const std::string envelope = scrambled(R"({"meta":{"device_id":"x"},"data":{"cash":{"count":20}}})");
    std::string one_byte_changed = envelope;
    // Stored so that it reads as # once unscrambled. Index 10 is reported as character 11, because
    // the message counts from one.
    one_byte_changed[10] = static_cast<char>('#' ^ save_key());
    // Base64 comes in groups of four, so half of a whole text plus one character is always an odd
    // length. That is what marks it as cut short.
    const std::pair<std::string, std::string> cases[] = {
        {envelope.substr(0, envelope.size() / 2 + 1), "the scrambled save: the base64 is cut short"},
        {one_byte_changed, "the scrambled save: character 11 (0x23) is not base64"},
        {base64_encode(R"({"meta":{"device_id":"x"},"data":{)") + "%", "the base64 save: the base64 is cut short"},
        {scrambled("[1]"), "the file holds no record"},
        {scrambled(R"({"meta":{},"data":[]})"), "the file holds no record"},
        {scrambled(nested(100)), "nested too deeply"},
        {scrambled(R"({"a":)"), "unexpected end of input"},
        {base64_encode("[1]"), "the file holds no record"},
        {"[1]", "the file holds no record"},
        {nested(100), "nested too deeply"},
        {"{", "unexpected end of input"},
    };
    for (const auto& [content, reason] : cases) {
        // The expected form must not colour the explanation: the content alone decides what the
        // file seems to be.
        for (const bool expect_scrambled : {true, false}) {
            const DecodedSave decoded = decode_save(content, SaveShape::record, expect_scrambled);
            EXPECT_FALSE(decoded.record);
            EXPECT_NE(decoded.error.find(reason), std::string::npos) << reason << " / " << decoded.error;
        }
    }
    // A sound record is still refused where a list is asked for.
    EXPECT_EQ(decode_save("{}", SaveShape::list, true).error, "the file holds no list");
}

TEST_F(Saves, ADamagedFileIsKeptAsideOnceBeforeAnythingReplacesIt) {
    const fs::path kept = sandbox.saves() / SaveFiles::damaged_copy(file_save_inv);
    const std::string older = "older damage", damage = scrambled(R"({"cash":)");
    // An earlier copy is already there, to show that reading leaves it alone and the next save
    // replaces it.
    put_file(SaveFiles::damaged_copy(file_save_inv), older);
    put_file(file_save_inv, damage);
    core.inv.read();
    EXPECT_EQ(sandbox.logged("and at the next save keeps it as " + kept.string() + " and writes it anew."), 1);
    EXPECT_EQ(file(SaveFiles::damaged_copy(file_save_inv)), older) << "reading keeps nothing yet";

    core.inv.addItem("cash", 5);
    // The first write after a damaged reading moves the damaged file to the copy's name and then
    // writes the inventory. The second write finds a good file and must leave the copy as it is.
    ASSERT_TRUE(core.inv.write());
    EXPECT_EQ(file(SaveFiles::damaged_copy(file_save_inv)), damage);
    EXPECT_EQ(sandbox.logged("WARNING: The damaged " + (sandbox.saves() / file_save_inv).string() + " is kept as " +
                             kept.string() + "."),
              1);
    ASSERT_TRUE(core.inv.write());
    EXPECT_EQ(file(SaveFiles::damaged_copy(file_save_inv)), damage) << "a good file is not kept";

    // Erasing a damaged file keeps it too.
    put_file(file_save_inv, "[]");
    // An empty list is valid JSON but no record, so it counts as damage here.
    core.inv.read();
    EXPECT_TRUE(core.saves.erase(file_save_inv));
    EXPECT_EQ(file(SaveFiles::damaged_copy(file_save_inv)), "[]");
    // One error for each of the two damaged readings; keeping a file aside only warns.
    EXPECT_EQ(engine.log.error_count(), 2);
}

TEST_F(Saves, NothingInTheWayOfTheDamagedCopyCostsTheDamagedFile) {
    const std::string copy = SaveFiles::damaged_copy(file_save_inv), damage = "{\"cut";
    const fs::path outside = sandbox.saves().parent_path() / "outside.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    std::ofstream(outside) << "the player's own";
    // Damages the inventory file afresh, has the game notice it and returns whether the next save
    // succeeded.
    const auto keep_damage = [&] {
        put_file(file_save_inv, damage);
        core.inv.read();
        return core.inv.write();
    };
    // A link in place of the copy is replaced, and what it named is untouched.
    fs::create_symlink(outside, sandbox.saves() / copy);
    ASSERT_TRUE(keep_damage());
    EXPECT_EQ(file(copy), damage);
    // Writing through the link would have destroyed the file outside, so the copy must take the
    // link's place as a plain file.
    EXPECT_FALSE(fs::is_symlink(sandbox.saves() / copy));
    std::string kept_outside;
    std::getline(std::ifstream(outside), kept_outside);
    EXPECT_EQ(kept_outside, "the player's own");

    // Folders in the way of the copy send it to the next free name.
    fs::remove(sandbox.saves() / copy);
    block_file(copy);
    block_file(copy + "-2");
    ASSERT_TRUE(keep_damage());
    // The plain name and -2 are folders now, so the search goes on to -3, and kept_copy must
    // report the name really used.
    EXPECT_EQ(file(copy + "-3"), damage);
    EXPECT_EQ(core.saves.kept_copy(file_save_inv), copy + "-3");

    // Where every name is taken, the damaged file stays as it is, neither written over nor erased.
    fs::remove(sandbox.saves() / (copy + "-3"));
    // The plain name and -2 are still blocked from above, so blocking 3 to 9 leaves no name free.
    for (int other = 3; other <= 9; ++other) block_file(fmt::format("{}-{}", copy, other));
    put_file(file_save_inv, damage);
    core.inv.read();
    // Refusing the save loses the newest progress but keeps the only trace of the old, so both
    // write and erase must report failure.
    EXPECT_FALSE(core.inv.write());
    EXPECT_FALSE(core.saves.erase(file_save_inv));
    EXPECT_EQ(file(file_save_inv), damage);
    EXPECT_EQ(sandbox.logged("ERROR: Cannot write " + (sandbox.saves() / file_save_inv).string() +
                             ": the damaged file is left as it is"),
              1);
}

TEST_F(Saves, AFileThatCannotBeReadIsKeptAsideAsADamagedOneIs) {
    // Too large to be read, as one of another user's or of mode 000 is for the player: a high score, an unlock and
    // the cities visited must not be written over unseen.
    const std::string unreadable(Files::kLargestDocument + 1, 'x');
    put_file(file_player_data, unreadable);
    // One start reads the player data and also writes it, as no settings file gives a data
    // version. That write must already have moved the large file aside.
    start_up();
    EXPECT_EQ(fs::file_size(sandbox.saves() / SaveFiles::damaged_copy(file_player_data)), unreadable.size());
    EXPECT_TRUE(core.player_data.owns("flamethrower")) << "the player data is made anew";
    EXPECT_EQ(sandbox.logged("File too large. errnum: 27: the game goes on without what it held, and at the next save "
                             "keeps it as " +
                             (sandbox.saves() / SaveFiles::damaged_copy(file_player_data)).string()),
              1);
}

TEST_F(Saves, AFileThatThePlayerMayNotReadIsKeptAsideBeforeItIsWrittenAgain) {
    core.player_data.highscore = HighScore{.score = 123456, .valid = true};
    ASSERT_TRUE(core.profile.player_data_flush());
    // Cleared in memory, so the score can now come only from the file on disk.
    core.player_data.highscore.reset();
    const fs::path record = sandbox.saves() / file_player_data;
    const fs::path copy = sandbox.saves() / SaveFiles::damaged_copy(file_player_data);
    // Mode 000, and the folder open to whoever plays; the sandbox above it is passed through only.
    ::chmod(record.c_str(), 0);
    ::chmod(sandbox.saves().parent_path().c_str(), 0711);
    ::chmod(sandbox.saves().c_str(), 0777);
    // The mode of a file does not stop root from reading it, so the start runs under another user.
    // The outcome comes back as 0 or 1, compared below.
    const int status = as_another_user([&] {
        start_up();
        const std::string told =
            "Permission denied. errnum: 13: the game goes on without what it held, and at the "
            "next save keeps it as " +
            copy.string();
        return sandbox.logged(told) == 1 ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    // Someone who cannot read a file cannot copy its bytes either. A rename can still keep it, as
    // that needs rights to the folder and not to the file; the old mode goes with it and must be
    // opened up before the copy is read below.
    ASSERT_TRUE(fs::exists(copy)) << "the record the player could not read is written over";
    ::chmod(copy.c_str(), 0600);
    EXPECT_NE(saved(SaveFiles::damaged_copy(file_player_data)).find("123456"), std::string::npos);
    EXPECT_FALSE(saved_has(file_player_data, "123456")) << "the player data was made anew";
}

TEST_F(Saves, AFileThatFailedIsWrittenAgainOnceSavesCanBe) {
    // The settings fail at the start, as on a full disk, and do not change after.
    const std::string settings_draft = fmt::format("{}.{}.new", file_save_settings, ::getpid());
    block_file(settings_draft);
    core.settings.volume_music = 0.3;
    EXPECT_FALSE(core.profile.settings_write());
    fs::remove_all(sandbox.saves() / settings_draft);
    // Saving another file successfully also writes the settings that failed before.
    EXPECT_TRUE(core.inv.write());
    // Changed in memory only, so reading 0.3 back proves that the file holds what the failed write
    // meant to save.
    core.settings.volume_music = 0.9;
    core.profile.settings_read();
    EXPECT_EQ(core.settings.volume_music, 0.3);
    EXPECT_EQ(sandbox.logged("WARNING: Saves can be written in " + sandbox.saves().string() + " again"), 1);

    // An erased file is not brought back.
    block_file(settings_draft);
    EXPECT_FALSE(core.profile.settings_write());
    // Erasing also drops the pending write; otherwise the next successful save would bring the
    // settings back.
    core.saves.erase(file_save_settings);
    fs::remove_all(sandbox.saves() / settings_draft);
    EXPECT_TRUE(core.inv.write());
    EXPECT_FALSE(engine.files.exists(Folder::documents, file_save_settings));
}

TEST_F(Saves, ACountThatPlayCannotMakeReadsAsNone) {
    put_file(file_save_inv,
             R"({"cash":{"count":-5000000},"gas":{"count":-3},"scrap":{"count":0},"rockets":{"count":2.5}})");
    core.inv.read();
    // Negative counts read as none, but a fraction is kept, as gas and the like may hold part of a
    // unit.
    for (const auto& [item, count] : {std::pair{"cash", 0.0}, {"gas", 0.0}, {"scrap", 0.0}, {"rockets", 2.5}}) {
        EXPECT_EQ(core.inv.getItemCount(item), count) << item;
    }
}

TEST_F(Saves, WhatIsReadIsWhatTheNextStartReadsBack) {
    // A file without its envelope, as deep or as large as any that is read, is written in an envelope and base64.
    int depth = 1;
    while (decode_save(nested(depth + 1), SaveShape::record, true).record) ++depth;
    // The text around the x's adds 8 characters, so this record ends 8 below a quarter of the
    // largest document and the refused one below ends 8 above it. The limit leaves room for the
    // envelope and for base64, which adds a third.
    const std::string large = R"({"a":")" + std::string(Files::kLargestDocument / 4 - 16, 'x') + R"("})";
    for (const std::string& bare : {nested(depth), large}) {
        put_file(file_save_inv, bare);
        core.inv.read();
        ASSERT_TRUE(core.inv.write());
        EXPECT_EQ(saved(file_save_inv), bare);
    }
    put_file(file_save_inv, R"({"a":")" + std::string(Files::kLargestDocument / 4, 'x') + R"("})");
    EXPECT_EQ(saved(file_save_inv), "");
    EXPECT_EQ(sandbox.logged("JSON Error: the file holds more than any save."), 1);
    EXPECT_EQ(engine.log.error_count(), 1);
}

TEST_F(Saves, AFailureThatLastsIsLoggedOnceUntilItEndsAndToldOfOnce) {
    std::vector<std::string> told;
    // Called when progress starts being lost. The test notes each call to show that it comes once
    // and not for every file or failure.
    core.saves.on_lost_progress = [&](const UnwritableFolder& unwritable) {
        told.push_back(unwritable.folder.string() + ": " + unwritable.reason);
    };
    const std::string inventory = (sandbox.saves() / file_save_inv).string();
    const std::string trouble = "ERROR: Cannot write " + inventory + ": Is a directory. Progress will not be kept";
    const std::string recovered = "WARNING: Saves can be written in " + sandbox.saves().string() + " again";
    block_file(file_save_inv);
    block_file(file_player_data);
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(core.inv.write());
        EXPECT_FALSE(core.profile.player_data_flush());
        // The settings still save in each round, which must not count as a recovery while the
        // other two files fail.
        EXPECT_TRUE(core.profile.settings_write());
    }
    // Two files fail in the same folder for the same reason, and the player hears of it once.
    EXPECT_EQ(told, (std::vector<std::string>{sandbox.saves().string() + ": Is a directory"}));
    // Every failed write is an error, but only the first for its reason says what it means.
    EXPECT_EQ(sandbox.logged("ERROR: Cannot write"), 3 * 2);
    EXPECT_EQ(sandbox.logged("ERROR: Cannot write " + (sandbox.saves() / file_player_data).string()), 3);
    EXPECT_EQ(sandbox.logged(trouble), 1);

    // Saving is back only once every file that failed has been written.
    std::filesystem::remove_all(sandbox.saves() / file_save_inv);
    EXPECT_TRUE(core.inv.write());
    // The inventory is written, but the player data is still outstanding, so nothing is announced
    // yet.
    EXPECT_EQ(sandbox.logged(recovered), 0);
    std::filesystem::remove_all(sandbox.saves() / file_player_data);
    EXPECT_TRUE(core.profile.player_data_flush());
    EXPECT_TRUE(core.inv.write());
    EXPECT_EQ(sandbox.logged(recovered), 1);

    // A failure after the recovery is news again, but the player has been told already.
    std::filesystem::remove(sandbox.saves() / file_save_inv);
    // The file had to go first, since block_file cannot make a folder where a file stands.
    block_file(file_save_inv);
    EXPECT_FALSE(core.inv.write());
    // The explanation appears a second time, once for each spell of trouble, while the player's
    // notice stays at one.
    EXPECT_EQ(sandbox.logged(trouble), 2);
    EXPECT_EQ(told.size(), 1u);
    // Only successful writes count: three of the settings during the trouble, and three once the
    // ways were clear.
    EXPECT_EQ(core.saves.writes(), 3 + 3);
}

TEST_F(Saves, EveryDamagedFileReadsAsDefaults) {
    std::string noise;
    for (int i = 0; i < 400; ++i) noise += static_cast<char>(core.rnd(0, 255));
    ASSERT_TRUE(core.profile.settings_write());
    const std::string cut = file(file_save_settings).substr(0, 60);
    const std::string damaged[] = {"", cut, noise, "null", R"(["volume_music",0.1])", R"({"meta":{},"data":"x"})"};
    for (const std::string& content : damaged) {
        // Good files are written back before each round, so each damage is met as a new one.
        ASSERT_TRUE(core.profile.settings_write() && core.profile.player_data_flush());
        for (const char* name : {file_save_settings, file_player_data}) put_file(name, content);
        // Damaged settings leave the values in memory as they are, here 0.2, while damaged player
        // data is replaced by the defaults, which include the flamethrower.
        core.settings.volume_music = 0.2;
        core.profile.settings_read();
        core.profile.player_data_load();
        EXPECT_EQ(core.settings.volume_music, 0.2);
        EXPECT_TRUE(core.player_data.owns("flamethrower"));
        EXPECT_TRUE(core.player_data.achievements.empty() && !core.player_data.highscore);
    }
    // Six contents in two files each make twelve errors.
    EXPECT_EQ(sandbox.logged("ERROR: JSON Error: "), 2 * std::ssize(damaged));
}

TEST_F(Saves, AWriteThatFailsOrIsCutOffLeavesTheLastGoodFile) {
    core.settings.volume_music = 0.3;
    ASSERT_TRUE(core.profile.settings_write());
    const std::string good = file(file_save_settings);

    // The draft beside the file cannot be written, as on a full disk.
    const std::string draft = fmt::format("{}.{}.new", file_save_settings, ::getpid());
    block_file(draft);
    core.settings.volume_music = 0.9;
    EXPECT_FALSE(core.profile.settings_write());
    // The new text goes to the draft and replaces the file only when complete, so a failed draft
    // leaves the old file byte for byte.
    EXPECT_EQ(file(file_save_settings), good);
    std::filesystem::remove_all(sandbox.saves() / draft);

    // A crash in mid-write leaves half a draft, which neither the next read nor the next write minds.
    put_file(draft, good.substr(0, good.size() / 2));
    core.profile.settings_read();
    EXPECT_EQ(core.settings.volume_music, 0.3);
    core.settings.volume_music = 0.9;
    EXPECT_TRUE(core.profile.settings_write());
    core.profile.settings_read();
    EXPECT_EQ(core.settings.volume_music, 0.9);
    // Only the blocked write is an error; the half draft left by the crash is passed over in
    // silence.
    EXPECT_EQ(engine.log.error_count(), 1);
}

TEST_F(Saves, SavedSettingsReplaceTheDefaultsButVolumesStayUsable) {
    put_file(file_save_settings,
             R"({"volume_music":7,"volume_sfx":"loud","difficulty":"brutal","story_on":true,"new":1})");
    core.profile.settings_read();
    // The volume 7 is held to the top of its range, 1. A value of the wrong type or an unknown
    // difficulty leaves the default, and members the file lacks stay off.
    EXPECT_EQ(core.settings.volume_music, 1);
    EXPECT_EQ(core.settings.volume_sfx, 0.75);
    EXPECT_EQ(core.settings.difficulty, Difficulty::normal);
    EXPECT_TRUE(core.settings.story_on);
    EXPECT_FALSE(core.settings.full_auto || core.settings.ftue_on || core.settings.data_version ||
                 core.settings.language);

    core.profile.settings_write();
    // Writing adds the data version, while the member the game does not know goes back into the
    // file.
    EXPECT_TRUE(saved_has(file_save_settings, R"("data_version":"1.2.4")"));
    EXPECT_TRUE(saved_has(file_save_settings, R"("new":1)"));
}

TEST_F(Saves, PlayerDataKeepsWhatItCanOfAnOddFile) {
    put_file(file_player_data,
             R"({"unlocks":{"skull-demon":{"state":true,"new":1},"flag-uk":3},"visited":[true,"?",true],
        "highscore":{"score":1e40,"valid":true},"golden-fan":{"4":true,"5":false,"x":true},"achievements":[],
        "custom_decals":{"ids":["a","b"],"positions":[null,{"i":2,"x":0.5}]}})");
    core.profile.player_data_load();
    PlayerData& data = core.player_data;
    EXPECT_TRUE(data.unlocks["skull-demon"].state);
    EXPECT_TRUE(data.owns("flamethrower"));
    // An unlock that is not an object counts for nothing.
    EXPECT_FALSE(data.owns("flag-uk") || data.owns("supercharger"));
    // The entry that is no boolean becomes false instead of being dropped, since dropping it would
    // shift the cities after it. The null position below is kept for the same reason.
    EXPECT_EQ(data.visited, (std::vector{true, false, true}));
    EXPECT_EQ(data.highscore->score, 0);
    // A fan needs a numeric key and the value true: 5 is false and x is no number.
    EXPECT_EQ(data.golden_fans, std::set{4});
    EXPECT_EQ(data.custom_decals.positions.at(1)->i, 2);
    EXPECT_TRUE(saved_has(file_player_data, R"("skull-demon":{"new":1,"state":true})"));

    data.highscore.reset();
    data.golden_fans.clear();
    core.profile.player_data_flush();
    // Unlike unknown members, what the game understood and then cleared must not be carried over
    // from the old file.
    EXPECT_FALSE(saved_has(file_player_data, "highscore") || saved_has(file_player_data, R"("4")"));
}

TEST(DataVersions, AreTheFirstThreeNumbersInARow) {
    EXPECT_EQ(DataVersion::parse("v0.10-3b"), (DataVersion{0, 10, 3}));
    // Two numbers are not enough, so the answer falls back to 1.0.0.
    EXPECT_EQ(DataVersion::parse("1.2"), (DataVersion{1, 0, 0}));
    // The double dot breaks the run after 7, so the count starts again at the next number.
    EXPECT_EQ(DataVersion::parse("7..1.1.4"), (DataVersion{1, 1, 4}));
    // Compared as numbers: as text, 0.10.0 would come before 0.9.20.
    EXPECT_GT(DataVersion::parse("0.10.0"), DataVersion::parse("0.9.20"));
}

constexpr char kOldPlayer[] = R"({"achievements":{"kill_50_radripper":{"count":9,"complete":true}}})";

TEST_F(Saves, OldPlayerDataIsMovedRenamedAndWrittenBeforeTheStamp) {
    put_file(file_save_settings, "{}");
    put_file("player_data.pvl", kOldPlayer);
    start_up();
    EXPECT_FALSE(engine.files.exists(Folder::documents, "player_data.pvl"));
    // No stored version means the oldest data, so every step runs: the old file is moved, the
    // truck is granted and the achievement gets its new name. Its count of 9 stays, but complete
    // is reset.
    EXPECT_TRUE(core.player_data.owns("midas-truck"));
    EXPECT_TRUE(saved_has(file_player_data, R"({"kill_50_radrippers":{"complete":false,"count":9,)"));
    EXPECT_TRUE(saved_has(file_save_settings, "1.2.4"));
}

TEST_F(Saves, AMigrationThatCannotWriteKeepsTheOldFileAndIsTriedAgain) {
    put_file(file_save_settings, "{}");
    put_file("player_data.pvl", kOldPlayer);
    block_file(file_player_data);
    start_up();
    EXPECT_EQ(file("player_data.pvl"), kOldPlayer);
    // Without the stamp the next start still sees old data and tries again. Stamping first would
    // leave the old file behind for good.
    EXPECT_EQ(file(file_save_settings), "{}");
}

TEST_F(Saves, EachStepRunsForDataAtOrBeforeItsVersion) {
    // The steps are recognised by their log lines, and those below a warning are hidden unless the
    // log is verbose.
    engine.log.verbose = true;
    // Each digit stands for a step that must run. No version counts as 0.9.20 and runs all three;
    // 1.0.8 is the last version to run step 3, so 1.0.9 runs only step 4. 1.2 reads as 1.0.0 and
    // therefore runs 3 and 4.
    const std::pair<const char*, const char*> cases[] = {{nullptr, "234"}, {"1.0.8", "34"}, {"1.0.9", "4"},
                                                         {"0.10.0", "34"}, {"1.2", "34"},   {"1.1.5", ""},
                                                         {"1.2.4", ""}};
    for (const auto& [stored, steps] : cases) {
        sandbox.lines.clear();
        core.settings.data_version = stored ? std::optional<std::string>(stored) : std::nullopt;
        VersionCheck(core.profile, core.saves, core.log).check();
        std::string ran;
        if (sandbox.logged("We found an old version: ") == 1) ran += '2';
        if (sandbox.logged("CHECKING BUILD 8") == 1) ran += '3';
        if (sandbox.logged("version check: found earlier than 1.1.5 data.") == 1) ran += '4';
        EXPECT_EQ(ran, steps) << (stored ? stored : "no version");
        EXPECT_EQ(sandbox.logged(stored ? fmt::format("data version is {}", stored) : "data version is 0.9.20"), 1);
        // The stamp is written even where no step had anything to do.
        EXPECT_TRUE(saved_has(file_save_settings, R"("data_version":"1.2.4")"));
    }
}

TEST_F(Saves, RenamedAchievementsAreWrittenBeforeTheStamp) {
    put_file(file_save_settings, R"({"data_version":"1.0.8"})");
    put_file(file_player_data, R"({"achievements":{"kill_50_weridarmjones":{"count":50,"complete":true},
        "kill_50_radripper":{"count":3},"kill_50_radrippers":{"count":40}}})");
    start_up();
    for (const char* id : {"kill_50_weirdarmjones", "kill_50_radrippers"}) {
        EXPECT_FALSE(core.player_data.achievements.at(id).complete) << id;
    }
    EXPECT_EQ(core.player_data.achievements.size(), 2U);
    // Both spellings are in the file, and the old one wins: its count of 3 replaces the 40.
    EXPECT_TRUE(saved_has(file_player_data, R"("kill_50_radrippers":{"complete":false,"count":3,)"));
    EXPECT_TRUE(saved_has(file_player_data, R"("kill_50_weirdarmjones":{"complete":false,"count":50,)"));
    EXPECT_FALSE(saved_has(file_player_data, "weridarm"));

    // A second start finds the stamp and leaves the data alone.
    const int writes = core.saves.writes();
    start_up();
    // A start that migrates nothing makes one write; running the steps again would write the
    // player data as well.
    EXPECT_EQ(core.saves.writes(), writes + 1);
}

TEST_F(Saves, NewerDataIsNotMigrated) {
    put_file(file_save_settings, R"({"data_version":"1.0.9"})");
    put_file(file_player_data, kOldPlayer);
    start_up();
    // The renaming ends with data of 1.0.8, so at 1.0.9 even an old spelling is left alone.
    EXPECT_TRUE(core.player_data.achievements.contains("kill_50_radripper"));
}

TEST_F(Saves, TheInventoryComesBackAsItWasWritten) {
    Inventory& inv = core.inv;
    inv.setItemCount("gas", 2.5);
    for (const char* id : {"cheesetaco", "steelshield", "armor"}) inv.addItem(id);
    inv.getItem("cheesetaco")->discovered = true;
    inv.getItem("steelshield")->current_armor = 40;
    inv.getItem("armor")->max = 1500;
    *inv.ensure<CurrentTruck>() = {"truck-midas", "uzi", {"meatfan"}, {{UpgradeTip::dodging, false}}};
    inv.ensure<TownActionData>()->towns["#reno"].dead.emplace();
    inv.ensure<BossActionData>()->scrap.completed = true;
    inv.ensure<RevealedMeats>()->ingredients = {"speeter"};
    inv.ensure<TacoFtue>()->hasSeenOrderMods = true;
    inv.ensure<TownFtue>()->completed = true;
    inv.ensure<Statistics>()->kills["entity_pig"] = 3;
    const QuestRecord quest{"1-5", 1, 5, QuestKind::fugitive, 99, Currency::scrap, CopState::busted, "zoey"};
    // Stored with a count of 0: the quest must come back whole even though its count says there is
    // none.
    inv.put(std::make_shared<QuestRecord>(quest), 0);
    inv.write();
    // Empties the memory, so that everything checked below must come from the file.
    inv.destroy();
    inv.read();

    EXPECT_EQ(inv.getItemCount("gas"), 2.5);
    EXPECT_TRUE(inv.getAllItemsFromCategory(Category::taco_recipe).at(0)->discovered);
    EXPECT_EQ(inv.getItem("steelshield")->current_armor, 40);
    EXPECT_EQ(inv.getItem("armor")->max, 1500);
    // Worked out from the truck's type, so it shows that truck-midas came back.
    EXPECT_TRUE(inv.get_is_gold());
    EXPECT_FALSE(inv.getItem<CurrentTruck>()->upgrade_tutorial.at(UpgradeTip::dodging));
    EXPECT_TRUE(inv.getItem<TownActionData>()->towns.at("#reno").dead);
    // The starting city is there although only #reno was touched.
    EXPECT_FALSE(inv.getItem<TownActionData>()->towns.at(starting_city_id).dead);
    EXPECT_TRUE((*inv.getItem<BossActionData>())[Boss::scrap].completed);
    EXPECT_EQ(inv.getItem<RevealedMeats>()->ingredients.size(), 1U);
    EXPECT_TRUE(inv.getItem<TacoFtue>()->hasSeenOrderMods);
    EXPECT_EQ(inv.getItemCount("taco_ftue"), 1);
    EXPECT_TRUE(inv.getItem<TownFtue>()->completed);
    EXPECT_EQ(inv.getItem<Statistics>()->kills.at("entity_pig"), 3);
    EXPECT_EQ(*inv.getItem<QuestRecord>(), quest);
    EXPECT_EQ(inv.getItemCount("quest"), 0);
    // Only what was put in comes back: asking for an entry without ensure must not create it.
    EXPECT_EQ(inv.getItem<Ftue>(), nullptr);
}

TEST_F(Saves, TheInventoryTrustsNothingInItsFileAndKeepsWhatItDoesNotKnow) {
    put_file(file_save_inv, R"({"data_version":"1.0.0","jetpack":{"count":1},"cash":{"count":1e300},"gas":4,
        "cheese":{"count":2,"data":{"img":"/etc/passwd","ripe":true}},"truck":{"data":{"parts":[1,"meatfan"],"type":5}}})");
    core.inv.read();
    EXPECT_EQ(core.inv.items().size(), 3U);
    EXPECT_EQ(core.inv.getWholeCount("cash"), 0);
    // The picture comes from the catalogue, never from the file, so a save cannot point the game
    // at another path.
    EXPECT_EQ(core.inv.getItem("cheese")->data.img, catalogue().at("cheese").img);
    EXPECT_EQ(core.inv.getItem<CurrentTruck>()->type, initial_truck);
    // The bad entry is skipped and the good one kept, so one wrong part does not cost the whole
    // list.
    EXPECT_EQ(core.inv.getItem<CurrentTruck>()->parts, std::vector<std::string>{"meatfan"});

    core.inv.removeItem<CurrentTruck>();
    core.inv.write();
    EXPECT_TRUE(saved_has(file_save_inv, "jetpack") && saved_has(file_save_inv, "ripe"));
    // An item the game knows and removed must stay gone, or it would return at the next start, and
    // a data version in this file is not passed on.
    EXPECT_FALSE(saved_has(file_save_inv, "data_version") || saved_has(file_save_inv, "truck"));
}

TEST_F(Saves, ANumberBeyondWhatItsUseCanHoldReadsAsDamaged) {
    // A game time beyond any clock once overflowed the statistics' hours and minutes; a time below 0 is wrong too.
    const std::pair<const char*, double> cases[] = {
        {"3723400.5", 3723400.5},
        {"9e15", 9e15},
        {"-9e15", -9e15},
        {"1e300", 0},
        {"-1e300", 0},
        {"9.3e18", 0},
        {"18446744073709551615", 0},
        {"9000000000000001", 0},
    };
    // Doubled braces stand for single ones, and {0} puts the same number in all three places.
    constexpr const char* kFigures = R"({{"statistics":{{"count":1,"data":{{"game_time":{0},"distance_travelled":{0},
        "score":5}}}},"gas":{{"count":{0}}}}})";
    for (const auto& [number, read] : cases) {
        put_file(file_save_inv, fmt::format(fmt::runtime(kFigures), number));
        core.inv.read();
        const auto statistics = core.inv.getItem<Statistics>();
        // Time cannot run backwards, so a negative figure becomes 0, while the distance keeps its
        // sign. The score beside them must survive either way.
        EXPECT_EQ(statistics->game_time, std::max(read, 0.0)) << number;
        EXPECT_EQ(statistics->distance_travelled, read) << number;
        EXPECT_EQ(statistics->score, 5) << number;
        // Item counts have a tighter limit: 3723400.5 is kept, but 9e15 reads as 0.
        EXPECT_EQ(core.inv.getItemCount("gas"), std::abs(read) <= 1e9 ? read : 0) << number;
    }
}

TEST_F(Saves, AKeyIsReadInAnyOfItsFormsButWrittenInOneOnly) {
    // The plain spelling has the last word: with "04" true and "4" false there is no fan, and with
    // "4" true and "004" false there is one. Signs with a plus, decimals and spaces make no key at
    // all.
    const std::pair<const char*, std::set<int>> cases[] = {
        {R"({"04":true})", {4}},
        {R"({"04":true,"4":false})", {}},
        {R"({"4":true,"004":false,"-0":true})", {0, 4}},
        {R"({"+4":true,"4.0":true," 4":true})", {}},
    };
    for (const auto& [fans, read] : cases) {
        put_file(file_player_data, fmt::format(R"({{"golden-fan":{}}})", fans));
        core.profile.player_data_load();
        EXPECT_EQ(core.player_data.golden_fans, read) << fans;
        core.profile.player_data_flush();
        core.profile.player_data_load();
        // Reading back what was written must give the same set, or a leftover spelling would
        // change the answer at the next start.
        EXPECT_EQ(core.player_data.golden_fans, read) << fans;
        for (const char* other_form : {R"("04")", R"("004")", R"("-0")"}) {
            EXPECT_FALSE(saved_has(file_player_data, other_form)) << fans;
        }
    }
    // A key that is no number is unknown content, and so it is written back as it was.
    EXPECT_TRUE(saved_has(file_player_data, R"("+4":true)"));
}

TEST_F(Saves, ATruckOrAGunThatTheGameLacksReadsAsTheFirstTrucksOwn) {
    put_file(file_save_inv,
             R"({"truck":{"count":1,"data":{"type":"truck-loopy","weapon":"slingshot","parts":["meatfan"]}}})");
    core.inv.read();
    const auto truck = core.inv.getItem<CurrentTruck>();
    EXPECT_EQ(truck->type, initial_truck);
    // An unknown gun becomes no gun at all, while the known part is kept.
    EXPECT_FALSE(truck->weapon);
    EXPECT_EQ(truck->parts, std::vector<std::string>{"meatfan"});
}

TEST_F(Saves, EndingAGameLeavesHoldersSafeAndTheNextGameFresh) {
    const auto old_statistics = core.inv.ensure<Statistics>();
    core.inv.addItem("cash", -3);
    core.inv.addItem("unicorn");
    // During play a count may go below zero; only a count read from a file is held to zero.
    EXPECT_EQ(core.inv.getItemCount("cash"), -3);
    EXPECT_EQ(sandbox.logged("ERROR: No definition for item unicorn."), 1);
    core.inv.write();

    core.inv.erase();
    core.inv.destroy();
    // The holder shares ownership, so the record outlives the inventory that let go of it, and
    // writing to it must not reach the next game's statistics.
    old_statistics->score = 50;
    core.inv.read();
    EXPECT_TRUE(core.inv.items().empty());
    EXPECT_EQ(core.inv.ensure<Statistics>()->score, 0);
    core.inv.write();
    // Nothing of the erased game may come back through members kept from the old file.
    EXPECT_FALSE(saved_has(file_save_inv, R"("cash")"));
}

TEST(ParticleFiles, BothKindsAreReadOnceAndBadOnesReported) {
    Sandbox sandbox;
    Engine engine(sandbox.options_with_own_assets());
    ParticleDesigner designer(engine.files, engine.log);
    sandbox.write_asset("fx/a.PEX",
                        R"(<e><texture name="fx/drop.png"/><gravity x="3"/><speed value="5"/><speed value="6"/>
        <particleLifeSpan value="2"/><absolutePosition value="true"/><startColor red="1" alpha=".5"/></e>)");
    sandbox.write_asset("fx/b.json",
                        R"({"gravityy":4,"maxParticles":"many","emitterType":1,"textureFileName":"/x.png"})");
    sandbox.write_asset("fx/c.pex", "<e");

    const EmitterParams* pex = designer.loadParams("fx/a.PEX");
    // The extension is matched whatever its case.
    EXPECT_EQ(pex->textureFileName, "fx/drop.png");
    EXPECT_EQ(pex->gravity, Point(3, 0));
    // Where an element is repeated, the first one counts.
    EXPECT_EQ(pex->speed, 5);
    EXPECT_EQ(pex->particleLifespan, 2);
    EXPECT_EQ(pex->startColor, (Color{1, 0, 0, 0.5}));
    // The word true does not switch this on.
    EXPECT_FALSE(pex->absolutePosition);
    // The same pointer means the parameters were kept from the first call and not read again.
    EXPECT_EQ(designer.loadParams("fx/a.PEX"), pex);

    const EmitterParams* json = designer.loadParams("fx/b.json");
    // The odd spelling gravityy is the name the JSON files use, so it must not be corrected in the
    // reader.
    EXPECT_EQ(json->gravity, Point(0, 4));
    EXPECT_EQ(json->maxParticles, 0);
    EXPECT_EQ(json->emitterType, EmitterParams::Type::radial);
    // An absolute path is taken over as text, but the asset folder does not resolve it.
    EXPECT_FALSE(engine.files.path(Folder::assets, json->textureFileName));

    for (const char* bad : {"fx/c.pex", "fx/c.pex", "fx/none.pex", "fx/a.txt"})
        EXPECT_EQ(designer.loadParams(bad), nullptr);
    // Four calls fail and give null, but only two errors are counted, so a caller must test the
    // pointer and not rely on the log.
    EXPECT_EQ(engine.log.error_count(), 2);
}

}  // namespace
}  // namespace pellvane::test
